#pragma once

#include "host/store/TrainingRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file a record goes to when the database cannot take it: one JSON object a line carrying
// the patient's name and every field of the record, appended, flushed and fsynced, created with
// permissions 0600. The next start imports it (Store::importFallback).
namespace fallback {

// One record of a fallback file.
struct Entry {
    std::string patientName; // UTF-8
    TrainingRecord record;
};

// The places a record may go, in the order tried: beside the database ("<db>.fallback.jsonl"),
// then in the default data folder, then in the home folder, for when the database's own folder
// is missing or not writable. Duplicates are left out.
std::vector<std::string> fallbackPaths(const std::string& databasePath);

// Appends the entry to the first of fallbackPaths() that takes it (creating the default data
// folder if needed); returns the file written, or "" when none could be written.
std::string append(const std::string& databasePath, const Entry& entry);

// Appends the entry to that file; false when it could not be written completely and synced.
bool appendTo(const std::string& file, const Entry& entry);

// The line of an entry (no newline) and its reading back; nullopt for a line that is not a
// valid entry (not JSON, a field missing or of the wrong type or range).
std::string formatLine(const Entry& entry);
std::optional<Entry> parseLine(std::string_view line);

} // namespace fallback
