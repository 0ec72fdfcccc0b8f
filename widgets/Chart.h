#pragma once

#include "widgets/Control.h"

#include <string>
#include <utility>
#include <vector>

// A point of a chart series: x is a date-time value (days since 1899-12-30), y in the units
// of the series' axis.
struct TChartPoint {
    double x = 0;
    double y = 0;
};

enum class TChartStyle { line, steps };            // straight segments, or level steps
enum class TChartAxisSide { left, right, right2 }; // right2 stands outside the right axis
enum class TChartMarker { none, circle, square, triangle };

struct TChartSeries {
    std::string title; // Windows-1250, in the legend
    TColor color = RGB(0x00, 0x72, 0xB2);
    TChartStyle style = TChartStyle::line;
    TChartAxisSide axis = TChartAxisSide::left;
    TChartMarker marker = TChartMarker::circle;
    bool visible = true;
    std::vector<TChartPoint> points; // in ascending x
};

// A value axis. Without a fixed range it spans the data of its visible series, widened to
// round steps; integer steps suit counts and levels.
struct TChartAxis {
    std::string title; // Windows-1250, written above the axis
    bool isFixed = false;
    double min = 0; // when fixed
    double max = 100;
    bool integerSteps = false;
    int decimals = 0; // of the labels; the decimal separator is the locale's
};

// A chart of series over dates, drawn on the canvas: line or step series with markers on up
// to three value axes (left, right and a second right one), a date axis below written as
// 31.12.2026, horizontal grid lines, and a legend above that shows each visible series' marker,
// line and title, so that nothing depends on colour alone. With fewer than two points in
// every visible series it draws no axes and shows emptyText instead. Markers are left out
// where points lie closer than a marker's width; a series of many points keeps its exact
// extremes, drawn a pixel column at a time.
class TChart : public TGraphicControl {
public:
    explicit TChart(TComponent* owner);

    const std::vector<TChartSeries>& series() const { return m_series; }
    void setSeries(std::vector<TChartSeries> series);
    void setSeriesVisible(int index, bool visible);
    const TChartAxis& axis(TChartAxisSide side) const { return m_axes[size_t(side)]; }
    void setAxis(TChartAxisSide side, const TChartAxis& axis);
    const std::string& emptyText() const { return m_emptyText; }
    void setEmptyText(const std::string& text);

    // What the chart shows, for callers and tests: whether it has enough points to draw,
    // the plot area, the range of an axis and of the dates, a point's pixel position, and
    // whether markers are drawn for a series.
    bool hasEnoughPoints() const;
    TRect plotRect() const;
    void axisRange(TChartAxisSide side, double& min, double& max) const;
    void dateRange(double& first, double& last) const;
    TPoint pointPosition(int series, int index) const;
    bool hasMarkers(int series) const;
    int markerSize() const; // pixels
    int lineWidth() const;  // pixels

    void paint() override;

protected:
    void fontChanged() override;

private:
    struct Scale {
        double min = 0;
        double max = 1;
        double step = 1;
    };
    // Where everything goes, worked out once for the data, the size and the font.
    struct Layout {
        bool isValid = false;
        int width = 0;
        int height = 0;
        int fontSize = 0;
        double first = 0;
        double last = 1;
        bool inUse[3] = {};
        Scale scales[3];
        int labelWidths[3] = {};
        int legendRows = 1; // the legend wraps when its entries do not fit beside each other
        int titleRows = 1;  // 2: the titles of the two right axes would overlap, one goes higher
        TRect plot;
    };
    const Layout& layout() const;
    void changed();
    bool computeAxisInUse(TChartAxisSide side) const;
    void computeDateRange(double& first, double& last) const;
    Scale computeScale(TChartAxisSide side) const;
    int computeLabelWidth(TChartAxisSide side, const Scale& scale) const;
    TRect computePlot(const Layout& l) const;
    int computeLegendRows(const Layout& l) const;
    int axisLineX(const Layout& l, TChartAxisSide side) const;
    // The left end and the width of an axis's title (with its marker) above the plot.
    std::pair<int, int> titleSpan(const Layout& l, TChartAxisSide side) const;
    bool axisInUse(TChartAxisSide side) const;
    Scale valueScale(TChartAxisSide side) const;
    double dateStep() const;
    int axisLabelWidth(TChartAxisSide side) const;
    int legendRowPitch() const; // from one row of a wrapped legend to the next
    int xOf(double x) const;
    int yOf(double y, const Scale& scale) const;
    std::string valueLabel(double value, const TChartAxis& axis) const;

    void paintAxes(TCanvas& c) const;
    void paintValueAxis(TCanvas& c, TChartAxisSide side) const;
    void paintDateAxis(TCanvas& c) const;
    void paintSeries(TCanvas& c, const TChartSeries& s, int index) const;
    void paintLegend(TCanvas& c) const;
    void paintMarker(TCanvas& c, TChartMarker marker, int x, int y, TColor color) const;

    std::vector<TChartSeries> m_series;
    TChartAxis m_axes[3];
    std::string m_emptyText;
    mutable Layout m_layout;
};

// A number with the decimals given and the separator given (no "-0").
std::string formatNumber(double value, int decimals, char separator);
// A number with the decimals given and the locale's decimal separator ("3,5" under Polish).
std::string formatLocaleNumber(double value, int decimals);
// A date-time value as the Polish short date, "31.12.2026".
std::string formatPolishDate(double dateTime);
