// Feeds arbitrary bytes to what reads stored or typed texts for the history and the exports:
// the first line as a training's start time, the second as a typed date, the third as the
// patient's name, the rest as the settings text. The training is summarised and formatted,
// and its CSV row is read back by a small RFC 4180 reader: every text must come back
// unchanged in its own field. Any crash, sanitizer report or difference is a finding.
#include "host/report/CsvExport.h"
#include "host/report/History.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view nextLine(std::string_view& text)
{
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

// The records of an RFC 4180 text (fields quoted or not, CR LF between records).
std::vector<std::vector<std::string>> readCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        std::string& field = records.back().back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            field += c;
        }
    }
    if (records.back().size() == 1 && records.back()[0].empty())
        records.pop_back();
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    TrainingRecord r;
    r.startedAt = std::string(nextLine(text));
    std::string typed(nextLine(text));
    Patient patient;
    patient.name = std::string(nextLine(text));
    r.Props = std::string(text);
    r.Script = patient.name;
    r.Total = int32_t(size % 40);
    r.Correct = int32_t(size % 7);

    TrainingSummary s = summarize(r);
    (void)polishDateTime(s.startedAt);
    (void)materialKindName(s.kind);
    (void)settingValue(r.Props, patient.name);
    if (std::optional<double> day = parseDate(typed))
        (void)polishDate(*day);

    std::vector<std::vector<std::string>> rows = readCsv(trainingsCsv(patient, { r }));
    if (rows.size() != 2 || rows[1].size() != rows[0].size())
        std::abort();
    const std::vector<std::string>& header = rows[0];
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string& field = rows[1][i];
        if ((header[i] == "patient" && field != patient.name) || (header[i] == "props" && field != r.Props)
            || (header[i] == "started_at" && field != r.startedAt) || (header[i] == "script" && field != r.Script))
            std::abort();
    }
    return 0;
}
