/*
 * Renders a chart on a headless form and checks its layout numbers against the pixels drawn. The
 * fixture lays one chart over the whole form; a test gives it series, asks plotRect() or
 * pointPosition() where things should be, and looks for the series colour in the rendered frame.
 * Chart and form share their top left corner, so chart coordinates index the frame directly.
 * Colours are compared exactly, so the tests rely on axes, text and background using other colours
 * than the series.
 */
#include "tests/widgets/HeadlessFixture.h"

#include "support/DateTime.h"
#include "widgets/Chart.h"

#include <algorithm>

namespace {

constexpr TColor blue = RGB(0x00, 0x72, 0xB2);
constexpr TColor orange = RGB(0xE6, 0x9F, 0x00);

class ChartTest : public HeadlessFixture {
protected:
    ChartTest()
    {
        form.setBounds(0, 0, 700, 420);
        form.setColor(clWindow);
        chart = new TChart(&form);
        chart->setParent(&form);
        chart->setBounds(0, 0, 700, 420);
        chart->font().setName("Arial");
        chart->font().setSize(10);
        // The left axis is held at 0 to 100, so a value's height can be worked out by hand. The
        // right one takes its range from its series, and its 0, 0 is not a range.
        chart->setAxis(TChartAxisSide::left, { "Wynik (%)", true, 0, 100 });
        chart->setAxis(TChartAxisSide::right, { "Poziom", false, 0, 0, true });
        form.show();
    }
    static std::vector<TChartPoint> points(const std::vector<double>& values)
    {
        std::vector<TChartPoint> out;
        // Points lie two days apart: 1, 3, 5 December and so on.
        double day = encodeDate(2026, 12, 1);
        for (size_t i = 0; i < values.size(); ++i)
            out.push_back({ day + double(i) * 2, values[i] });
        return out;
    }
    // The number of pixels of the colour in the frame.
    static int count(const PixelBuffer& frame, TColor color)
    {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                n += frame.colorAt(x, y) == color;
        return n;
    }
    TForm form { nullptr };
    TChart* chart = nullptr;
};

TEST_F(ChartTest, FewerThanTwoPointsShowTheMessageInsteadOfAxes)
{
    for (size_t n : { 0u, 1u }) {
        chart->setSeries({ { "Wynik", blue, TChartStyle::line, TChartAxisSide::left, TChartMarker::circle, true,
            points(std::vector<double>(n, 50)) } });
        EXPECT_FALSE(chart->hasEnoughPoints()) << n;
        PixelBuffer frame = Renderer::render(form);
        // Not even a lone marker or a legend swatch may be drawn.
        EXPECT_EQ(count(frame, blue), 0) << n;
    }
    chart->setSeries(
        { { "Wynik", blue, TChartStyle::line, TChartAxisSide::left, TChartMarker::circle, true, points({ 40, 60 }) } });
    EXPECT_TRUE(chart->hasEnoughPoints());
    EXPECT_GT(count(Renderer::render(form), blue), 0);
}

TEST_F(ChartTest, PointsLieWhereTheirDatesAndValuesSay)
{
    const std::vector<double> scores = { 0, 25, 100, 50, 75 };
    chart->setSeries(
        { { "Wynik", blue, TChartStyle::line, TChartAxisSide::left, TChartMarker::circle, true, points(scores) } });
    TRect plot = chart->plotRect();
    PixelBuffer frame = Renderer::render(form);
    ASSERT_TRUE(chart->hasMarkers(0));
    int previousX = -1;
    for (size_t i = 0; i < scores.size(); ++i) {
        TPoint p = chart->pointPosition(0, int(i));
        EXPECT_GT(p.x, previousX);
        previousX = p.x;
        // A fixed axis of 0 to 100: the value's share of the plot's height from the bottom.
        int expectedY = plot.bottom - 1 - int(scores[i] / 100 * (plot.height() - 1) + 0.5);
        // The plot's bottom is exclusive, hence the 1 taken off. In a plot 301 rows high a score
        // of 25 gives int(75 + 0.5) = 75 rows above the last one. One pixel of slack covers
        // rounding.
        EXPECT_NEAR(p.y, expectedY, 1) << i;
        EXPECT_EQ(frame.colorAt(p.x, p.y), blue) << i;
    }
    // Evenly spaced dates give evenly spaced points.
    int gap = chart->pointPosition(0, 1).x - chart->pointPosition(0, 0).x;
    EXPECT_NEAR(chart->pointPosition(0, 4).x - chart->pointPosition(0, 3).x, gap, 1);
}

TEST_F(ChartTest, StepsHoldTheLevelUntilTheNextPointOnTheirOwnAxis)
{
    chart->setSeries({ { "Poziom", orange, TChartStyle::steps, TChartAxisSide::right, TChartMarker::square, true,
        points({ 2, 5, 3 }) } });
    double min, max;
    chart->axisRange(TChartAxisSide::right, min, max);
    // The axis may reach past the data, so the test asks only that it takes in levels 2 and 5.
    EXPECT_LE(min, 2);
    EXPECT_GE(max, 5);
    PixelBuffer frame = Renderer::render(form);
    TPoint a = chart->pointPosition(0, 0), b = chart->pointPosition(0, 1);
    EXPECT_EQ(frame.colorAt((a.x + b.x) / 2, a.y), orange); // level 2 held until the next training
    // A straight line between the two points would pass through this pixel, so this check tells
    // steps from a line.
    EXPECT_NE(frame.colorAt((a.x + b.x) / 2, (a.y + b.y) / 2), orange);
    EXPECT_EQ(frame.colorAt(b.x, (a.y + b.y) / 2), orange); // then straight up to 5
}

TEST_F(ChartTest, HiddenSeriesAreNeitherDrawnNorInTheLegend)
{
    chart->setSeries({
        { "Wynik", blue, TChartStyle::line, TChartAxisSide::left, TChartMarker::circle, true, points({ 10, 90, 40 }) },
        { "Czas", orange, TChartStyle::line, TChartAxisSide::right2, TChartMarker::triangle, false,
            points({ 3, 4, 5 }) },
    });
    // Taken while the second series is hidden, so despite its name this is the wider of the two
    // plots.
    TRect narrowPlot = chart->plotRect();
    EXPECT_EQ(count(Renderer::render(form), orange), 0);
    chart->setSeriesVisible(1, true);
    EXPECT_GT(count(Renderer::render(form), orange), 0);
    EXPECT_LT(chart->plotRect().right, narrowPlot.right); // its axis takes room on the right
}

TEST_F(ChartTest, ManyPointsKeepTheirExtremesWithoutMarkers)
{
    // At most 700 pixel columns share 3000 points, over four each, so a column inside the plot
    // takes in both 0 and 100 and the line has to span the full height there. Thinning to every
    // second point would leave only one of the extremes.
    std::vector<double> zigzag;
    for (int i = 0; i < 3000; ++i)
        zigzag.push_back(i % 2 ? 100 : 0);
    chart->setSeries(
        { { "Wynik", blue, TChartStyle::line, TChartAxisSide::left, TChartMarker::circle, true, points(zigzag) } });
    EXPECT_FALSE(chart->hasMarkers(0));
    PixelBuffer frame = Renderer::render(form);
    TRect plot = chart->plotRect();
    int x = (plot.left + plot.right) / 2;
    // One row inside each edge; the last row of the plot is bottom - 1.
    EXPECT_EQ(frame.colorAt(x, plot.top + 1), blue);
    EXPECT_EQ(frame.colorAt(x, plot.bottom - 2), blue);
}

TEST(ChartFormats, NumbersAndDatesAreWrittenThePolishWay)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // -0.04 rounds to zero and has to lose its minus sign.
    const Case cases[]
        = { { 3.5, 1, "3,5" }, { -0.04, 1, "0,0" }, { 12, 0, "12" }, { 2.25, 2, "2,25" }, { -7.5, 1, "-7,5" } };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.decimals, ','), c.text) << c.value;
    // The fraction .75 is 18:00; the time of day must neither show nor round the date up.
    EXPECT_EQ(formatPolishDate(encodeDate(2026, 12, 31) + 0.75), "31.12.2026");
    EXPECT_EQ(formatPolishDate(encodeDate(2027, 1, 5)), "05.01.2027");
}

} // namespace

namespace {

// In a narrow chart the legend wraps instead of running off its right edge (and the titles of
// two right axes go on two rows instead of over each other); a wide chart keeps one row.
TEST_F(ChartTest, ANarrowChartWrapsItsLegendAndStacksTheRightAxisTitles)
{
    constexpr TColor green = RGB(0x00, 0x9E, 0x73);
    chart->setAxis(TChartAxisSide::right2, { "Reakcja (s)", false, 0, 0 });
    chart->setSeries({
        { "Wynik (%)", blue, TChartStyle::line, TChartAxisSide::left, TChartMarker::circle, true,
            points({ 10, 90, 40 }) },
        { "Poziom ko\xF1"
          "cowy",
            orange, TChartStyle::steps, TChartAxisSide::right, TChartMarker::square, true, points({ 1, 2, 2 }) },
        { "Czas reakcji (s)", green, TChartStyle::line, TChartAxisSide::right2, TChartMarker::triangle, true,
            points({ 3.5, 4, 5 }) },
    });
    const int wideTop = chart->plotRect().top;
    chart->setBounds(0, 0, 360, 300);
    const TRect narrow = chart->plotRect();
    const int text = chart->font().pixelSize();
    EXPECT_GE(narrow.top, wideTop + text) << "a second legend row";
    PixelBuffer frame = Renderer::render(form);
    // The picture is for looking at; no check here reads it.
    Renderer::renderToPng(form, std::string(TAVIK_BUILD_FOLDER) + "/chart-narrow.png");
    // The third entry's swatch is drawn whole, on the second legend row.
    int legendGreen = 0, lowest = -1;
    // The scan stops two text heights above the plot, to stay within the legend and clear of the
    // axis titles. Rows go downwards, so lowest ends as the last green row.
    for (int y = 0; y < narrow.top - 2 * text; ++y)
        for (int x = 0; x < 360; ++x)
            if (frame.colorAt(x, y) == green)
                ++legendGreen, lowest = y;
    EXPECT_GT(legendGreen, 0);
    EXPECT_GT(lowest, text * 2) << "below the first legend row";
    chart->setBounds(0, 0, 700, 420);
    // Back at the old size the plot must start where it did: nothing of the wrapped legend may
    // linger.
    EXPECT_EQ(chart->plotRect().top, wideTop);
}

} // namespace
