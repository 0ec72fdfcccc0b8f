/*
 * Prepares stored training records for a history view: it summarises, filters and totals them, and
 * formats dates, numbers and durations the Polish way. Records become summaries through one pass
 * over their settings text and a parse of their start time; filtering and totals then work on
 * summaries alone. Dates are doubles whose whole part is the day, which the filter relies on.
 * Values that don't apply to a training stay unset, so totals can skip them.
 */
#include "host/report/History.h"

#include "support/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// All length characters must belong to the number: in "2026-12-31" position 5, length 2 gives 12,
// while "1-" fails because parsing stops early.
bool readInt(const std::string& text, size_t at, size_t length, int& out)
{
    if (at + length > text.size())
        return false;
    const char* begin = text.data() + at;
    auto [end, error] = std::from_chars(begin, begin + length, out);
    return error == std::errc() && end == begin + length;
}

bool isValidDate(int year, int month, int day)
{
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February gets its 29th day here: 2000 and 2024 are leap years, 1900 is not.
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

// "3" gives 3, while "", "3a" and a number too large for int give nothing.
std::optional<int> intOf(std::string_view value)
{
    int out = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return out;
}

// Calls visit(name, value) for each pair of a settings text, in one pass.
template <class Visit> void forEachSetting(std::string_view props, Visit visit)
{
    // For "a=1; b=2" the first round visits a and 1 and drops five characters, and the second
    // finds no separator, visits b and 2 and stops. A piece without "=" is skipped, and a value
    // keeps any further "=". The views point into props, so a visitor that keeps a value must copy
    // it.
    while (!props.empty()) {
        size_t end = props.find("; ");
        std::string_view pair = props.substr(0, end);
        if (size_t equals = pair.find('='); equals != std::string_view::npos)
            visit(pair.substr(0, equals), pair.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        props.remove_prefix(end + 2);
    }
}

// The settings a training's summary needs, read in one pass over its settings text.
struct KindSettings {
    std::optional<int> levelMode, verbs, expressions, sentences, photos;
};

KindSettings kindSettings(const std::string& props)
{
    KindSettings k;
    forEachSetting(props, [&k](std::string_view name, std::string_view value) {
        if (name == "TavikCkPoziom")
            k.levelMode = intOf(value);
        else if (name == "TavikRBCzasownik")
            k.verbs = intOf(value);
        else if (name == "TavikRBWyrazenia")
            k.expressions = intOf(value);
        else if (name == "TavikRBZdania")
            k.sentences = intOf(value);
        else if (name == "TavikUDNoElements")
            k.photos = intOf(value);
    });
    return k;
}

// The order decides when several settings are 1: level mode wins over verbs, verbs over
// expressions, and those over sentences.
TrainingKind kindOf(const KindSettings& k)
{
    if (k.levelMode == 1)
        return TrainingKind::levels;
    if (k.verbs == 1)
        return TrainingKind::verbs;
    if (k.expressions == 1)
        return TrainingKind::expressions;
    if (k.sentences == 1)
        return TrainingKind::sentences;
    return TrainingKind::unknown;
}

} // namespace

std::string materialKindName(TrainingKind kind)
{
    switch (kind) {
    case TrainingKind::levels:
        return "Poziomy";
    case TrainingKind::verbs:
        return "Czasowniki";
    case TrainingKind::expressions:
        return "Wyrażenia";
    case TrainingKind::sentences:
        return "Zdania";
    case TrainingKind::unknown:
        break;
    }
    return "–";
}

// The first setting of that name wins. An empty value is still found, unlike a missing name, which
// gives nothing.
std::optional<std::string> settingValue(const std::string& props, const std::string& name)
{
    std::optional<std::string> found;
    forEachSetting(props, [&](std::string_view n, std::string_view value) {
        if (!found && n == name)
            found = std::string(value);
    });
    return found;
}

std::optional<double> dateTimeFromIso(const std::string& text)
{
    DateTimeParts p;
    // The length check comes first so that the fixed positions after it exist.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !readInt(text, 0, 4, p.year)
        || !readInt(text, 5, 2, p.month) || !readInt(text, 8, 2, p.day) || !isValidDate(p.year, p.month, p.day))
        return std::nullopt;
    // Reads by position: in "2026-12-31T14:05:09.250" the hour is at 11, the minute at 14, the
    // second at 17 and the milliseconds at 20. Seconds and milliseconds are optional, and a
    // shorter text or another separator after the date gives the date alone.
    if (text.size() >= 16 && (text[10] == 'T' || text[10] == ' ')) {
        if (!readInt(text, 11, 2, p.hour) || text[13] != ':' || !readInt(text, 14, 2, p.minute))
            return std::nullopt;
        if (text.size() >= 19 && text[16] == ':')
            readInt(text, 17, 2, p.second);
        if (text.size() >= 23 && text[19] == '.')
            readInt(text, 20, 3, p.millisecond);
    }
    if (p.hour > 23 || p.minute > 59 || p.second > 59 || p.millisecond < 0 || p.millisecond > 999)
        return std::nullopt;
    return encodeDateTime(p);
}

// Takes 31.12.2026 or 2026-12-31. The length of exactly 10 keeps a text with a time out.
std::optional<double> parseDate(const std::string& text)
{
    int day = 0, month = 0, year = 0;
    if (text.size() == 10 && text[2] == '.' && text[5] == '.' && readInt(text, 0, 2, day) && readInt(text, 3, 2, month)
        && readInt(text, 6, 4, year) && isValidDate(year, month, day))
        return encodeDate(year, month, day);
    if (text.size() == 10)
        return dateTimeFromIso(text);
    return std::nullopt;
}

TrainingSummary summarize(const TrainingRecord& r)
{
    TrainingSummary s;
    s.id = r.id;
    // An unreadable start time becomes 0 and the training is kept.
    s.startedAt = dateTimeFromIso(r.startedAt).value_or(0);
    s.durationSeconds = r.workSeconds;
    KindSettings settings = kindSettings(r.Props);
    s.kind = kindOf(settings);
    s.photos = settings.photos.value_or(0);
    // Without answers, or with a LevelStart of 100, both levels stay unset and totalsOf() passes
    // over them.
    if (r.Total > 0 && r.LevelStart != 100) {
        s.levelStart = r.LevelStart;
        s.levelStop = r.LevelStop;
    }
    s.answers = r.Total;
    if (r.Total > 0)
        s.correctPercent = 100.0 * r.Correct / r.Total;
    s.score = r.score;
    if (r.Correct > 0)
        s.avgReaction = r.avgReaction;
    // Decides whether totalsOf() takes the score into the mean.
    s.counts = r.Percent > 0 && r.Total > 0;
    return s;
}

HistoryFilter HistoryFilter::forPeriod(HistoryPeriod period, double now, std::optional<TrainingKind> kind)
{
    HistoryFilter f;
    f.kind = kind;
    if (period == HistoryPeriod::last30Days)
        f.from = std::floor(now) - 29;
    else if (period == HistoryPeriod::last90Days)
        f.from = std::floor(now) - 89;
    return f;
}

std::vector<TrainingSummary> filterHistory(const std::vector<TrainingSummary>& all, const HistoryFilter& filter)
{
    std::vector<TrainingSummary> out;
    for (const TrainingSummary& s : all) {
        // Rounding both sides down compares whole days, so the bounds are inclusive and a training
        // late on the last day still passes. The order of the input is kept.
        double day = std::floor(s.startedAt);
        if ((filter.kind && s.kind != *filter.kind) || (filter.from && day < std::floor(*filter.from))
            || (filter.to && day > std::floor(*filter.to)))
            continue;
        out.push_back(s);
    }
    return out;
}

HistoryTotals totalsOf(const std::vector<TrainingSummary>& trainings)
{
    HistoryTotals t;
    double scoreSum = 0;
    int counted = 0;
    for (const TrainingSummary& s : trainings) {
        ++t.trainings;
        t.totalSeconds += s.durationSeconds;
        // The first training sets the value, as there is nothing to compare with yet; the levels
        // below work the same way.
        t.first = t.first ? std::min(*t.first, s.startedAt) : s.startedAt;
        t.last = t.last ? std::max(*t.last, s.startedAt) : s.startedAt;
        for (const std::optional<int>& level : { s.levelStart, s.levelStop }) {
            if (!level)
                continue;
            t.lowestLevel = t.lowestLevel ? std::min(*t.lowestLevel, *level) : *level;
            t.highestLevel = t.highestLevel ? std::max(*t.highestLevel, *level) : *level;
        }
        if (s.counts) {
            scoreSum += s.score;
            ++counted;
        }
    }
    // The mean covers only trainings that count: scores 80 and 60 that count and a 10 that doesn't
    // give 70. With none counted it stays unset, which differs from a mean of 0.
    if (counted > 0)
        t.meanScore = scoreSum / counted;
    return t;
}

namespace {

// Two digits of a number below 100, written at out.
void twoDigits(char* out, int n)
{
    out[0] = char('0' + n / 10 % 10);
    out[1] = char('0' + n % 10);
}

} // namespace

std::string polishDate(double dateTime)
{
    DateTimeParts p = decodeDateTime(dateTime);
    // The letters only hold the places and are overwritten; the dots stay. The year goes in as two
    // pairs, 2026 as 20 and 26.
    std::string text = "dd.mm.yyyy";
    twoDigits(&text[0], p.day);
    twoDigits(&text[3], p.month);
    twoDigits(&text[6], p.year / 100);
    twoDigits(&text[8], p.year % 100);
    return text;
}

std::string polishDateTime(double dateTime)
{
    DateTimeParts p = decodeDateTime(dateTime);
    std::string text = polishDate(dateTime) + " hh:mm";
    // The date takes 10 characters and the space one, so the hour starts at 11 and the minute at
    // 14.
    twoDigits(&text[11], p.hour);
    twoDigits(&text[14], p.minute);
    return text;
}

std::string polishNumber(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(value))
        return "–";
    // A value that would round to zero is made zero, so no minus sign is left: -0.04 with one
    // decimal is under the limit of 0.05 and gives "0,0", not "-0,0".
    if (std::fabs(value) < std::pow(10.0, -decimals) / 2)
        value = 0;
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string out(text, error == std::errc() ? end : text);
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::string polishDuration(double seconds)
{
    // Rounds before splitting, so 59.6 seconds become "1 min 00 s" and never 60 seconds. Negative
    // values count as 0. From an hour on the seconds are dropped: 3725 gives "1 h 02 min".
    long long total = std::llround(std::max(0.0, seconds));
    long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
    char text[48];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld h %02lld min", hours, minutes);
    else
        std::snprintf(text, sizeof text, "%lld min %02lld s", minutes, rest);
    return text;
}

// The same rounding in clock form, with the seconds always kept: 125 gives "2:05" and 3725 gives
// "1:02:05".
std::string clockDuration(double seconds)
{
    long long total = std::llround(std::max(0.0, seconds));
    char text[48];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
    return text;
}
