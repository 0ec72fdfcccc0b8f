/*
 * Compares training summaries, history filters, totals and Polish text formats with values worked
 * out from the fixture's formulas. Records go straight from the fixture into summarize, without a
 * database, and the resulting summaries feed the filters and totals. Values that cannot be known
 * are expected as empty optionals, not as zeros.
 */
#include "host/report/History.h"
#include "tests/report/HistoryFixture.h"

#include <gtest/gtest.h>

namespace {

// The summaries of one patient's 60 trainings; position i in the result is the fixture's training
// i.
std::vector<TrainingSummary> fixtureHistory(int p)
{
    std::vector<TrainingSummary> out;
    for (int i = 0; i < HistoryFixture::trainingsEach; ++i)
        out.push_back(summarize(HistoryFixture::record(p, i)));
    return out;
}

TEST(History, ATrainingShowsItsKindPhotosLevelsAndShareOfCorrectAnswers)
{
    const TrainingKind kinds[]
        = { TrainingKind::verbs, TrainingKind::expressions, TrainingKind::sentences, TrainingKind::levels };
    // 0 to 3 take each kind once, 5 and 18 are trainings too short to count (i % 13 == 5), and 59
    // is the last one.
    for (int i : { 0, 1, 2, 3, 5, 18, 59 }) {
        TrainingSummary s = summarize(HistoryFixture::record(1, i));
        EXPECT_EQ(s.kind, kinds[HistoryFixture::kind(i)]) << i;
        EXPECT_EQ(s.photos, HistoryFixture::photos(i)) << i;
        // The start passes through ISO text on its way, so it is compared within 1e-6 day, about
        // 0.09 seconds.
        EXPECT_NEAR(s.startedAt, HistoryFixture::startOf(1, i), 1e-6) << i;
        EXPECT_EQ(s.counts, HistoryFixture::counts(i)) << i;
        ASSERT_TRUE(s.correctPercent) << i;
        // The share comes from Correct and Total, not from the record's Percent, which the fixture
        // sets to 99 or 0. Training 5 has 0 of 2 correct: its share is 0, yet it is present.
        EXPECT_DOUBLE_EQ(*s.correctPercent, 100.0 * HistoryFixture::correct(1, i) / HistoryFixture::total(i)) << i;
        if (HistoryFixture::counts(i))
            EXPECT_EQ(s.levelStop, HistoryFixture::levelStop(i)) << i;
        else
            EXPECT_FALSE(s.levelStart) << i; // level 100: no answers that set a level
    }
    TrainingRecord empty;
    TrainingSummary none = summarize(empty);
    EXPECT_EQ(none.kind, TrainingKind::unknown);
    EXPECT_FALSE(none.correctPercent);
    EXPECT_FALSE(none.levelStart);
}

TEST(History, SettingsTextsAndDatesAreReadStrictly)
{
    const std::string props = "TavikCkPoziom=1; TavikEPoziom=60-80; TavikECzasownik=; TavikUDPoziom=3; ";
    EXPECT_EQ(settingValue(props, "TavikEPoziom"), "60-80");
    // A setting with an empty value is found and gives empty text; only a setting that is not
    // there gives no value.
    EXPECT_EQ(settingValue(props, "TavikECzasownik"), "");
    EXPECT_EQ(settingValue(props, "TavikUDPoziom"), "3");
    EXPECT_FALSE(settingValue(props, "Poziom")); // a name's tail is no name
    EXPECT_FALSE(settingValue("", "TavikCkPoziom"));

    struct Case {
        const char* text;
        bool isDate;
    };
    const Case dates[] = { { "31.12.2026", true }, { "2026-12-31", true }, { "29.02.2028", true },
        { "29.02.2027", false }, { "2026-13-01", false }, { "31.12.26", false }, { "", false }, { "1.1.2026", false },
        { "2026-12-3x", false } };
    for (const Case& c : dates)
        EXPECT_EQ(parseDate(c.text).has_value(), c.isDate) << c.text;
    EXPECT_EQ(*parseDate("31.12.2026"), *parseDate("2026-12-31"));
    // Times are fractions of a day, so 1e-9 is about 0.09 milliseconds and the half second must
    // survive.
    EXPECT_NEAR(
        *dateTimeFromIso("2026-12-31T09:15:30.500"), encodeDate(2026, 12, 31) + encodeTime(9, 15, 30, 500), 1e-9);
}

TEST(History, PeriodsAndKindsFilterAndTotalsSumTheRest)
{
    std::vector<TrainingSummary> all = fixtureHistory(0);
    double now = HistoryFixture::startOf(0, 59); // the day of the last training
    struct Case {
        HistoryPeriod period;
        std::optional<TrainingKind> kind;
        size_t count;
    };
    // Trainings 1.5 days apart: the last 30 days (29 days back) hold i >= 40.67, the last 90
    // days all 60.
    const Case cases[] = { { HistoryPeriod::last30Days, {}, 20 }, { HistoryPeriod::last90Days, {}, 60 },
        { HistoryPeriod::all, {}, 60 }, { HistoryPeriod::all, TrainingKind::sentences, 15 },
        { HistoryPeriod::last30Days, TrainingKind::levels, 5 } };
    // Kinds repeat every four trainings: 60 / 4 = 15 are sentences, and the five level mode
    // trainings of the last 30 days are 43, 47, 51, 55 and 59.
    for (const Case& c : cases)
        EXPECT_EQ(filterHistory(all, HistoryFilter::forPeriod(c.period, now, c.kind)).size(), c.count);

    HistoryTotals t = totalsOf(all);
    EXPECT_EQ(t.trainings, 60);
    double seconds = 0, scores = 0;
    int counted = 0;
    for (int i = 0; i < 60; ++i) {
        seconds += 600 + 37.25 * i;
        // Time is summed over all 60 trainings, but the mean score leaves out the five too short
        // to count (5, 18, 31, 44, 57) and so divides by 55.
        if (HistoryFixture::counts(i)) {
            scores += HistoryFixture::score(0, i);
            ++counted;
        }
    }
    EXPECT_DOUBLE_EQ(t.totalSeconds, seconds);
    EXPECT_NEAR(*t.meanScore, scores / counted, 1e-9);
    EXPECT_EQ(t.lowestLevel, 1);
    // 1 + 63 / 10 = 7. Short trainings carry LevelStart 100 and LevelStop 0, which would spoil
    // both limits if they were taken in.
    EXPECT_EQ(t.highestLevel, HistoryFixture::levelStop(59));
    EXPECT_FALSE(totalsOf({}).meanScore);
}

TEST(History, PolishFormats)
{
    EXPECT_EQ(polishNumber(63.45, 1), "63,5");
    // A small negative number that rounds to zero must lose its minus sign.
    EXPECT_EQ(polishNumber(-0.01, 1), "0,0");
    // From an hour up the seconds are left out and the minutes take two digits; below that, 754.4
    // s is 12 * 60 + 34, with the fraction dropped.
    EXPECT_EQ(polishDuration(3900), "1 h 05 min");
    EXPECT_EQ(polishDuration(754.4), "12 min 34 s");
    EXPECT_EQ(polishDateTime(encodeDate(2026, 1, 5) + encodeTime(7, 3, 0)), "05.01.2026 07:03");
}

} // namespace
