/*
 * Turns a patient's trainings into CSV text and optionally writes it to a file. Records are
 * ordered through pointers, then each is appended to one string under a fixed header, with
 * separate helpers for quoted texts and for numbers. The whole text exists before the file is
 * touched.
 */
#include "host/report/CsvExport.h"

#include "host/report/AtomicFile.h"

#include <algorithm>
#include <charconv>

namespace {

// The text he said "yes" comes out as "he said ""yes""". Commas and line breaks need nothing more,
// as the quotes enclose them.
void addText(std::string& out, const std::string& text)
{
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void addNumber(std::string& out, double value)
{
    char text[64];
    // Without a precision to_chars writes the shortest digits that read back as the same double,
    // and it ignores the locale, so the decimal point is never a comma.
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    out.append(text, error == std::errc() ? end : text);
}

void addNumber(std::string& out, int64_t value)
{
    out += std::to_string(value);
}

// The columns must stay in the order in which addRow() appends its fields; a new one has to be
// added at the same place in both.
const char* const header = "patient,patient_note,id,record_key,started_at,work_seconds,pause_seconds,host_value1,"
                           "host_value2,level_start,level_stop,correct,incorrect,total,time_exp,pauses,repet_used,"
                           "correction_used,score,min_reaction,max_reaction,avg_reaction,script,props,percent,"
                           "usr_break,module_code,module_version,program_version,stored_at\r\n";

void addRow(std::string& out, const Patient& patient, const TrainingRecord& r)
{
    auto comma = [&out] { out += ','; };
    addText(out, patient.name);
    comma();
    addText(out, patient.note);
    comma();
    addNumber(out, r.id);
    comma();
    addText(out, r.recordKey);
    comma();
    addText(out, r.startedAt);
    for (double v : { r.workSeconds, r.pauseSeconds }) {
        comma();
        addNumber(out, v);
    }
    for (int32_t v : { r.hostValue1, r.hostValue2, r.LevelStart, r.LevelStop, r.Correct, r.Incorrect, r.Total,
             r.TimeExp, r.Pauses, r.RepetUsed, r.CorrectionUsed }) {
        comma();
        // The cast picks the integer overload; a plain int32_t would be ambiguous between double
        // and int64_t.
        addNumber(out, int64_t(v));
    }
    for (double v : { r.score, r.minReaction, r.maxReaction, r.avgReaction }) {
        comma();
        addNumber(out, v);
    }
    comma();
    addText(out, r.Script);
    comma();
    addText(out, r.Props);
    comma();
    addNumber(out, r.Percent);
    comma();
    addNumber(out, int64_t(r.UsrBreak ? 1 : 0));
    for (const std::string* text :
        { &r.producer.moduleCode, &r.producer.moduleVersion, &r.producer.programVersion, &r.storedAt }) {
        comma();
        addText(out, *text);
    }
    out += "\r\n";
}

} // namespace

std::string trainingsCsv(const Patient& patient, const std::vector<TrainingRecord>& trainings)
{
    // Pointers spare copying the records for the sort. They point into the caller's vector, which
    // stays unchanged during the call.
    std::vector<const TrainingRecord*> order;
    order.reserve(trainings.size());
    for (const TrainingRecord& r : trainings)
        order.push_back(&r);
    // The start times are compared as text, which is also their time order as long as they are
    // written year first in one format. Equal times fall back to the id.
    std::stable_sort(order.begin(), order.end(), [](const TrainingRecord* a, const TrainingRecord* b) {
        return a->startedAt != b->startedAt ? a->startedAt < b->startedAt : a->id < b->id;
    });
    std::string out = header;
    // Only a guess at the size that saves reallocations; longer rows still fit.
    out.reserve(trainings.size() * 1600 + out.size());
    for (const TrainingRecord* r : order)
        addRow(out, patient, *r);
    return out;
}

void writeTrainingsCsv(const std::string& path, const Patient& patient, const std::vector<TrainingRecord>& trainings)
{
    writeFileAtomically(path, trainingsCsv(patient, trainings));
}
