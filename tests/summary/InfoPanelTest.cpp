/*
 * Builds summary panels without a real display and reads back their captions, fonts and positions.
 * The fixture puts a headless backend and a screen of its own in place before a test builds its
 * panel, because the panel takes its place from the screen's size. Most tests then pass a results
 * record and the allowed time to ShowSummary and compare the labels with values worked out by hand
 * or by the same formatting functions. The last test needs no fixture, as formatPercent is given
 * its separators directly.
 */
#include "summary/InfoPanel.h"

#include "engine/TRN_RESULTS.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "widgets/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

class InfoPanelTest : public ::testing::Test {
protected:
    InfoPanelTest()
        : m_scope(headless)
        , m_previousScreen(installScreen(&screen))
    {
        screen.setSize(1024, 768);
    }
    // Runs before the members are destroyed, so the installed screen never points to one that is
    // gone.
    ~InfoPanelTest() override { installScreen(m_previousScreen); }

    // Only the three counts vary; the rest is fixed so that tests can name the expected captions.
    // Dates and times are in days, which is why a date and a time can simply be added. Total is
    // left unset.
    static TRN_RESULTS answers(int correct, int incorrect, int late)
    {
        TRN_RESULTS r;
        r.startTime = encodeDate(2026, 3, 14) + encodeTime(10, 20, 30);
        r.workTime = encodeTime(0, 12, 5);
        r.LevelStart = 3;
        r.LevelStop = 5;
        r.Correct = correct;
        r.Incorrect = incorrect;
        r.TimeExp = late;
        r.RepetUsed = 7;
        r.CorrectionUsed = 2;
        return r;
    }

    // These two must stay above m_scope and m_previousScreen: members are built in the order they
    // are declared, and the initialisers of those two use a finished backend and screen.
    HeadlessBackend headless;
    TScreen screen;

private:
    BackendScope m_scope;
    TScreen* m_previousScreen;
};

TEST_F(InfoPanelTest, FixedSizeCentredNearTheBottomOfTheScreen)
{
    struct Case {
        int width, height, left, top;
    };
    // The left edge is half the free width, cut to a whole number: (1024 - 457) / 2 = 283.5 gives
    // 283. The gap below the panel grows with the screen: 78, 100 and 141 pixels, about 13 % of
    // the height.
    for (Case c : { Case { 1024, 768, 283, 438 }, Case { 1920, 1080, 731, 709 }, Case { 800, 600, 171, 292 } }) {
        screen.setSize(c.width, c.height);
        // A new panel for each size, built after the screen has changed.
        InfoPanel panel;
        EXPECT_EQ(panel.boundsRect(), Bounds(c.left, c.top, 457, 230)) << c.width << "x" << c.height;
    }
}

TEST_F(InfoPanelTest, ValuesAreBoldPlaceholdersInTheirGroups)
{
    InfoPanel panel;
    for (TLabel* value : { panel.LZatrzymanie, panel.LCzasDoKonca, panel.LPoziomAktualny, panel.LOpoznioneProcent }) {
        EXPECT_EQ(value->caption(), "Data");
        EXPECT_TRUE(value->font().isBold());
        EXPECT_EQ(value->font().name(), "MS Sans Serif");
        EXPECT_EQ(value->font().height(), -11);
    }
    EXPECT_EQ(panel.LPoziomPoczatkowy->parent(), panel.GBPoziom);
    EXPECT_EQ(panel.LPoprawek->parent(), panel.GBOdpowiedzi);
    EXPECT_EQ(panel.LPrezentacji->parent(), &panel);
    EXPECT_EQ(panel.LOpoznione->left(), 88);
    EXPECT_EQ(panel.LOpoznione->top(), 48);
    EXPECT_EQ(panel.GBOdpowiedzi->boundsRect(), Bounds(232, 88, 205, 105));
}

TEST_F(InfoPanelTest, ShowSummaryFillsCountsTimesAndLevels)
{
    InfoPanel panel;
    // Hidden first, so that being visible below is the work of ShowSummary.
    panel.hide();
    TRN_RESULTS r = answers(2, 1, 0);
    panel.ShowSummary(r, encodeTime(0, 30, 0));
    EXPECT_TRUE(panel.isVisible());
    // The formatted text is UTF-8 and captions are in Windows-1250, so the expected text is
    // converted before the comparison.
    EXPECT_EQ(panel.LZatrzymanie->caption(),
        cp1250::fromUtf8(formatShortDate(r.startTime) + " " + formatLongTime(r.startTime)));
    EXPECT_EQ(panel.LCzasTreningu->caption(), formatLongTime(encodeTime(0, 12, 5)));
    // 30:00 allowed less 12:05 worked leaves 17:55.
    EXPECT_EQ(panel.LCzasDoKonca->caption(), formatLongTime(encodeTime(0, 17, 55)));
    EXPECT_EQ(panel.LPoziomPoczatkowy->caption(), "3");
    EXPECT_EQ(panel.LPoziomAktualny->caption(), "5");
    EXPECT_EQ(panel.LPrawidlowe->caption(), "2");
    EXPECT_EQ(panel.LBledne->caption(), "1");
    EXPECT_EQ(panel.LOpoznione->caption(), "0");
    EXPECT_EQ(panel.LPoprawek->caption(), "2");
    EXPECT_EQ(panel.LPrezentacji->caption(), "7");
    // A value longer than the placeholder widens its label to the right.
    EXPECT_EQ(panel.LZatrzymanie->left(), 128);
    EXPECT_GT(panel.LZatrzymanie->width(), panel.LPoprawek->width());
}

TEST_F(InfoPanelTest, TimeLeftIsNeverBelowZero)
{
    InfoPanel panel;
    TRN_RESULTS r = answers(1, 0, 0);
    // Twenty seconds more than the hour allowed, so the plain difference would be negative.
    r.workTime = encodeTime(1, 0, 20);
    panel.ShowSummary(r, encodeTime(1, 0, 0));
    EXPECT_EQ(panel.LCzasDoKonca->caption(), formatLongTime(0));
}

// Each percentage is the integer quotient of its count, separately truncated.
TEST_F(InfoPanelTest, PercentagesAreTruncatedEachOnItsOwn)
{
    struct Case {
        int correct, incorrect, late;
        const char *correctText, *incorrectText, *lateText;
    };
    // The whole is the sum of the three counts. With 1, 5 and 1 it is 7, so 100 / 7 gives 14 and
    // 500 / 7 gives 71; the three add up to 99 and are not corrected to 100. With no answers the
    // result is 0 and nothing is divided by zero.
    for (Case c : { Case { 0, 0, 0, "0.00", "0.00", "0.00" }, Case { 1, 1, 1, "33.00", "33.00", "33.00" },
             Case { 2, 1, 0, "66.00", "33.00", "0.00" }, Case { 5, 0, 0, "100.00", "0.00", "0.00" },
             Case { 1, 5, 1, "14.00", "71.00", "14.00" } }) {
        InfoPanel panel;
        panel.ShowSummary(answers(c.correct, c.incorrect, c.late), encodeTime(0, 30, 0));
        EXPECT_EQ(panel.LPrawidloweProcent->caption(), c.correctText);
        EXPECT_EQ(panel.LBledneProcent->caption(), c.incorrectText);
        EXPECT_EQ(panel.LOpoznioneProcent->caption(), c.lateText);
    }
}

TEST(InfoPanelFormat, PercentWithTheLocaleSeparators)
{
    EXPECT_EQ(InfoPanel::formatPercent(66, ",", "\xa0"), "66,00");
    EXPECT_EQ(InfoPanel::formatPercent(0, ",", "\xa0"), "0,00");
    // The expected text is in pieces because a hex escape takes in every hex digit that follows:
    // in one piece, the digits 234 would become part of the separator's code.
    EXPECT_EQ(InfoPanel::formatPercent(1234567, ",", "\xa0"),
        "1\xa0"
        "234\xa0"
        "567,00");
    EXPECT_EQ(InfoPanel::formatPercent(100, ".", ""), "100.00");
}

} // namespace
