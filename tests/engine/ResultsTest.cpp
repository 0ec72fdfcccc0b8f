/*
 * Checks how closed segments merge into one training record and how that record reaches the log,
 * the returned text and the host's callback. The tests either place finished segments in the
 * engine or record answers and close segments, then call finishResults, or closeTraining for the
 * whole path. The callback stores what it receives in file-level variables, because the engine
 * resets its own record after the delivery. Tests that depend on time install a manual clock and
 * put the previous one back.
 */
#include "tests/engine/EngineFixture.h"

#include "support/DateTime.h"
#include "support/Mytime.h"

namespace {

TRN_RESULTS delivered;
int deliveries = 0;
std::string deliveredProps;

// Copies the text behind Props during the call, since delivered keeps just the pointer and the
// engine's record is reset right afterwards. A null Props becomes "(null)", because a std::string
// must not be built from a null pointer.
void callback(TRN_RESULTS& r)
{
    delivered = r;
    deliveredProps = r.Props ? r.Props : "(null)";
    ++deliveries;
}

class Results : public EngineFixture {
protected:
    void SetUp() override
    {
        makeEngine(listText({ { "a b" } }), listText({ { sentenceLine(1, "1") } }), listText({ verbLines(6) }));
        deliveries = 0;
        // The results list these two the other way round, CBSzybkosc first, so the expected texts
        // below do not follow the order of appending.
        settings.captured.Append({ "TavikCkZestawy", "0" });
        settings.captured.Append({ "TavikCBSzybkosc", "normalne" });
    }

    TRN_RESULTS segment(int32_t levelStart, int32_t levelStop, float score, float avg)
    {
        TRN_RESULTS s;
        // Fills in the start values, among them a minimum reaction of 60 and a maximum of 0, which
        // together mean that no reaction was measured.
        resetRecord(s, 0);
        s.LevelStart = levelStart;
        s.LevelStop = levelStop;
        s.score = score;
        s.avgReaction = avg;
        s.Total = 2;
        return s;
    }

    std::string closingEntry()
    {
        std::vector<std::string> entries = logEntries("Zamknięcie: ");
        return entries.empty() ? std::string() : entries.back();
    }
};

TEST_F(Results, SegmentsMergeIntoTheTrainingRecord)
{
    // Up from 3 to 5, then down to 4.
    engine->segmentResults = { segment(3, 4, 50, 4), segment(5, 5, 100, 6), segment(4, 4, 0, 2) };
    engine->segmentResults[1].minReaction = 2;
    engine->segmentResults[1].maxReaction = 9;
    engine->finishResults();
    const TRN_RESULTS& r = engine->results;
    // Score and reaction are means over the segments: (50 + 100 + 0) / 3 = 50 and (4 + 6 + 2) / 3
    // = 4. LevelStop comes from the last segment, 4, and not from the highest level reached, 5.
    // The totals add up to 3 * 2 = 6.
    EXPECT_FLOAT_EQ(r.score, 50);
    EXPECT_FLOAT_EQ(r.avgReaction, 4);
    EXPECT_EQ(r.LevelStart, 3);
    EXPECT_EQ(r.LevelStop, 4);
    EXPECT_EQ(r.Total, 6);
    EXPECT_EQ(r.minReaction, 2);
    EXPECT_EQ(r.maxReaction, 9);
    EXPECT_TRUE(engine->segmentResults.empty());
    ASSERT_NE(r.Props, nullptr);
    EXPECT_STREQ(r.Props, "TavikCBSzybkosc=normalne; TavikCkZestawy=0; ");

    engine->resetResults();
    engine->segmentResults = { segment(2, 2, 50, 4), segment(2, 2, 100, 6) };
    engine->finishResults();
    EXPECT_FLOAT_EQ(engine->results.score, 75);
    EXPECT_FLOAT_EQ(engine->results.avgReaction, 5);
}

TEST_F(Results, ASegmentWithoutReactionsHidesNoLaterMinimum)
{
    TRN_RESULTS timedOut = segment(1, 1, 0, 0); // minimum 60, maximum 0
    TRN_RESULTS measured = segment(1, 1, 0, 5);
    measured.minReaction = 4;
    measured.maxReaction = 7;
    engine->segmentResults = { timedOut, measured };
    engine->finishResults();
    EXPECT_EQ(engine->results.minReaction, 4);

    engine->resetResults();
    engine->segmentResults = { timedOut };
    engine->finishResults();
    // When no segment measured a reaction, the merged minimum comes out as 1 and not as the 60 of
    // the segment.
    EXPECT_EQ(engine->results.minReaction, 1);
    EXPECT_EQ(engine->results.maxReaction, 0);
}

TEST_F(Results, TheAverageReactionCountsOnlySegmentsThatMeasuredOne)
{
    // Correct in 5 and 7 s, then a segment of one wrong answer, then one of a correct answer too
    // late: only the first segment has a reaction to average.
    answer(true, 5);
    answer(true, 7);
    engine->closeSegment();
    answer(false, 4);
    engine->closeSegment();
    answer(true, 30, 1);
    engine->closeSegment();
    answer(true, 2);
    engine->closeSegment();
    engine->finishResults();
    EXPECT_FLOAT_EQ(engine->results.avgReaction, 4); // (6 + 2) / 2

    answer(false, 4);
    engine->closeSegment();
    engine->finishResults();
    // The earlier merge emptied the segment list, so this one sees a single wrong answer; with
    // nothing to average the result is 0.
    EXPECT_FLOAT_EQ(engine->results.avgReaction, 0);
}

TEST_F(Results, TimesComeFromTheTrainingClock)
{
    ManualClock clock(encodeDate(2026, 12, 31) + encodeTime(9, 0, 0));
    // installClock returns the clock it replaces. The manual clock is a local, so the previous one
    // has to be installed again before the test ends.
    Clock* previous = installClock(&clock);
    engine->startTraining();
    engine->pauseTotal = 30 / 86400.0;
    engine->segmentResults = { segment(1, 1, 0, 0) };
    // This value must not reach the record: the work time is taken from the clock since
    // startTraining, 3600 + 125 = 3725 s, and the 30 s of pauses are not subtracted from it.
    engine->segmentResults[0].workTime = 99;
    clock.advanceSeconds(3600 + 125);
    engine->finishResults();
    EXPECT_EQ(TimeToSeconds(engine->results.workTime), 3725);
    EXPECT_DOUBLE_EQ(engine->results.pauseTime, 30 / 86400.0);
    installClock(previous);
}

TEST_F(Results, TheTrainingCountsFromTheMinimumNumberOfTasks)
{
    ManualClock clock(encodeDate(2026, 12, 31) + encodeTime(9, 0, 0));
    Clock* previous = installClock(&clock);
    for (int32_t total : { 2, 3 }) {
        SCOPED_TRACE(total);
        engine->startTraining();
        answers(total, 0);
        clock.advanceSeconds(3600 + 2 * 60 + 5);
        std::string text = engine->closeTraining(false, callback);
        // The minimum in force here is three tasks: two answers deliver 0 percent, three deliver
        // 99.
        std::string percent = total < 3 ? "0" : "99";
        EXPECT_EQ(text,
            "Ekranow=" + std::to_string(total) + ";CzasPracy=" + formatLongTime(encodeTime(1, 2, 5))
                + ";Percent=" + percent + ";UsrBreak=0;Props=TavikCBSzybkosc=normalne; TavikCkZestawy=0; Script=;");
        // The log drops the module's code and the blank after each ";".
        EXPECT_EQ(closingEntry(),
            "Zamknięcie: Ekranow=" + std::to_string(total) + ";CzasPracy=" + formatLongTime(encodeTime(1, 2, 5))
                + ";Percent=" + percent + ";UsrBreak=0;Props=CBSzybkosc=normalne;CkZestawy=0;Script=;");
        EXPECT_EQ(delivered.Percent, total < 3 ? 0 : 99);
    }
    installClock(previous);
}

TEST_F(Results, TheHostGetsItsValuesBackAndTheRecordIsResetAfterwards)
{
    engine->resetResults();
    engine->results.hostValue1 = -7;
    engine->results.hostValue2 = 123456;
    answers(2, 1);
    engine->closeTraining(true, callback);
    ASSERT_EQ(deliveries, 1);
    EXPECT_EQ(delivered.hostValue1, -7);
    EXPECT_EQ(delivered.hostValue2, 123456);
    EXPECT_EQ(delivered.Total, 3);
    EXPECT_EQ(delivered.UsrBreak, 1);
    EXPECT_EQ(delivered.Script, nullptr);
    EXPECT_EQ(deliveredProps, "TavikCBSzybkosc=normalne; TavikCkZestawy=0; ");
    EXPECT_NE(closingEntry().find("UsrBreak=1;"), std::string::npos);

    const TRN_RESULTS& after = engine->results;
    // The reset after the delivery clears the counters and Props, but the host's value, UsrBreak
    // and Percent keep what the training left in them.
    EXPECT_EQ(after.Total, 0);
    EXPECT_EQ(after.Props, nullptr);
    EXPECT_EQ(after.hostValue1, -7);
    EXPECT_EQ(after.UsrBreak, 1);
    EXPECT_EQ(after.Percent, 99);
}

TEST_F(Results, ATrainingWithoutAnswersDeliversAnEmptyRecord)
{
    engine->closeTraining(false, callback);
    ASSERT_EQ(deliveries, 1);
    EXPECT_EQ(delivered.Total, 0);
    // No segment was merged, so the record still shows its start values: LevelStart 100 and a
    // minimum of 60, unlike the 1 that a merged segment without reactions gives.
    EXPECT_EQ(delivered.LevelStart, 100);
    EXPECT_EQ(delivered.LevelStop, 0);
    EXPECT_EQ(delivered.score, 0);
    EXPECT_EQ(delivered.minReaction, 60);
    EXPECT_EQ(delivered.maxReaction, 0);
    EXPECT_EQ(delivered.Percent, 0);

    // Without a callback the record is still completed, logged and reset.
    answers(3, 0);
    size_t logged = logEntries("Zamknięcie: ").size();
    engine->closeTraining(false, nullptr);
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(logEntries("Zamknięcie: ").size(), logged + 1);
    EXPECT_EQ(engine->results.Total, 0);
}

} // namespace
