/*
 * Draws simulated trainings as level-over-time step lines with their median, either in a form or
 * headless into a PNG. Setting the runs fixes the scales, which the two coordinate helpers then
 * apply together with the plot rectangle that each paint recomputes from the control's size.
 * Painting goes back to front: grid, single runs, median, labels. The median comes from two free
 * functions that look up each run's level at one moment.
 */
#include "host/plan/PlanChart.h"

#include "support/Cp1250.h"
#include "widgets/Canvas.h"
#include "widgets/Form.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Renderer.h"
#include "widgets/Widgets.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kMedian = RGB(0x00, 0x72, 0xB2); // blue of the colour-blind-safe palette
constexpr TColor kRun = RGB(0xA6, 0xC8, 0xE0);
constexpr TColor kAxis = RGB(0x30, 0x30, 0x30);
constexpr TColor kGrid = RGB(0xE0, 0xE0, 0xE0);

} // namespace

PlanChartControl::PlanChartControl(TComponent* owner)
    : TControl(owner)
{
}

// Rescans all runs for the scales, path steps included, because a run can peak above both its
// start and its final level. The floors of 60 seconds and 2 levels also hold for an empty list and
// keep the divisions in x() and y() away from zero.
void PlanChartControl::setRuns(std::vector<SimulatedTraining> runs)
{
    m_runs = std::move(runs);
    m_seconds = 60;
    m_levels = 2;
    for (const SimulatedTraining& r : m_runs) {
        m_seconds = std::max(m_seconds, r.seconds);
        m_levels = std::max({ m_levels, r.startLevel, r.finalLevel });
        for (const LevelStep& s : r.path)
            m_levels = std::max(m_levels, s.level);
    }
    invalidate();
}

// Needs m_plot set by the current paint. With m_seconds 600 and a plot 800 pixels wide starting at
// 70, 300 seconds land at 70 + 400 = 470.
int PlanChartControl::x(double seconds) const
{
    return m_plot.left + int(std::lround(seconds / m_seconds * m_plot.width()));
}

// The half level taken off centres each level in its own band, so the lowest and highest lines
// stay clear of the plot's edges. With 5 levels, a height of 410 and the bottom at 460, level 1 is
// at 460 - 41 = 419 and level 5 at 460 - 369 = 91.
int PlanChartControl::y(double level) const
{
    return m_plot.bottom - int(std::lround((level - 0.5) / double(m_levels) * m_plot.height()));
}

void PlanChartControl::paint()
{
    TCanvas& c = canvas();
    c.brush().setColor(clWhite);
    c.fillRect({ 0, 0, width(), height() });
    // Has to come before the paint helpers, which all place things by m_plot. The margins leave
    // room for the level numbers, the title, and the axis and legend texts.
    m_plot = { 70, 50, width() - 30, height() - 60 };
    paintGrid(c);
    c.pen().setWidth(1);
    c.pen().setColor(kRun);
    for (const SimulatedTraining& r : m_runs)
        paintRun(c, r);
    paintMedian(c);
    paintLabels(c);
}

void PlanChartControl::paintGrid(TCanvas& c)
{
    c.font().setName("Arial");
    c.font().setSize(11);
    c.font().setColor(kAxis);
    for (int level = 1; level <= m_levels; ++level) {
        c.pen().setColor(kGrid);
        c.moveTo(m_plot.left, y(level));
        c.lineTo(m_plot.right, y(level));
        std::string text = std::to_string(level);
        c.textOut(m_plot.left - 10 - c.textWidth(text), y(level) - c.textHeight(text) / 2, text);
    }
    int minutes = int(std::ceil(m_seconds / 60.0));
    // Widens the spacing of the minute labels as the trainings get longer: 1500 seconds make 25
    // minutes, so step 5 and labels 0, 5, ... 25.
    int step = minutes <= 10 ? 1 : minutes <= 30 ? 5 : 10;
    for (int m = 0; m <= minutes; m += step) {
        std::string text = std::to_string(m);
        c.textOut(x(m * 60.0) - c.textWidth(text) / 2, m_plot.bottom + 8, text);
    }
    c.pen().setColor(kAxis);
    c.moveTo(m_plot.left, m_plot.top);
    c.lineTo(m_plot.left, m_plot.bottom);
    c.lineTo(m_plot.right, m_plot.bottom);
}

void PlanChartControl::paintRun(TCanvas& c, const SimulatedTraining& r)
{
    int level = r.startLevel;
    c.moveTo(x(0), y(level));
    for (const LevelStep& s : r.path) {
        // Two lines per decision make a stair: along at the old level up to the moment of the
        // step, then straight up or down to the new one.
        c.lineTo(x(s.seconds), y(level));
        level = s.level;
        c.lineTo(x(s.seconds), y(level));
    }
    c.lineTo(x(r.seconds), y(level));
}

void PlanChartControl::paintMedian(TCanvas& c)
{
    c.pen().setColor(kMedian);
    c.pen().setWidth(4);
    // Samples the median at about 300 moments whatever the length, so a 600-second chart is
    // sampled every 2 seconds and a change shows at the next sample.
    double step = m_seconds / 300.0;
    bool drawing = false;
    double previous = 0;
    for (double t = 0; t <= m_seconds; t += step) {
        double median = medianLevelAt(m_runs, t);
        // Zero means no run is training any more. Ended runs never come back, so the line can stop
        // here.
        if (median <= 0)
            break;
        if (!drawing)
            c.moveTo(x(t), y(median));
        else if (median != previous)
            c.lineTo(x(t), y(previous));
        c.lineTo(x(t), y(median));
        drawing = true;
        previous = median;
    }
    c.pen().setWidth(1);
}

void PlanChartControl::paintLabels(TCanvas& c)
{
    c.font().setSize(12);
    c.font().setBold(true);
    // Texts with Polish letters are converted from UTF-8 to the code page before they are drawn or
    // measured.
    std::string title = m_runs.empty()
        ? cp1250::fromUtf8("Podgląd planu: brak przebiegów")
        : cp1250::fromUtf8("Podgląd planu: poziom w czasie treningu, przebiegów: ") + std::to_string(m_runs.size());
    c.textOut(m_plot.left, 14, title);
    c.font().setBold(false);
    c.font().setSize(11);
    c.textOut(m_plot.left - 60, m_plot.top - 22, "Poziom");
    std::string axis = cp1250::fromUtf8("Czas [min]");
    c.textOut(m_plot.right - c.textWidth(axis), m_plot.bottom + 30, axis);
    const int lineY = m_plot.bottom + 40;
    std::string median = cp1250::fromUtf8("mediana");
    int lx = m_plot.left + 10;
    c.pen().setColor(kMedian);
    c.pen().setWidth(4);
    c.moveTo(lx, lineY);
    c.lineTo(lx + 30, lineY);
    c.pen().setWidth(1);
    c.textOut(lx + 38, lineY - c.textHeight(median) / 2, median);
    std::string single = cp1250::fromUtf8("pojedyncze przebiegi");
    // The first legend text starts at lx + 38, so this leaves 22 pixels between its end and the
    // second sample line.
    int sx = lx + 60 + c.textWidth(median);
    c.pen().setColor(kRun);
    c.moveTo(sx, lineY);
    c.lineTo(sx + 30, lineY);
    c.textOut(sx + 38, lineY - c.textHeight(single) / 2, single);
}

// Relies on the path being in time order, as it stops at the first later step. A step at exactly
// the asked second already counts, and so does the run's last second.
int levelAt(const SimulatedTraining& run, double seconds)
{
    if (seconds > run.seconds)
        return 0;
    int level = run.startLevel;
    for (const LevelStep& s : run.path) {
        if (s.seconds > seconds)
            break;
        level = s.level;
    }
    return level;
}

double medianLevelAt(const std::vector<SimulatedTraining>& runs, double seconds)
{
    std::vector<int> levels;
    // Runs that have ended give 0 and are left out, so they don't pull the median down.
    for (const SimulatedTraining& r : runs)
        if (int level = levelAt(r, seconds))
            levels.push_back(level);
    if (levels.empty())
        return 0;
    std::sort(levels.begin(), levels.end());
    size_t middle = levels.size() / 2;
    // An even count takes the mean of the middle two: levels 2, 3 give 2.5, while 2, 3, 5 give 3.
    return levels.size() % 2 ? levels[middle] : (levels[middle - 1] + levels[middle]) / 2.0;
}

bool writePlanChart(const std::vector<SimulatedTraining>& runs, const std::string& pngPath, std::string* error)
{
    HeadlessBackend headless(900, 520);
    // Declared before the form, so it is destroyed after it and the backend scope covers the
    // form's whole life.
    BackendScope scope(headless);
    TForm form(nullptr);
    form.setBounds(0, 0, 900, 520);
    auto* chart = new PlanChartControl(&form);
    chart->setParent(&form);
    chart->setBounds(0, 0, 900, 520);
    chart->setRuns(runs);
    form.show();
    return Renderer::renderToPng(form, pngPath, error);
}
