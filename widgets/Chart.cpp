/*
 * Draws line and step series over a date axis and up to three value axes, with a legend and axis
 * titles above the plot. The geometry comes from layout(), which computes ranges, scales, label
 * widths and the plot rectangle once and caches them until the data, size or font changes. Small
 * accessors read that cache, and xOf and yOf map values to pixels through them. paint draws grid
 * and axes first, then the series, then the legend.
 */
#include "widgets/Chart.h"

#include "support/Cp1250.h"
#include "support/DateTime.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

constexpr TColor axisColor = RGB(90, 90, 90);
constexpr TColor gridColor = RGB(226, 226, 226);
constexpr TColor labelColor = RGB(51, 51, 51);

// Steps of the date axis, in days: a day, two, a week, two weeks, about a month, a quarter,
// half a year, a year, two years.
constexpr double dateSteps[] = { 1, 2, 7, 14, 30, 61, 91, 182, 365, 730 };

// The smallest of 1, 2 and 5 times a power of ten that is at least raw.
double niceStep(double raw, bool integer)
{
    if (!(raw > 0))
        return 1;
    // For raw = 37 the power is 10 and the candidates are 10, 20, 50 and 100, so 50 wins; for 0.03
    // the power is 0.01 and the step 0.05.
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10;
    for (double m : { 1.0, 2.0, 5.0, 10.0 })
        if (power * m >= raw) {
            step = power * m;
            break;
        }
    // Whole steps never fall below 1, or a range of 0 to 2 would be labelled with repeated rounded
    // numbers.
    return integer ? std::max(1.0, std::round(step)) : step;
}

char localeDecimalPoint()
{
    const std::lconv* lc = std::localeconv();
    const char* point = lc ? lc->decimal_point : nullptr;
    // A separator that is not one ASCII character cannot be written in the layer's code page.
    if (!point || !point[0] || point[1] || (unsigned char)point[0] >= 0x80)
        return '.';
    return point[0];
}

// A segment of width w drawn a pixel column at a time: one filled run per column, so a steep
// segment costs as little as a flat one.
void strokeSegment(TCanvas& c, TPoint a, TPoint b, int w)
{
    if (a.x > b.x)
        std::swap(a, b);
    int dx = b.x - a.x;
    // Each column covers the stretch from half a pixel before x to half a pixel after it, so
    // neighbouring runs meet without gaps: from (0, 0) to (2, 10) the runs are 0 to 3, 3 to 8 and
    // 8 to 10. A vertical segment is one run of full height. The current brush does the filling,
    // so the caller sets it solid and in the line's colour first.
    for (int x = a.x; x <= b.x; ++x) {
        double t0 = dx ? std::max(0.0, (x - a.x - 0.5) / dx) : 0.0;
        double t1 = dx ? std::min(1.0, (x - a.x + 0.5) / dx) : 1.0;
        int y0 = int(std::lround(a.y + (b.y - a.y) * t0)), y1 = int(std::lround(a.y + (b.y - a.y) * t1));
        if (y0 > y1)
            std::swap(y0, y1);
        c.fillRect(Rect(x - w / 2, y0 - w / 2, x - w / 2 + w, y1 - w / 2 + w));
    }
}

} // namespace

std::string formatNumber(double value, int decimals, char separator)
{
    decimals = std::clamp(decimals, 0, 6);
    double unit = std::pow(10.0, -decimals);
    // With two decimals, -0.004 is below half of 0.01 and becomes 0, which prints as 0.00.
    if (std::fabs(value) < unit / 2)
        value = 0; // no "-0"
    // to_chars ignores the locale and writes a point, which is why the separator can be replaced
    // afterwards. A number too long for the buffer, such as 1e100, comes back as a question mark.
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "?";
    std::string out(text, end);
    std::replace(out.begin(), out.end(), '.', separator);
    return out;
}

std::string formatLocaleNumber(double value, int decimals)
{
    return formatNumber(value, decimals, localeDecimalPoint());
}

std::string formatPolishDate(double dateTime)
{
    DateTimeParts p = decodeDateTime(dateTime);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", p.day, p.month, p.year);
    return text;
}

TChart::TChart(TComponent* owner)
    : TGraphicControl(owner)
    , m_emptyText(cp1250::fromUtf8("Za mało punktów, by narysować wykres"))
{
    setBoundsQuiet(0, 0, 480, 300);
    setColor(clWindow);
}

void TChart::setSeries(std::vector<TChartSeries> series)
{
    m_series = std::move(series);
    changed();
}

void TChart::setSeriesVisible(int index, bool visible)
{
    if (index < 0 || index >= int(m_series.size()) || m_series[size_t(index)].visible == visible)
        return;
    m_series[size_t(index)].visible = visible;
    changed();
}

void TChart::setAxis(TChartAxisSide side, const TChartAxis& axis)
{
    m_axes[size_t(side)] = axis;
    changed();
}

void TChart::setEmptyText(const std::string& text)
{
    if (text == m_emptyText)
        return;
    m_emptyText = text;
    invalidate();
}

// One visible series needs two points by itself; two series of one point each still show the empty
// text.
bool TChart::hasEnoughPoints() const
{
    return std::any_of(
        m_series.begin(), m_series.end(), [](const TChartSeries& s) { return s.visible && s.points.size() >= 2; });
}

bool TChart::computeAxisInUse(TChartAxisSide side) const
{
    return std::any_of(m_series.begin(), m_series.end(),
        [side](const TChartSeries& s) { return s.visible && s.axis == side && !s.points.empty(); });
}

void TChart::computeDateRange(double& first, double& last) const
{
    first = 0;
    last = 0;
    bool any = false;
    for (const TChartSeries& s : m_series) {
        if (!s.visible)
            continue;
        for (const TChartPoint& p : s.points) {
            first = any ? std::min(first, p.x) : p.x;
            last = any ? std::max(last, p.x) : p.x;
            any = true;
        }
    }
    // A margin keeps the first and last markers off the axes.
    double margin = std::max(0.5, (last - first) * 0.02);
    // At least half a day on each side keeps last above first, so xOf does not divide by zero when
    // all points share one date. A range of 100 days grows by 2 on each side.
    first -= margin;
    last += margin;
}

TChart::Scale TChart::computeScale(TChartAxisSide side) const
{
    const TChartAxis& a = axis(side);
    double lo = a.min, hi = a.max;
    if (!a.isFixed) {
        bool any = false;
        for (const TChartSeries& s : m_series) {
            if (!s.visible || s.axis != side)
                continue;
            for (const TChartPoint& p : s.points) {
                lo = any ? std::min(lo, p.y) : p.y;
                hi = any ? std::max(hi, p.y) : p.y;
                any = true;
            }
        }
    }
    // A flat series at 5 is widened to 4 to 6, which gives yOf a range to divide by.
    if (!(hi > lo)) {
        lo -= 1;
        hi += 1;
    }
    Scale scale;
    // The range is cut into about five steps, and an automatic axis then widens to whole steps:
    // values from 3 to 47 give a raw step of 8.8, a step of 10 and an axis from 0 to 50. A fixed
    // axis keeps its exact bounds.
    scale.step = niceStep((hi - lo) / 5, a.integerSteps);
    scale.min = a.isFixed ? lo : std::floor(lo / scale.step) * scale.step;
    scale.max = a.isFixed ? hi : std::ceil(hi / scale.step) * scale.step;
    return scale;
}

void TChart::axisRange(TChartAxisSide side, double& min, double& max) const
{
    Scale s = valueScale(side);
    min = s.min;
    max = s.max;
}

std::string TChart::valueLabel(double value, const TChartAxis& a) const
{
    return formatLocaleNumber(value, a.integerSteps ? 0 : a.decimals);
}

int TChart::computeLabelWidth(TChartAxisSide side, const Scale& s) const
{
    const TChartAxis& a = axis(side);
    TCanvas& c = const_cast<TChart*>(this)->canvas();
    c.font() = font();
    return std::max(c.textWidth(valueLabel(s.min, a)), c.textWidth(valueLabel(s.max, a)));
}

int TChart::markerSize() const
{
    int size = std::max(7, font().pixelSize() / 2);
    // Setting the lowest bit makes the size odd, so a marker has a centre pixel with equal halves
    // around it: 16-pixel type gives 8, then 9.
    return size | 1;
}

int TChart::lineWidth() const
{
    return std::max(2, font().pixelSize() / 6);
}

int TChart::legendRowPitch() const
{
    return font().pixelSize() + 8;
}

// Walks the entries with the same widths, gaps and right limit as paintLegend; the two must change
// together, or the plot would be placed for a different number of rows than is drawn. The first
// entry of a row stays there even if it is too wide.
int TChart::computeLegendRows(const Layout& l) const
{
    TCanvas& c = const_cast<TChart*>(this)->canvas();
    c.font() = font();
    int text = c.textHeight("Ag");
    int swatch = markerSize() * 3;
    int limit = width() - (font().pixelSize() + 4) / 2;
    int rows = 1, x = l.plot.left;
    for (const TChartSeries& s : m_series) {
        if (!s.visible)
            continue;
        int w = swatch + 6 + c.textWidth(s.title);
        if (x > l.plot.left && x + w > limit) {
            ++rows;
            x = l.plot.left;
        }
        x += w + text * 2;
    }
    return rows;
}

// The outer right axis sits beyond the labels of the inner one when that one is in use.
// paintValueAxis repeats this offset, so a change belongs in both.
int TChart::axisLineX(const Layout& l, TChartAxisSide side) const
{
    int pad = (font().pixelSize() + 4) / 2;
    if (side == TChartAxisSide::left)
        return l.plot.left - 1;
    if (side == TChartAxisSide::right)
        return l.plot.right;
    return l.plot.right + (l.inUse[1] ? l.labelWidths[1] + pad * 3 + 4 : 0);
}

std::pair<int, int> TChart::titleSpan(const Layout& l, TChartAxisSide side) const
{
    TCanvas& c = const_cast<TChart*>(this)->canvas();
    c.font() = font();
    int lineX = axisLineX(l, side);
    int titleWidth = c.textWidth(axis(side).title) + markerSize() + 6;
    int titleX = side == TChartAxisSide::left ? std::max(2, lineX - titleWidth / 2) : lineX - titleWidth / 2;
    return { std::clamp(titleX, 2, std::max(2, width() - titleWidth - 2)), titleWidth };
}

TRect TChart::computePlot(const Layout& l) const
{
    int text = font().pixelSize() + 4;
    int pad = text / 2;
    const int* widths = l.labelWidths;
    int left = pad + (l.inUse[0] ? widths[0] + pad + 4 : pad);
    int right = width() - pad;
    if (l.inUse[1])
        right -= widths[1] + pad + 4;
    if (l.inUse[2])
        right -= widths[2] + pad * 3 + 4;
    // From top to bottom come the legend, the title rows, the plot and the date labels. With
    // 12-pixel type, one legend row and one title row in a height of 300, top is 32 + 16 + 8 = 56
    // and bottom is 300 - 16 - 16 = 268.
    int legend = font().pixelSize() * 2 + 8 + (l.legendRows - 1) * legendRowPitch();
    int top = legend + text * l.titleRows + pad;
    int bottom = height() - text - pad * 2;
    return Rect(left, top, std::max(left + 1, right), std::max(top + 1, bottom));
}

const TChart::Layout& TChart::layout() const
{
    if (m_layout.isValid && m_layout.width == width() && m_layout.height == height()
        && m_layout.fontSize == font().pixelSize())
        return m_layout;
    // Until the result is stored, only the compute functions and those taking l may be called
    // here. The accessors call layout() themselves and would recurse without end while the cache
    // is invalid.
    Layout l;
    computeDateRange(l.first, l.last);
    for (int i = 0; i < 3; ++i) {
        auto side = TChartAxisSide(i);
        l.inUse[i] = computeAxisInUse(side);
        l.scales[i] = computeScale(side);
        l.labelWidths[i] = l.inUse[i] ? computeLabelWidth(side, l.scales[i]) : 0;
    }
    l.plot = computePlot(l);
    // The rows above the plot depend only on its sides, which more rows leave where they are.
    l.legendRows = computeLegendRows(l);
    // Two titles at x = 100 and x = 150, each 60 wide, overlap, so a second title row is reserved
    // and the second computePlot moves the top of the plot down.
    if (l.inUse[1] && l.inUse[2]) {
        auto [rightX, rightWidth] = titleSpan(l, TChartAxisSide::right);
        auto [right2X, right2Width] = titleSpan(l, TChartAxisSide::right2);
        int gap = font().pixelSize() / 2;
        if (rightX < right2X + right2Width + gap && right2X < rightX + rightWidth + gap)
            l.titleRows = 2;
    }
    l.plot = computePlot(l);
    l.width = width();
    l.height = height();
    l.fontSize = font().pixelSize();
    l.isValid = true;
    m_layout = l;
    return m_layout;
}

void TChart::changed()
{
    m_layout.isValid = false;
    invalidate();
}

void TChart::fontChanged()
{
    // A new typeface can keep the pixel size, which the check in layout() would not notice, so the
    // cache is dropped here.
    m_layout.isValid = false;
}

bool TChart::axisInUse(TChartAxisSide side) const
{
    return layout().inUse[size_t(side)];
}

TChart::Scale TChart::valueScale(TChartAxisSide side) const
{
    return layout().scales[size_t(side)];
}

int TChart::axisLabelWidth(TChartAxisSide side) const
{
    return layout().labelWidths[size_t(side)];
}

TRect TChart::plotRect() const
{
    return layout().plot;
}

void TChart::dateRange(double& first, double& last) const
{
    first = layout().first;
    last = layout().last;
}

int TChart::xOf(double x) const
{
    double first, last;
    dateRange(first, last);
    TRect plot = plotRect();
    return plot.left + int(std::lround((x - first) / (last - first) * (plot.width() - 1)));
}

int TChart::yOf(double y, const Scale& scale) const
{
    TRect plot = plotRect();
    double share = (y - scale.min) / (scale.max - scale.min);
    // Pixels grow downwards, so the share is counted up from the bottom row: on a scale of 0 to 50
    // in a plot 201 high, 10 lies 40 pixels above it. Values outside a fixed axis are drawn on its
    // edge.
    return plot.bottom - 1 - int(std::lround(std::clamp(share, 0.0, 1.0) * (plot.height() - 1)));
}

TPoint TChart::pointPosition(int series, int index) const
{
    const TChartSeries& s = m_series.at(size_t(series));
    const TChartPoint& p = s.points.at(size_t(index));
    return { xOf(p.x), yOf(p.y, valueScale(s.axis)) };
}

bool TChart::hasMarkers(int series) const
{
    const TChartSeries& s = m_series.at(size_t(series));
    if (s.marker == TChartMarker::none || s.points.empty())
        return false;
    // This is the average spacing: 101 points in a plot 400 wide are 4 pixels apart, less than the
    // smallest marker of 7, so the line is drawn bare.
    double spacing = double(plotRect().width()) / std::max<size_t>(1, s.points.size() - 1);
    return spacing >= markerSize();
}

double TChart::dateStep() const
{
    double first, last;
    dateRange(first, last);
    TCanvas& c = const_cast<TChart*>(this)->canvas();
    c.font() = font();
    int labelWidth = c.textWidth("31.12.2026") + font().pixelSize() * 2;
    // The whole number of labels that fit, at least one. With room for 4, a range of 104 days
    // passes over 14-day steps (7.4 labels) and takes 30 (3.5 labels).
    double fit = std::max(1, plotRect().width() / std::max(1, labelWidth));
    for (double step : dateSteps)
        if ((last - first) / step <= fit)
            return step;
    return std::ceil((last - first) / fit / 365) * 365;
}

void TChart::paint()
{
    TCanvas& c = canvas();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    c.fillRect(clientRect());
    c.font() = font();
    if (!hasEnoughPoints()) {
        c.font().setColor(labelColor);
        c.brush().setStyle(TBrushStyle::bsClear);
        TPoint e = c.textExtent(m_emptyText);
        c.textOut((width() - e.x) / 2, (height() - e.y) / 2, m_emptyText);
        return;
    }
    paintAxes(c);
    for (int i = 0; i < int(m_series.size()); ++i)
        if (m_series[size_t(i)].visible)
            paintSeries(c, m_series[size_t(i)], i);
    paintLegend(c);
}

void TChart::paintAxes(TCanvas& c) const
{
    TRect plot = plotRect();
    TChartAxisSide gridSide = axisInUse(TChartAxisSide::left) ? TChartAxisSide::left : TChartAxisSide::right;
    Scale grid = valueScale(gridSide);
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(gridColor);
    // The thousandth of a step absorbs rounding that builds up in v: 0.1 added three times from 0
    // exceeds 0.3, and the top line would be lost. paintValueAxis does the same for its labels.
    for (double v = grid.min; v <= grid.max + grid.step / 1000; v += grid.step)
        c.fillRect(Rect(plot.left, yOf(v, grid), plot.right, yOf(v, grid) + 1));
    for (TChartAxisSide side : { TChartAxisSide::left, TChartAxisSide::right, TChartAxisSide::right2 })
        if (axisInUse(side))
            paintValueAxis(c, side);
    paintDateAxis(c);
}

void TChart::paintValueAxis(TCanvas& c, TChartAxisSide side) const
{
    TRect plot = plotRect();
    int pad = (font().pixelSize() + 4) / 2;
    int lineX = plot.left - 1;
    if (side == TChartAxisSide::right)
        lineX = plot.right;
    else if (side == TChartAxisSide::right2)
        lineX
            = plot.right + (axisInUse(TChartAxisSide::right) ? axisLabelWidth(TChartAxisSide::right) + pad * 3 + 4 : 0);
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(axisColor);
    c.fillRect(Rect(lineX, plot.top, lineX + 1, plot.bottom));
    Scale scale = valueScale(side);
    const TChartAxis& a = axis(side);
    c.font().setColor(labelColor);
    int textHeight = c.textHeight("0");
    for (double v = scale.min; v <= scale.max + scale.step / 1000; v += scale.step) {
        int y = yOf(v, scale);
        std::string label = valueLabel(v, a);
        int w = c.textWidth(label);
        int tickOut = side == TChartAxisSide::left ? -4 : 1;
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.fillRect(Rect(lineX + tickOut, y, lineX + tickOut + 4, y + 1));
        c.brush().setStyle(TBrushStyle::bsClear);
        int x = side == TChartAxisSide::left ? lineX - 8 - w : lineX + 8;
        c.textOut(x, y - textHeight / 2, label);
    }
    // The title above the axis, after the marker of the first series drawn against it.
    const TChartSeries* first = nullptr;
    for (const TChartSeries& s : m_series)
        if (!first && s.visible && s.axis == side)
            first = &s;
    int titleX = titleSpan(layout(), side).first;
    int titleY = plot.top - textHeight - pad;
    // The shift equals the row height that computePlot adds for the second title row, so the outer
    // title clears the inner one.
    if (side == TChartAxisSide::right2 && layout().titleRows == 2)
        titleY -= font().pixelSize() + 4;
    if (first)
        paintMarker(c, first->marker, titleX + markerSize() / 2, titleY + textHeight / 2, first->color);
    c.brush().setStyle(TBrushStyle::bsClear);
    c.textOut(titleX + markerSize() + 6, titleY, a.title);
}

void TChart::paintDateAxis(TCanvas& c) const
{
    TRect plot = plotRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(axisColor);
    c.fillRect(Rect(plot.left - 1, plot.bottom, plot.right + 1, plot.bottom + 1));
    double first, last;
    dateRange(first, last);
    double step = dateStep();
    // Set after dateStep, which replaces the canvas font and its colour.
    c.font().setColor(labelColor);
    int previousRight = -1;
    // Ticks fall on whole multiples of the step, not on the first date: with first = 100.5 and a
    // step of 7 the first tick is day 105.
    for (double day = std::ceil(first / step) * step; day <= last; day += step) {
        int x = xOf(day);
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.fillRect(Rect(x, plot.bottom, x + 1, plot.bottom + 5));
        std::string label = formatPolishDate(day);
        int w = c.textWidth(label);
        int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
        // A label that would touch the previous one is left out, but its tick is already drawn.
        if (left <= previousRight)
            continue;
        c.brush().setStyle(TBrushStyle::bsClear);
        c.textOut(left, plot.bottom + 7, label);
        previousRight = left + w + 4;
    }
}

void TChart::paintSeries(TCanvas& c, const TChartSeries& s, int index) const
{
    if (s.points.empty())
        return;
    Scale scale = valueScale(s.axis);
    int w = lineWidth();
    c.pen().setStyle(TPenStyle::psSolid);
    c.pen().setColor(s.color);
    c.pen().setWidth(w);
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(s.color);
    // Segments are drawn a column at a time and points that share a pixel column add one run
    // each, so thousands of points cost little more than the plot is wide.
    TPoint at = pointPosition(index, 0);
    for (size_t i = 1; i < s.points.size(); ++i) {
        TPoint next = { xOf(s.points[i].x), yOf(s.points[i].y, scale) };
        // A step runs level to the new date and then jumps, so the old value holds up to that
        // date. Points in the same column need no corner.
        if (s.style == TChartStyle::steps && next.x != at.x) {
            TPoint corner = { next.x, at.y };
            strokeSegment(c, at, corner, w);
            at = corner;
        }
        strokeSegment(c, at, next, w);
        at = next;
    }
    // A segment of no length leaves a dot, which makes a series with a single point visible even
    // without a marker.
    strokeSegment(c, at, at, w);
    if (!hasMarkers(index))
        return;
    for (size_t i = 0; i < s.points.size(); ++i) {
        TPoint p = pointPosition(index, int(i));
        paintMarker(c, s.marker, p.x, p.y, s.color);
    }
}

void TChart::paintMarker(TCanvas& c, TChartMarker marker, int x, int y, TColor color) const
{
    int half = markerSize() / 2;
    c.pen().setWidth(1);
    c.pen().setColor(clWhite);
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color);
    switch (marker) {
    case TChartMarker::circle:
        // The ellipse is one pixel larger on each side than the marker, so the white outline goes
        // around the coloured disc rather than into it.
        c.ellipse(x - half - 1, y - half - 1, x + half + 2, y + half + 2);
        break;
    case TChartMarker::square:
        c.rectangle(x - half, y - half, x + half + 1, y + half + 1);
        break;
    case TChartMarker::triangle:
        // The triangle widens by two pixels every second row: with half = 3, its seven rows grow
        // from 3 to 9 pixels.
        for (int row = 0; row <= 2 * half; ++row) {
            int spread = row / 2 + 1;
            c.fillRect(Rect(x - spread, y - half + row, x + spread + 1, y - half + row + 1));
        }
        break;
    case TChartMarker::none:
        break;
    }
}

void TChart::paintLegend(TCanvas& c) const
{
    int text = c.textHeight("Ag");
    int x = plotRect().left;
    // Centres the first row in the band of two type heights plus 8 that computePlot reserves at
    // the top.
    int y = (font().pixelSize() * 2 + 8 - text) / 2;
    int swatch = markerSize() * 3;
    int limit = width() - (font().pixelSize() + 4) / 2;
    for (const TChartSeries& s : m_series) {
        if (!s.visible)
            continue;
        if (x > plotRect().left && x + swatch + 6 + c.textWidth(s.title) > limit) {
            x = plotRect().left;
            y += legendRowPitch();
        }
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(s.color);
        c.fillRect(Rect(x, y + text / 2 - lineWidth() / 2, x + swatch, y + text / 2 - lineWidth() / 2 + lineWidth()));
        paintMarker(c, s.marker, x + swatch / 2, y + text / 2, s.color);
        c.font().setColor(labelColor);
        c.brush().setStyle(TBrushStyle::bsClear);
        c.textOut(x + swatch + 6, y, s.title);
        x += swatch + 6 + c.textWidth(s.title) + text * 2;
    }
}
