/*
 * Drives a HistoryView on a headless form and checks it through table cells, chart series,
 * rendered pixels and simulated clicks and keys. The suite fills one database in a temporary
 * folder at its start; the tests of the view read trainings from it through Store and hand them
 * over together with the start of training 59 as the present moment. Periods are therefore
 * measured from the fixture's newest training, not from the clock. The last test leaves the view
 * aside and runs the gallery program on the same database file.
 */
#include "host/history/HistoryView.h"
#include "support/Cp1250.h"
#include "tests/common/RunCommand.h"
#include "tests/report/HistoryFixture.h"
#include "tests/widgets/HeadlessFixture.h"
#include "widgets/FontEngine.h"

#include <cmath>
#include <filesystem>

namespace {

// Compared exactly with rendered pixels, so it must stay equal to the colour in which the chart
// draws its score points.
constexpr TColor scoreBlue = RGB(0x00, 0x72, 0xB2);

// The fixture's caseload, made once for the suite; each test shows one patient's history.
class HistoryViewTest : public HeadlessFixture {
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist first: database() dereferences it to build the path that fill()
        // writes to.
        folder = new TempDir;
        ids = HistoryFixture::fill(database());
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }
    static std::string database() { return folder->file("caseload.db"); }

    HistoryViewTest()
    {
        form.setBounds(0, 0, 1024, 700);
        form.font().setName("Arial");
        form.font().setSize(11);
        view = new HistoryView(&form);
        view->setParent(&form);
        view->setBounds(0, 0, 1024, 700);
        form.show();
    }
    void showPatient(int p)
    {
        std::unique_ptr<Store> store = Store::open(database());
        view->setTrainings(store->trainings(ids[size_t(p)]), HistoryFixture::startOf(p, 59));
    }
    // Column texts of the table, in Windows-1250.
    std::string cell(int row, int column) const { return view->table()->cell(row, column); }

    // A plain pointer, so that the folder goes away in TearDownTestSuite and not at some point
    // during static destruction. Both statics are shared by the tests of the suite, which should
    // leave the database as they found it.
    static inline TempDir* folder = nullptr;
    static inline std::vector<int64_t> ids;
    TForm form { nullptr };
    HistoryView* view = nullptr;
};

TEST_F(HistoryViewTest, TheTableListsEveryTrainingNewestFirstWithItsFigures)
{
    showPatient(1);
    TListView* table = view->table();
    ASSERT_EQ(table->rowCount(), HistoryFixture::trainingsEach);
    struct Expected {
        int row, training;
    };
    // The newest training is on top, so row = 59 - training: training 5 stands in row 54 and
    // training 0 in row 59.
    for (Expected e : { Expected { 0, 59 }, Expected { 1, 58 }, Expected { 54, 5 }, Expected { 59, 0 } }) {
        int i = e.training;
        EXPECT_EQ(cell(e.row, 0), polishDateTime(HistoryFixture::startOf(1, i))) << i;
        EXPECT_EQ(cell(e.row, 3), std::to_string(HistoryFixture::photos(i))) << i;
        EXPECT_EQ(cell(e.row, 5), std::to_string(HistoryFixture::total(i))) << i;
        if (HistoryFixture::counts(i)) {
            // The cells are in Windows-1250, where the single byte BB is the sign » between the
            // first and the last level.
            std::string levels = std::to_string(HistoryFixture::levelStart(i)) + " \xBB "
                + std::to_string(HistoryFixture::levelStop(i));
            EXPECT_EQ(cell(e.row, 4), levels) << i;
            // The table shows the score as a whole number; lround rounds halves away from zero,
            // and the cell must round the same way.
            EXPECT_EQ(cell(e.row, 7), std::to_string(int(std::lround(HistoryFixture::score(1, i))))) << i;
        } else {
            EXPECT_EQ(cell(e.row, 4), "-") << i; // no answers that set a level
        }
    }
    EXPECT_EQ(cell(0, 2), cp1250::fromUtf8("Poziomy"));   // 59 % 4 == 3: level mode
    EXPECT_EQ(cell(1, 2), "Zdania");                      // 58 % 4 == 2
    EXPECT_EQ(cell(2, 2), cp1250::fromUtf8("Wyrażenia")); // 57

    // Sorted by the score heading, twice: the best training first.
    TPoint heading = table->clientToForm({ (table->headingRect(7).left + table->headingRect(7).right) / 2, 10 });
    Input::clickAt(form, heading.x, heading.y);
    Input::clickAt(form, heading.x, heading.y);
    EXPECT_EQ(cell(0, 0), polishDateTime(HistoryFixture::startOf(1, 59)));
}

TEST_F(HistoryViewTest, TheChartDrawsOnePointForEachTrainingThatCounts)
{
    showPatient(0);
    TChart* chart = view->chart();
    // Series 0 holds the scores and series 2 the reaction times; series 1 must have a point for
    // each score point.
    const TChartSeries& score = chart->series()[0];
    int counted = 0;
    for (int i = 0; i < HistoryFixture::trainingsEach; ++i)
        counted += HistoryFixture::counts(i);
    ASSERT_EQ(int(score.points.size()), counted); // 55: every thirteenth is too short
    ASSERT_EQ(chart->series()[1].points.size(), score.points.size());
    EXPECT_FALSE(chart->series()[2].visible); // the reaction time until it is switched on

    PixelBuffer frame = Renderer::render(form);
    Renderer::renderToPng(form, std::string(TAVIK_BUILD_FOLDER) + "/history-view.png");
    int blue = 0, highest = -1, lowest = -1;
    for (int k = 0; k < counted; ++k) {
        // pointPosition counts from the chart's own corner, so the chart's left and top are added
        // to reach the pixel in the frame. Pixel rows grow downwards: the highest point is the one
        // with the smallest y.
        TPoint p = chart->pointPosition(0, k);
        blue += frame.colorAt(chart->left() + p.x, chart->top() + p.y) == scoreBlue;
        if (highest < 0 || p.y < chart->pointPosition(0, highest).y)
            highest = k;
        if (lowest < 0 || p.y > chart->pointPosition(0, lowest).y)
            lowest = k;
    }
    // Of 55 points at least 52 must show the score's colour at their centre.
    EXPECT_GE(blue, counted - 3); // a few may lie under the level's steps
    // The fixture's best and worst scores: the last training and the first.
    EXPECT_NEAR(score.points[size_t(highest)].y, HistoryFixture::score(0, 59), 1e-9);
    EXPECT_NEAR(score.points[size_t(lowest)].y, HistoryFixture::score(0, 0), 1e-9);

    Input::click(*view->reactionBox());
    EXPECT_TRUE(chart->series()[2].visible);
}

TEST_F(HistoryViewTest, FiltersNarrowTableAndChartTogether)
{
    showPatient(2);
    view->setPeriod(HistoryPeriod::last30Days);
    EXPECT_EQ(view->table()->rowCount(), 20); // trainings 40 to 59 lie in the last 30 days
    view->setKind(TrainingKind::sentences);
    EXPECT_EQ(view->table()->rowCount(), 5); // 42, 46, 50, 54, 58
    EXPECT_EQ(view->chart()->series()[0].points.size(), 5u);
    view->setPeriod(HistoryPeriod::all);
    // The kind chosen above stays in force when the period changes: of 60 trainings those with i %
    // 4 == 2 remain, from 2 to 58, which makes 15.
    EXPECT_EQ(view->table()->rowCount(), 15);

    std::unique_ptr<Store> store = Store::open(database());
    // front() is training 59, and 59 % 4 == 3 is level mode. The view still filters for sentences,
    // so new trainings must not reset the filters for the count below to be 0.
    view->setTrainings({ store->trainings(ids[2]).front() }, HistoryFixture::startOf(2, 59));
    EXPECT_EQ(view->table()->rowCount(), 0); // the newest is no sentence training
    EXPECT_FALSE(view->chart()->hasEnoughPoints());
}

// With a single training the chart shows why it draws nothing, centred in the chart and
// wrapped where the chart is narrower than the sentence; no letter touches or leaves it.
TEST_F(HistoryViewTest, TheHintOfTooFewTrainingsIsCentredAndWrappedInTheChart)
{
    std::unique_ptr<Store> store = Store::open(database());
    view->setTrainings({ store->trainings(ids[0]).back() }, HistoryFixture::startOf(0, 59));
    const TChart* chart = view->chart();
    ASSERT_FALSE(chart->hasEnoughPoints());
    // Measured in the view's own font, so the limits below follow the font instead of fixed pixel
    // counts.
    const int lineHeight = FontEngine::instance().measure(view->font(), "Ag").height;
    struct Case {
        int width;
        bool wrapped;
    };
    for (Case c : { Case { 1024, false }, Case { 800, true }, Case { 640, true } }) {
        view->setBounds(0, 0, c.width, 300);
        ASSERT_TRUE(view->chartHint()->isVisible());
        PixelBuffer frame = Renderer::render(form);
        // The box of the hint's ink: every pixel of the empty chart that is not its white.
        const TRect r = chart->boundsRect();
        // The box starts inside out and grows with each inked pixel. Without ink left stays at
        // r.right and right at r.left, which the ASSERT_LT below catches. Right and bottom lie one
        // past the last inked pixel, like the edges of the rectangle.
        int left = r.right, right = r.left, top = r.bottom, bottom = r.top;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (frame.colorAt(x, y) != clWindow) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        ASSERT_LT(left, right) << c.width << ": no hint drawn";
        EXPECT_GE(left - r.left, 8) << c.width;
        EXPECT_NEAR(left - r.left, r.right - right, 2) << c.width << ": centred across";
        // The ink does not fill its line evenly above and below, hence a wider tolerance than
        // across: half a line and one pixel.
        EXPECT_NEAR(top - r.top, r.bottom - bottom, lineHeight / 2 + 1) << c.width << ": centred down";
        // One line of ink stays below one and a half line heights and two lines exceed it. With a
        // line height of 18 the limit is 27 pixels.
        EXPECT_EQ(bottom - top > lineHeight * 3 / 2, c.wrapped) << c.width;
    }
    showPatient(0);
    EXPECT_FALSE(view->chartHint()->isVisible()) << "a chart with its points shows no hint";
}

TEST_F(HistoryViewTest, EnterOrADoubleClickOpensTheTrainingOfTheRow)
{
    showPatient(0);
    std::vector<std::string> opened;
    view->onOpenTraining = [&](const TrainingRecord& r) { opened.push_back(r.startedAt); };
    Input::focus(*view->table());
    // The first Down selects row 0 and the second row 1, so Enter opens training 59 - 1 = 58.
    Input::pressKey(vk::Down);
    Input::pressKey(vk::Down);
    Input::pressKey(vk::Return);
    TRect row = view->table()->rowRect(4);
    // rowRect is in the table's coordinates while the click is given in the form's. Row 4 holds
    // training 59 - 4 = 55.
    TPoint at = view->table()->clientToForm({ row.left + 40, (row.top + row.bottom) / 2 });
    Input::doubleClickAt(form, at.x, at.y);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], isoFromDateTime(HistoryFixture::startOf(0, 58)));
    EXPECT_EQ(opened[1], isoFromDateTime(HistoryFixture::startOf(0, 55)));
}

TEST_F(HistoryViewTest, TheGalleryRendersAPatientsPageFromTheDatabase)
{
    std::string gallery = std::string(TAVIK_BIN_FOLDER) + "/tavik-gallery";
    for (const char* size : { "1024x768", "1920x1080" }) {
        std::string png = std::string(TAVIK_BUILD_FOLDER) + "/gallery-history-" + size + ".png";
        // A picture left by an earlier run would satisfy the size check below. With it gone,
        // file_size throws and the test fails if the program writes nothing.
        std::filesystem::remove(png);
        CommandResult r = runCommand({ gallery, "--page", "history", "--db", database(), "--patient",
            HistoryFixture::name(1), "--size", size, "--png", png });
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_GT(std::filesystem::file_size(png), 10000u) << size;
    }
    // A name that is not in the database must end in status 1 with the reason on the error stream,
    // not in an empty page.
    CommandResult unknown = runCommand(
        { gallery, "--page", "history", "--db", database(), "--patient", "Nikt", "--png", folder->file("x.png") });
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("no patient"), std::string::npos) << unknown.err;
}

} // namespace
