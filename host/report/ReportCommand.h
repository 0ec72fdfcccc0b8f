#pragma once

#include <optional>
#include <string>

// A report or export asked for on the command line: lexoria --report PATIENT --out FILE.pdf
// [--from DATE --to DATE], lexoria --export-csv PATIENT --out FILE.csv, with --db PATH.
struct ReportRequest {
    enum class Kind { pdf, csv };
    Kind kind = Kind::pdf;
    std::string database; // "" for the default database
    std::string patient;  // the name as stored (UTF-8)
    std::string out;      // the file to write
    std::string from;     // "" or a date, "31.12.2026" or "2026-12-31"
    std::string to;
};

// What came of it: the exit status (0 written, 1 the database, the patient or the file failed,
// 2 a date that is no date or a period that ends before it starts) and a Polish sentence for
// the therapist that says what was written or what went wrong.
struct ReportOutcome {
    int exitStatus = 0;
    std::string message;
};

// Reads the patient's trainings from the database and writes the file. The date of the report
// is today (today: a date-time value).
ReportOutcome runReportRequest(const ReportRequest& request, double today);
