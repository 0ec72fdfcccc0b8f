/*
 * Draws the progress chart with cairo: drawProgressChart picks the trainings to plot, works out
 * the date, score and level ranges, and hands them as one Axes value to the drawing helpers. Axes
 * turns values into page coordinates, so the grid, the labels and both lines share one scale. The
 * series come last, so that they lie over the grid. The helpers leave colour, font size and line
 * width changed; the save and restore around the drawing keep that from the caller.
 */
#include "host/report/PdfChart.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct Rgb {
    double r, g, b;
};
constexpr Rgb scoreColour = { 0x00 / 255.0, 0x72 / 255.0, 0xB2 / 255.0 };
constexpr Rgb levelColour = { 0xE6 / 255.0, 0x9F / 255.0, 0x00 / 255.0 };
// Gaps between date labels in days, ascending, as drawAxes takes the first that fits.
constexpr double dateSteps[] = { 1, 2, 7, 14, 30, 61, 91, 182, 365, 730, 1461 };

void colour(cairo_t* cr, const Rgb& c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// The text moves left by align times its width: 0 starts it at x, 0.5 centres it, 1 ends it at x.
// Set the font size first, as the width is measured with it.
void label(cairo_t* cr, double x, double y, const std::string& s, double align)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, x - e.x_advance * align, y);
    cairo_show_text(cr, s.c_str());
}

// Needs an empty path: cairo_arc would join a leftover current point to the circle.
void marker(cairo_t* cr, double x, double y, bool isSquare, double size)
{
    if (isSquare)
        cairo_rectangle(cr, x - size, y - size, 2 * size, 2 * size);
    else
        cairo_arc(cr, x, y, size, 0, 2 * M_PI);
    cairo_fill(cr);
}

// last must exceed first and levelMax must exceed levelMin, or the mappings divide by zero;
// drawProgressChart widens both ranges to ensure it.
struct Axes {
    PdfRect plot;
    double first = 0, last = 1;
    double scoreMin = 0, scoreMax = 100;
    int levelMin = 1, levelMax = 2;
    double xOf(double date) const { return plot.x + (date - first) / (last - first) * plot.width; }
    double scoreY(double v) const
    {
        // Page y grows downwards, so the share is taken from the bottom edge: on a -100 to 100
        // axis a score of 0 lies at half height.
        return plot.y + plot.height - (v - scoreMin) / (scoreMax - scoreMin) * plot.height;
    }
    double levelY(double v) const
    {
        return plot.y + plot.height - (v - levelMin) / double(levelMax - levelMin) * plot.height;
    }
};

void drawAxes(cairo_t* cr, const Axes& a)
{
    cairo_set_font_size(cr, 7.5);
    cairo_set_line_width(cr, 0.5);
    for (int i = 0; i <= 4; ++i) {
        double v = a.scoreMin + (a.scoreMax - a.scoreMin) * i / 4;
        double y = a.scoreY(v);
        cairo_set_source_rgb(cr, 0.87, 0.87, 0.87);
        cairo_move_to(cr, a.plot.x, y);
        cairo_line_to(cr, a.plot.x + a.plot.width, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        label(cr, a.plot.x - 4, y + 2.5, std::to_string(int(std::lround(v))), 1);
    }
    // A sixth of the range, rounded up, gives at most seven labels: levels 1 to 14 give (13 + 5) /
    // 6 = 3, so 1, 4, 7, 10 and 13.
    int levelStep = std::max(1, (a.levelMax - a.levelMin + 5) / 6);
    for (int level = a.levelMin; level <= a.levelMax; level += levelStep)
        label(cr, a.plot.x + a.plot.width + 4, a.levelY(level) + 2.5, std::to_string(level), 0);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_rectangle(cr, a.plot.x, a.plot.y, a.plot.width, a.plot.height);
    cairo_stroke(cr);
    double span = a.last - a.first, step = dateSteps[0];
    // Stops at the first step that cuts the span into at most seven parts: 45 days pass over 1 and
    // 2 and take 7. A span too long for the whole list keeps the last step and gets more labels.
    for (double s : dateSteps) {
        step = s;
        if (span / s <= 7)
            break;
    }
    // The first multiple of the step inside the plot, which is a whole day: 46000.5 with step 7
    // gives 46004.
    for (double day = std::ceil(a.first / step) * step; day <= a.last; day += step) {
        double x = a.xOf(day);
        cairo_move_to(cr, x, a.plot.y + a.plot.height);
        cairo_line_to(cr, x, a.plot.y + a.plot.height + 3);
        cairo_stroke(cr);
        label(cr, x, a.plot.y + a.plot.height + 12, polishDate(day), 0.5);
    }
    label(cr, a.plot.x, a.plot.y - 5, "Wynik (%)", 0.5);
    label(cr, a.plot.x + a.plot.width, a.plot.y - 5, "Poziom", 0.5);
}

void drawLegend(cairo_t* cr, double x, double y)
{
    cairo_set_font_size(cr, 8);
    struct Entry {
        const char* title;
        Rgb colour;
        bool isSquare;
    };
    for (const Entry& e :
        { Entry { "Wynik treningu (%)", scoreColour, false }, Entry { "Poziom końcowy", levelColour, true } }) {
        colour(cr, e.colour);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 22, y);
        cairo_stroke(cr);
        marker(cr, x + 11, y, e.isSquare, 2.4);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        label(cr, x + 28, y + 3, e.title, 0);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, e.title, &ext);
        x += 28 + ext.x_advance + 20;
    }
}

void drawSeries(cairo_t* cr, const Axes& a, const std::vector<const TrainingSummary*>& points)
{
    // Below 6 points of width per training the markers would run together; a plot 455 points wide
    // has them for up to 75 trainings.
    bool markers = a.plot.width / double(points.size()) >= 6;
    colour(cr, levelColour);
    cairo_set_line_width(cr, 1.2);
    for (size_t i = 0; i < points.size(); ++i) {
        double x = a.xOf(points[i]->startedAt), y = a.levelY(*points[i]->levelStop);
        if (i == 0) {
            cairo_move_to(cr, x, y);
            continue;
        }
        // Holds the previous level up to this date, then jumps, so that no slope suggests levels
        // in between.
        cairo_line_to(cr, x, a.levelY(*points[i - 1]->levelStop));
        cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    for (size_t i = 0; markers && i < points.size(); ++i)
        marker(cr, a.xOf(points[i]->startedAt), a.levelY(*points[i]->levelStop), true, 2);
    colour(cr, scoreColour);
    cairo_set_line_width(cr, 1.5);
    for (size_t i = 0; i < points.size(); ++i) {
        double x = a.xOf(points[i]->startedAt), y = a.scoreY(points[i]->score);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    for (size_t i = 0; markers && i < points.size(); ++i)
        marker(cr, a.xOf(points[i]->startedAt), a.scoreY(points[i]->score), false, 2.4);
}

} // namespace

void drawProgressChart(cairo_t* cr, const PdfRect& box, const std::vector<TrainingSummary>& trainings)
{
    // Pointers into the caller's vector. The filter also guarantees the levelStop that is
    // dereferenced below and in drawSeries.
    std::vector<const TrainingSummary*> points;
    for (const TrainingSummary& t : trainings)
        if (t.counts && t.levelStop)
            points.push_back(&t);
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    if (points.size() < 2) {
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_set_font_size(cr, 10);
        label(
            cr, box.x + box.width / 2, box.y + box.height / 2, "Za mało treningów, by narysować wykres postępu.", 0.5);
        cairo_restore(cr);
        return;
    }
    Axes a;
    a.plot = { box.x + 28, box.y + 34, box.width - 56, box.height - 54 };
    a.first = points.front()->startedAt;
    a.last = points.back()->startedAt;
    // 2% of the span but at least half a day: 100 days get 2 on each side, and trainings of one
    // same moment still span a day.
    double margin = std::max(0.5, (a.last - a.first) * 0.02);
    a.first -= margin;
    a.last += margin;
    a.levelMin = a.levelMax = *points.front()->levelStop;
    for (const TrainingSummary* t : points) {
        a.levelMin = std::min(a.levelMin, *t->levelStop);
        a.levelMax = std::max(a.levelMax, *t->levelStop);
        if (t->score < 0)
            a.scoreMin = -100;
    }
    // With one level throughout, say 3, the axis runs from 3 to 4 and the line lies on its bottom
    // edge.
    if (a.levelMax == a.levelMin)
        ++a.levelMax;
    drawLegend(cr, box.x + 28, box.y + 6);
    drawAxes(cr, a);
    drawSeries(cr, a, points);
    cairo_restore(cr);
}
