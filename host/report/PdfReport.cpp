/*
 * Builds the progress report as a PDF in memory and writes it to a file. progressReportPdf sorts a
 * copy of the trainings, computes the totals and the page count, then draws the title block and
 * the chart on the first page and the table over all pages. The page count comes from the same
 * constants that place the rows, so "page x of y" is known before the first row is drawn. Cairo
 * passes its output to appendBytes piece by piece, and the string is complete only once the
 * surface is finished.
 */
#include "host/report/PdfReport.h"

#include "host/report/AtomicFile.h"
#include "host/report/PdfChart.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

namespace {

constexpr double pageWidth = 595.276; // A4 in points
constexpr double pageHeight = 841.89;
constexpr double margin = 42;
constexpr double footerHeight = 28;
constexpr double rowHeight = 13;
constexpr double headingHeight = 18;
constexpr double chartTop = 176; // below the title and the figures
constexpr double chartHeight = 220;
// 176 + 220 + 14 = 410 points from the top; reportPagination derives the rows of the first page
// from it.
constexpr double firstPageTableTop = chartTop + chartHeight + 14;
constexpr const char* fontFamily = "DejaVu Sans";

struct Column {
    const char* heading;
    double width;
    bool isNumber;
};

// The order must match cellsOf, as tableRow pairs cells and columns by index. The widths add up to
// 511 points, just within the 511.276 between the margins, so widening one column means narrowing
// another.
const Column columns[] = {
    { "Data", 82, false },
    { "Czas", 56, true },
    { "Materiał", 84, false },
    { "Zdjęcia", 38, true },
    { "Poziomy", 52, true },
    { "Odpowiedzi", 60, true },
    { "Poprawne", 54, true },
    { "Wynik", 40, true },
    { "Reakcja", 45, true },
};

void font(cairo_t* cr, double size, bool bold = false)
{
    cairo_select_font_face(
        cr, fontFamily, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The advance width in the font set at the time, so callers choose the font before they measure.
double textWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// Text with its baseline at y; right-aligned texts end at x.
void text(cairo_t* cr, double x, double y, const std::string& s, bool alignRight = false)
{
    cairo_move_to(cr, alignRight ? x - textWidth(cr, s) : x, y);
    cairo_show_text(cr, s.c_str());
}

// The text cut with "…" so that it fits the width.
std::string fitted(cairo_t* cr, std::string s, double width)
{
    if (textWidth(cr, s) <= width)
        return s;
    while (!s.empty() && textWidth(cr, s + "…") > width) {
        s.pop_back();
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
            s.pop_back();
        if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0)
            s.pop_back();
    }
    // Also reached with s emptied: a width too small for any letter still gives the bare ellipsis.
    return s + "…";
}

// One text per column, with a dash for a value the training does not have. A set levelStart is
// taken to mean that levelStop is set too.
std::vector<std::string> cellsOf(const TrainingSummary& t)
{
    std::string levels = t.levelStart ? std::to_string(*t.levelStart) + " → " + std::to_string(*t.levelStop) : "–";
    std::string photos = t.photos > 0 ? std::to_string(t.photos) : "–";
    std::string correct = t.correctPercent ? polishNumber(*t.correctPercent, 0) + " %" : "–";
    std::string reaction = t.avgReaction ? polishNumber(*t.avgReaction, 1) + " s" : "–";
    return { polishDateTime(t.startedAt), polishDuration(t.durationSeconds), materialKindName(t.kind), photos, levels,
        std::to_string(t.answers), correct, polishNumber(t.score, 0), reaction };
}

void tableHeadings(cairo_t* cr, double y)
{
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
    cairo_rectangle(cr, margin, y, pageWidth - 2 * margin, headingHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    font(cr, 8, true);
    double x = margin;
    for (const Column& c : columns) {
        if (c.isNumber)
            text(cr, x + c.width - 4, y + 12, c.heading, true);
        else
            text(cr, x + 4, y + 12, c.heading);
        x += c.width;
    }
}

void tableRow(cairo_t* cr, double y, const TrainingSummary& t, bool striped)
{
    if (striped) {
        cairo_set_source_rgb(cr, 0.965, 0.97, 0.98);
        cairo_rectangle(cr, margin, y, pageWidth - 2 * margin, rowHeight);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    font(cr, 8);
    double x = margin;
    std::vector<std::string> cells = cellsOf(t);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Column& c = columns[i];
        // The 8 points are the padding of 4 on each side, which the text positions below use as
        // well.
        std::string s = fitted(cr, cells[i], c.width - 8);
        if (c.isNumber)
            text(cr, x + c.width - 4, y + 9.5, s, true);
        else
            text(cr, x + 4, y + 9.5, s);
        x += c.width;
    }
}

void footer(cairo_t* cr, const ReportInput& input, int page, int pages)
{
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    font(cr, 8);
    // At 809.89, clear of the table, whose rows end by 771.89 at the latest.
    double y = pageHeight - margin + 10;
    // Capped at 300 points so that a long name cannot run into the page number on the same line.
    text(cr, margin, y, fitted(cr, "Raport postępów: " + input.patient.name, 300));
    text(cr, pageWidth - margin, y, "Strona " + std::to_string(page) + " z " + std::to_string(pages), true);
}

// A bound that was not asked for is filled from the first or last training: a period from
// 01.01.2026 with its last training on 05.03.2026 reads "01.01.2026 – 05.03.2026". Without
// trainings an open end shows as "…". Only when neither bound was asked for does the text say that
// these are all trainings.
std::string periodText(const ReportInput& input, const HistoryTotals& totals)
{
    std::optional<double> from = input.from ? input.from : totals.first;
    std::optional<double> to = input.to ? input.to : totals.last;
    if (!from && !to)
        return "brak treningów";
    std::string span = (from ? polishDate(*from) : "…") + " – " + (to ? polishDate(*to) : "…");
    return input.from || input.to ? span : "wszystkie treningi (" + span + ")";
}

void titleBlock(cairo_t* cr, const ReportInput& input, const HistoryTotals& totals)
{
    double width = pageWidth - 2 * margin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    font(cr, 18, true);
    text(cr, margin, margin + 18, "Raport postępów");
    font(cr, 14, true);
    text(cr, margin, margin + 44, fitted(cr, input.patient.name, width));
    font(cr, 9.5);
    double y = margin + 62;
    if (!input.patient.note.empty()) {
        std::string note = input.patient.note;
        // Cairo's show_text does not break lines, so a note of several lines is joined into one
        // before it is cut to the width.
        std::replace(note.begin(), note.end(), '\n', ' ');
        text(cr, margin, y, fitted(cr, "Notatka: " + note, width));
        // The note pushes the period and the figures down. Even then the lowest baseline is 42 +
        // 62 + 14 + 38 = 156, above the chart at 176; another line here would need a larger
        // chartTop.
        y += 14;
    }
    text(cr, margin, y, "Okres: " + periodText(input, totals));
    text(cr, pageWidth - margin, margin + 18, "Data raportu: " + polishDate(input.createdAt), true);

    std::string levels
        = totals.lowestLevel ? std::to_string(*totals.lowestLevel) + " – " + std::to_string(*totals.highestLevel) : "–";
    std::string mean = totals.meanScore ? polishNumber(*totals.meanScore, 1) : "–";
    const std::pair<const char*, std::string> figures[] = {
        { "Treningi", std::to_string(totals.trainings) },
        { "Łączny czas", polishDuration(totals.totalSeconds) },
        { "Zakres poziomów", levels },
        { "Średni wynik", mean },
    };
    double x = margin;
    for (const auto& [label, value] : figures) {
        font(cr, 8.5);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        text(cr, x, y + 22, label);
        font(cr, 12, true);
        cairo_set_source_rgb(cr, 0, 0, 0);
        text(cr, x, y + 38, value);
        x += width / 4;
    }
}

// Cairo's write callback; closure is the string given when the surface was created.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// No rows still make one page, which carries the message about the empty period. Otherwise the
// rows left after the first page are divided rounding up: 100 rows with 26 and 54 per page give 1
// + (74 + 53) / 54 = 3.
int ReportPagination::pagesFor(int rows) const
{
    if (rows <= firstPageRows)
        return 1;
    return 1 + (rows - firstPageRows + rowsPerPage - 1) / rowsPerPage;
}

ReportPagination reportPagination()
{
    // The lowest edge for rows, 841.89 - 42 - 28 = 771.89. The first page then holds 343.89 / 13,
    // so 26 rows, and a later one 711.89 / 13, so 54; the part of a row left over is dropped.
    double bottom = pageHeight - margin - footerHeight;
    return { int((bottom - firstPageTableTop - headingHeight) / rowHeight),
        int((bottom - margin - headingHeight) / rowHeight) };
}

std::string progressReportPdf(const ReportInput& input)
{
    std::vector<TrainingSummary> rows = input.trainings;
    // The chart takes its date range from the first and last element, so the order matters beyond
    // the table. Trainings with equal start times keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(),
        [](const TrainingSummary& a, const TrainingSummary& b) { return a.startedAt < b.startedAt; });
    HistoryTotals totals = totalsOf(rows);
    ReportPagination pagination = reportPagination();
    int pages = pagination.pagesFor(int(rows.size()));

    // Declared before the surface so that it is destroyed after it: cairo may still write to it
    // while the surface is being destroyed.
    std::string bytes;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(appendBytes, &bytes, pageWidth, pageHeight), cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(
        surface.get(), CAIRO_PDF_METADATA_TITLE, ("Raport postępów: " + input.patient.name).c_str());
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();

    titleBlock(cr, input, totals);
    drawProgressChart(cr, { margin, chartTop, pageWidth - 2 * margin, chartHeight }, rows);
    // Runs on across the pages, while i restarts on each and sets the row's position and stripe.
    size_t next = 0;
    for (int page = 1; page <= pages; ++page) {
        double top = page == 1 ? firstPageTableTop : margin;
        int capacity = page == 1 ? pagination.firstPageRows : pagination.rowsPerPage;
        tableHeadings(cr, top);
        for (int i = 0; i < capacity && next < rows.size(); ++i, ++next)
            tableRow(cr, top + headingHeight + i * rowHeight, rows[next], i % 2 == 1);
        if (rows.empty()) {
            font(cr, 9);
            text(cr, margin + 4, top + headingHeight + 12, "Brak treningów w tym okresie.");
        }
        footer(cr, input, page, pages);
        cairo_show_page(cr);
    }
    // The context holds a reference to the surface, so it goes first. Finishing writes the rest of
    // the document, which is why the status is checked and the bytes are returned only after it.
    context.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw ReportError(std::string("Nie można utworzyć raportu PDF: ")
            + cairo_status_to_string(cairo_surface_status(surface.get())) + ".");
    return bytes;
}

void writeProgressReport(const std::string& path, const ReportInput& input)
{
    // The PDF is complete before the file is touched: if cairo fails, the exception leaves path as
    // it was.
    writeFileAtomically(path, progressReportPdf(input));
}
