#include "host/report/History.h"

#include "support/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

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
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<int> intSetting(const std::string& props, const std::string& name)
{
    std::optional<std::string> value = settingValue(props, name);
    int out = 0;
    if (!value || value->empty() || !readInt(*value, 0, value->size(), out))
        return std::nullopt;
    return out;
}

MaterialKind kindOf(const std::string& props)
{
    if (intSetting(props, "TavikCkPoziom") == 1)
        return MaterialKind::levels;
    if (intSetting(props, "TavikRBCzasownik") == 1)
        return MaterialKind::verbs;
    if (intSetting(props, "TavikRBWyrazenia") == 1)
        return MaterialKind::expressions;
    if (intSetting(props, "TavikRBZdania") == 1)
        return MaterialKind::sentences;
    return MaterialKind::unknown;
}

} // namespace

std::string materialKindName(MaterialKind kind)
{
    switch (kind) {
    case MaterialKind::levels:
        return "Poziomy";
    case MaterialKind::verbs:
        return "Czasowniki";
    case MaterialKind::expressions:
        return "Wyrażenia";
    case MaterialKind::sentences:
        return "Zdania";
    case MaterialKind::unknown:
        break;
    }
    return "–";
}

std::optional<std::string> settingValue(const std::string& props, const std::string& name)
{
    // A name starts the text or follows "; "; its value runs to the next "; ".
    std::string key = name + "=";
    for (size_t at = 0; at < props.size();) {
        if (props.compare(at, key.size(), key) == 0) {
            size_t start = at + key.size();
            size_t end = props.find("; ", start);
            return props.substr(start, end == std::string::npos ? std::string::npos : end - start);
        }
        size_t next = props.find("; ", at);
        if (next == std::string::npos)
            break;
        at = next + 2;
    }
    return std::nullopt;
}

std::optional<double> dateTimeFromIso(const std::string& text)
{
    DateTimeParts p;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !readInt(text, 0, 4, p.year)
        || !readInt(text, 5, 2, p.month) || !readInt(text, 8, 2, p.day) || !isValidDate(p.year, p.month, p.day))
        return std::nullopt;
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
    s.startedAt = dateTimeFromIso(r.startedAt).value_or(0);
    s.durationSeconds = r.workSeconds;
    s.kind = kindOf(r.Props);
    s.photos = intSetting(r.Props, "TavikUDNoElements").value_or(0);
    if (r.Total > 0 && r.LevelStart != 100) {
        s.levelStart = r.LevelStart;
        s.levelStop = r.LevelStop;
    }
    s.answers = r.Total;
    if (r.Total > 0)
        s.correctPercent = 100.0 * r.Correct / r.Total;
    s.score = r.score;
    s.avgReaction = r.avgReaction;
    s.counts = r.Percent > 0 && r.Total > 0;
    return s;
}

HistoryFilter HistoryFilter::forPeriod(HistoryPeriod period, double now, std::optional<MaterialKind> kind)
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
    if (counted > 0)
        t.meanScore = scoreSum / counted;
    return t;
}

std::string polishDate(double dateTime)
{
    DateTimeParts p = decodeDateTime(dateTime);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", p.day, p.month, p.year);
    return text;
}

std::string polishDateTime(double dateTime)
{
    DateTimeParts p = decodeDateTime(dateTime);
    char text[40];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", p.day, p.month, p.year, p.hour, p.minute);
    return text;
}

std::string polishNumber(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(value))
        return "–";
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
    long long total = std::llround(std::max(0.0, seconds));
    long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
    char text[48];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld h %02lld min", hours, minutes);
    else
        std::snprintf(text, sizeof text, "%lld min %02lld s", minutes, rest);
    return text;
}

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
