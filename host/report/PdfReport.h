#pragma once

#include "host/report/History.h"
#include "host/store/Patient.h"

#include <optional>
#include <string>
#include <vector>

// What a progress report shows: the patient, the period asked for, its trainings and the day
// the report is made.
struct ReportInput {
    Patient patient;
    std::vector<TrainingSummary> trainings; // those of the period, in any order
    std::optional<double> from;             // the period asked for (date-time values); none: open
    std::optional<double> to;
    double createdAt = 0; // the date of the report
};

// The progress report as PDF bytes: A4 pages with the patient, the period, the totals
// (trainings, total time, level range, mean score), the chart of the score and the level as
// vector graphics, and the table of trainings, oldest first, continued over as many pages as
// it needs with its headings on each; every page says which of how many it is. Texts in DejaVu
// Sans (Polish letters included). Throws ReportError when cairo cannot make the document.
std::string progressReportPdf(const ReportInput& input);

// The same written to path atomically, 0600 (throws ReportError).
void writeProgressReport(const std::string& path, const ReportInput& input);

// How the table is split: rows on the first page (below the totals and the chart) and on each
// page after it.
struct ReportPagination {
    int firstPageRows = 0;
    int rowsPerPage = 0;
    int pagesFor(int rows) const;
};
ReportPagination reportPagination();
