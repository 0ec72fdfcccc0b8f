/*
 * Builds control bars of several sizes through makeBar, arranges them in the layouts 0 to 14 and
 * compares places, fonts, colours and captions with expected numbers. Each test calls Arrange
 * before it reads the bar's item pointers, because that call decides which items exist: a speaker
 * or clock that was not asked for is expected to be null. Caption sizes are checked by measuring
 * the text again on a separate canvas, at the chosen size and one size below. The tests of the
 * info labels also choose an info mode before Arrange.
 */
#include "tests/controlbar/BarFixture.h"

#include "controlbar/BarItems.h"
#include "controlbar/CClock.h"
#include "controlbar/ControlButton.h"

#include <vector>

namespace {

// The font is copied to a temporary canvas, so trying out a size leaves the button's own canvas
// font as it was.
TPoint extentAt(const TFont& font, int size, const std::string& text)
{
    TCanvas c;
    c.font() = font;
    c.font().setSize(size);
    return c.textExtent(text);
}

// The caption size reached a limit, and one size less stayed below both.
void expectFitted(const ControlButton& b, int widthLimit, int heightLimit)
{
    // The cast only lets a const button hand out its canvas; nothing is changed through it.
    const TFont& font = const_cast<ControlButton&>(b).canvas().font();
    // The limits apply to the caption with a full stop added, so the measured text is a little
    // wider than the one shown.
    std::string text = b.caption() + ".";
    TPoint at = extentAt(font, font.size(), text), below = extentAt(font, font.size() - 1, text);
    // Growth stops at the first size that reaches either limit, so one of them is enough. With
    // limits of 128 and 40, a text of 90 x 41 passes because of its height.
    EXPECT_TRUE(at.x >= widthLimit || at.y >= heightLimit) << b.name() << " size " << font.size();
    EXPECT_TRUE(below.x < widthLimit && below.y < heightLimit) << b.name() << " size " << font.size();
}

// percent goes to Arrange, width and height are those of the bar, and the two limits are what the
// caption is measured against. The limits are smaller than the button: 128 x 40 for a button of
// 146 x 84.
struct LayoutTwoCase {
    int percent, width, height;
    bool sideItems;
    TRect dalej;
    int widthLimit, heightLimit;
};

class LayoutTwo : public BarFixture, public ::testing::WithParamInterface<LayoutTwoCase> { };

TEST_P(LayoutTwo, WorkedExamples)
{
    const LayoutTwoCase& e = GetParam();
    ControlPanel& b = makeBar(e.width, e.height);
    b.Arrange(
        2, e.percent, { .speaker = e.sideItems, .clock = e.sideItems, .boldFeedback = true, .boldButtons = true });
    ASSERT_NE(b.PDalej, nullptr);
    EXPECT_EQ(b.PDalej->boundsRect(), e.dalej);
    EXPECT_EQ(b.PDalej->caption(), "DALEJ");
    EXPECT_TRUE(b.PDalej->canvas().font().isBold());
    expectFitted(*b.PDalej, e.widthLimit, e.heightLimit);
    if (e.sideItems) {
        ASSERT_NE(b.clock, nullptr);
        ASSERT_NE(b.speakerImage, nullptr);
        // Bounds takes left, top, width and height. The speaker ends at 807 + 85 = 892, before the
        // clock starts at 923, and both lie to the right of the button, which ends at 439 + 146 =
        // 585.
        EXPECT_EQ(b.clock->boundsRect(), Bounds(923, 5, 85, 85));
        EXPECT_EQ(b.speakerImage->boundsRect(), Bounds(807, 5, 85, 85));
        EXPECT_TRUE(b.speakerImage->stretch());
        EXPECT_EQ(b.speakerImage->picture().width(), 4); // read from the bar's archive
    } else {
        EXPECT_EQ(b.clock, nullptr);
        EXPECT_EQ(b.speakerImage, nullptr);
    }
}

// Both buttons are centred on their bar: (1024 - 146) / 2 = 439 and (800 - 114) / 2 = 343. The
// test body holds the places of the side items as constants for the first example, so another
// example with sideItems set would need those numbers moved into the case.
INSTANTIATE_TEST_SUITE_P(Examples, LayoutTwo,
    ::testing::Values(LayoutTwoCase { 50, 1024, 96, true, Bounds(439, 6, 146, 84), 128, 40 },
        LayoutTwoCase { 30, 800, 75, false, Bounds(343, 4, 114, 67), 100, 31 }));

TEST_F(BarFixture, LayoutTwoWithOnlyTheClockAndTheSinglePrecisionMargin)
{
    // P 40 on 1024 x 100: c 409, L 615, R 1011, T 5 (not 6: the margin is just below 0.06),
    // B 94, s = min((396 - 2 m c) / 2, 89) = 89.
    ControlPanel& b = makeBar(1024, 100);
    b.Arrange(2, 40, { .clock = true, .boldFeedback = true, .boldButtons = true });
    ASSERT_NE(b.clock, nullptr);
    // The height is what limits the square here: it fills the bar from T 5 to B 94, and its right
    // edge is R, 922 + 89 = 1011.
    EXPECT_EQ(b.clock->boundsRect(), Bounds(922, 5, 89, 89));
    EXPECT_EQ(b.speakerImage, nullptr);
}

TEST_F(BarFixture, PressingAButtonOfTheCentredLayoutsColoursIt)
{
    ControlPanel& b = makeBar(1024, 96);
    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    // The mouse events are sent to the window, so the button's centre has to be converted from the
    // button's own coordinates first.
    TPoint centre = b.PDalej->clientToForm({ b.PDalej->width() / 2, b.PDalej->height() / 2 });
    Input::mouseDown(window, centre.x, centre.y);
    // Yellow lasts only while the mouse button is held; the release at the same point must bring
    // white back.
    EXPECT_EQ(b.PDalej->color(), clYellow);
    Input::mouseUp(window, centre.x, centre.y);
    EXPECT_EQ(b.PDalej->color(), clWhite);
}

// The names are expected in the order children() gives them, not sorted: layout 4 has PMinalCzas
// before PDalej, layout 14 the other way round.
struct LayoutButtons {
    int layout;
    std::vector<std::string> withSpeaker;
    std::vector<std::string> withoutSpeaker;
};

class EveryLayout : public BarFixture, public ::testing::WithParamInterface<LayoutButtons> { };

// Keeps the order of the children and passes over those that are not a ControlButton, so the info
// panel and the side items do not disturb the comparison.
std::vector<std::string> buttonNames(const ControlPanel& b)
{
    std::vector<std::string> names;
    for (TControl* child : b.children())
        if (dynamic_cast<ControlButton*>(child))
            names.push_back(child->name());
    return names;
}

// Every layout makes its own buttons, and the captions of every one of them are sized to be
// read and stay inside their button (the grid layouts fit them to their narrowest button).
TEST_P(EveryLayout, BuildsItsButtonsWithReadableCaptions)
{
    const LayoutButtons& e = GetParam();
    // Both settings are tried because the speaker brings a further button, PNext, into layouts 8,
    // 9, 12 and 13. The other layouts must have the same buttons either way.
    for (bool speaker : { true, false }) {
        ControlPanel& b = makeBar(1024, 96);
        b.Arrange(e.layout, 50, { .speaker = speaker, .clock = true, .boldFeedback = true });
        EXPECT_EQ(buttonNames(b), speaker ? e.withSpeaker : e.withoutSpeaker) << "speaker " << speaker;
        EXPECT_EQ(b.speakerImage != nullptr, speaker);
        ASSERT_NE(b.clock, nullptr);
        for (TControl* child : b.children())
            if (auto* button = dynamic_cast<ControlButton*>(child)) {
                // The lower bound of 5 keeps a caption from passing the width check merely by
                // shrinking until nobody can read it. Both checks use the canvas font, which is
                // the one the fitting changes.
                EXPECT_GE(button->canvas().font().size(), 5) << button->name();
                EXPECT_LE(button->canvas().textWidth(button->caption()), button->width()) << button->name();
                EXPECT_GT(button->height(), 0) << button->name();
            }
        ASSERT_NE(b.PanelInfo, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout,
    ::testing::Values(LayoutButtons { 0, { "PTak", "PNie", "PGotowe" }, { "PTak", "PNie", "PGotowe" } },
        LayoutButtons { 1, { "PTak", "PNie", "PGotowe" }, { "PTak", "PNie", "PGotowe" } },
        LayoutButtons { 2, { "PDalej" }, { "PDalej" } }, LayoutButtons { 3, { "PDalej" }, { "PDalej" } },
        LayoutButtons { 4, { "PMinalCzas", "PDalej" }, { "PMinalCzas", "PDalej" } },
        LayoutButtons { 5, { "PDobrze", "PZle", "PMinalCzas" }, { "PDobrze", "PZle", "PMinalCzas" } },
        LayoutButtons { 6, { "PDobrze", "PZle", "PMinalCzas" }, { "PDobrze", "PZle", "PMinalCzas" } },
        LayoutButtons { 7, { "PMinalCzas", "PDobrze", "PZle" }, { "PMinalCzas", "PDobrze", "PZle" } },
        LayoutButtons { 8, { "PMinalCzas", "PDobrze", "PZle", "PNext" }, { "PMinalCzas", "PDobrze", "PZle" } },
        LayoutButtons { 9, { "PDalej", "PNext" }, { "PDalej" } },
        LayoutButtons { 10, { "PGotowe", "PTak", "PNie" }, { "PGotowe", "PTak", "PNie" } },
        LayoutButtons { 11, { "PMinalCzas", "PDobrze", "PZle" }, { "PMinalCzas", "PDobrze", "PZle" } },
        LayoutButtons { 12, { "PDalej", "PNext" }, { "PDalej" } },
        LayoutButtons { 13, { "PMinalCzas", "PDobrze", "PZle", "PNext" }, { "PMinalCzas", "PDobrze", "PZle" } },
        LayoutButtons { 14, { "PDalej", "PMinalCzas" }, { "PDalej", "PMinalCzas" } }));

TEST_F(BarFixture, TopPlacementCentresTheSideItemsOverTheTopButtons)
{
    ControlPanel& b = makeBar(1024, 96);
    b.Arrange(1, 50, { .speaker = true, .clock = true });
    // Widths are halved as whole numbers, so centres that agree can come out a pixel apart; the
    // checks below allow for that.
    auto centre = [](const TControl& c) { return c.left() + c.width() / 2; };
    EXPECT_NEAR(centre(*b.speakerImage), centre(*b.PTak), 1);
    EXPECT_NEAR(centre(*b.clock), centre(*b.PNie), 1);
    EXPECT_LE(b.clock->top() + b.clock->height(), b.PTak->top());
    EXPECT_EQ(b.PGotowe->top() + b.PGotowe->height(), 90); // B
}

TEST_F(BarFixture, FitButtonFontsKeepsTheSizeThatReachedALimit)
{
    ControlPanel& b = makeBar(1024, 96);
    b.Arrange(2, 30, {});
    ControlButton& dalej = *b.PDalej;
    int heightAt2 = extentAt(dalej.canvas().font(), 2, "DALEJ.").y;
    // If sizes 1 and 2 had the same height, the limit would already be reached at size 1 and the
    // expected 2 would be wrong.
    ASSERT_LT(extentAt(dalej.canvas().font(), 1, "DALEJ.").y, heightAt2);
    // A width of 10000 is far beyond this text at such sizes, so the height alone decides. The
    // size that reaches the limit is kept, without a step back to 1, and the null entry in the
    // list has to be passed over.
    FitButtonFonts(b, { &dalej, nullptr }, 10000, heightAt2);
    EXPECT_EQ(dalej.canvas().font().size(), 2);
    EXPECT_EQ(dalej.font().size(), 1); // only the canvas font grows
}

struct PanelWidth {
    int barWidth, panelWidth;
};

class InfoPanelWidth : public BarFixture, public ::testing::WithParamInterface<PanelWidth> { };

TEST_P(InfoPanelWidth, NarrowerOnWiderBars)
{
    ControlPanel& b = makeBar(GetParam().barWidth, 96);
    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    ASSERT_NE(b.PanelInfo, nullptr);
    // The panel keeps 8 pixels free above and below: 96 - 2 * 8 = 80.
    EXPECT_EQ(b.PanelInfo->boundsRect(), Bounds(8, 8, GetParam().panelWidth, 80));
    EXPECT_EQ(b.PanelInfo->name(), "PanelInfo");
}

// The widths equal 800 / 5, 1024 / 6, 1280 / 7, 1281 / 8 and 1920 / 8, rounded down. The pair 1280
// and 1281 pins a step between two divisors: one more pixel of bar makes the panel 22 pixels
// narrower.
INSTANTIATE_TEST_SUITE_P(Widths, InfoPanelWidth,
    ::testing::Values(PanelWidth { 800, 160 }, PanelWidth { 1024, 170 }, PanelWidth { 1280, 182 },
        PanelWidth { 1281, 160 }, PanelWidth { 1920, 240 }));

struct InfoRows {
    int windowHeight;
    int secondRowTop; // from the bar's client height CH and the panel's height PH
    bool bold;
};

class InfoLines : public BarFixture, public ::testing::WithParamInterface<InfoRows> { };

TEST_P(InfoLines, RowsAndFontFollowTheWindowHeight)
{
    const InfoRows& e = GetParam();
    // The bar gets an eighth of the window height, so 600, 768 and 1080 give bars of 75, 96 and
    // 135.
    ControlPanel& b = makeBar(1024, e.windowHeight / 8, e.windowHeight);
    b.SetInfoMode(2);
    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    ASSERT_NE(b.LabelTimeExpired, nullptr);
    // The caption and the value of a line must share one top, for example 3 + 12 = 15 in a window
    // 768 high.
    EXPECT_EQ(b.LabelCzasMiniony->top(), e.secondRowTop);
    EXPECT_EQ(b.LabelTimeExpired->top(), e.secondRowTop);
    EXPECT_EQ(b.LabelCzasMiniony->font().isBold(), e.bold);
    // The font check: a row fits a sixth of the panel (or the size went down to nothing).
    int size = b.LabelNazwa->font().size();
    EXPECT_TRUE(b.LabelNazwa->height() <= b.PanelInfo->height() / 6 || size <= 1) << size;
    EXPECT_EQ(b.LabelLevelNumber->font().size(), 4 * size);
    // No label of this name may be left among the bar's children once Arrange is done.
    EXPECT_EQ(b.findChild("LabelTestCzcionki"), nullptr);
}

// Z 600: CH 75, PH 59 -> 75/64 + (59/7 + 1); Z 768: CH 96, PH 80 -> 96/32 + (80/7 + 1);
// Z 1080: CH 135, PH 119 -> 135/16 + 119/7.
INSTANTIATE_TEST_SUITE_P(WindowHeights, InfoLines,
    ::testing::Values(
        InfoRows { 600, 1 + 9, false }, InfoRows { 768, 3 + 12, false }, InfoRows { 1080, 8 + 17, true }));

TEST_F(BarFixture, InfoValueLabelsStartAndColourByLine)
{
    ControlPanel& b = makeBar(1920, 135, 1080);
    b.SetInfoMode(2);
    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    struct Value {
        TLabel* label;
        int left;
        TColor color;
    };
    for (const Value& v : { Value { b.LabelModuleName, 60, clBlue }, Value { b.LabelTimeExpired, 100, clBlue },
             Value { b.LabelTimeLeft, 100, clBlue }, Value { b.LabelLevel, 136, clBlue },
             Value { b.LabelCorrect, 136, clGreen }, Value { b.LabelFailed, 136, clRed } }) {
        ASSERT_NE(v.label, nullptr);
        EXPECT_EQ(v.label->left(), v.left) << v.label->name();
        // Each value runs to 2 pixels before the panel's right edge, wherever it starts. The panel
        // is 240 wide on this bar, so a start at 60 leaves 178 and a start at 136 leaves 102.
        EXPECT_EQ(v.label->width(), b.PanelInfo->width() - v.left - 2) << v.label->name();
        EXPECT_EQ(v.label->font().color(), v.color) << v.label->name();
        EXPECT_FALSE(v.label->autoSize());
    }
    EXPECT_EQ(b.LabelNazwa->left(), 8);
    // Captions are held in Windows-1250, where the byte B3 is the letter ł.
    EXPECT_EQ(b.LabelNazwa->caption(), "Modu\xB3:");
    TLabel& number = *b.LabelLevelNumber;
    // The level number spans the panel with 4 pixels free on either side, 232 of 240, and is
    // centred by height. The two halves are rounded down separately, so the expression must keep
    // this form.
    EXPECT_EQ(number.boundsRect(),
        Bounds(4, b.PanelInfo->height() / 2 - number.height() / 2, b.PanelInfo->width() - 8, number.height()));
    EXPECT_EQ(number.alignment(), TAlignment::taCenter);
}

// On narrow bars (640 x 480: a panel of 128 pixels) every value still fits inside the panel,
// right of its caption, wide enough for the widest value its line shows.
TEST_F(BarFixture, InfoValuesStayInsideANarrowPanel)
{
    for (int width : { 640, 690, 800 }) {
        SCOPED_TRACE(width);
        ControlPanel& b = makeBar(width, 480 / 8, 480);
        b.SetInfoMode(2);
        b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
        struct Value {
            TLabel* caption;
            TLabel* value;
            const char* sample;
        };
        for (const Value& v : { Value { b.LabelCzasMiniony, b.LabelTimeExpired, "00:00:00" },
                 Value { b.LabelCzasPozostaly, b.LabelTimeLeft, "00:00:00" },
                 Value { b.LabelPoziomTrudn, b.LabelLevel, "00" }, Value { b.LabelPoprawne, b.LabelCorrect, "000" },
                 Value { b.LabelBledne, b.LabelFailed, "000" } }) {
            ASSERT_NE(v.value, nullptr);
            // textWidth measures with the canvas font, which is separate from the label's font.
            // Without this copy the sample could be measured in a different size than the label's.
            v.value->canvas().font() = v.value->font();
            EXPECT_GE(v.value->left(), v.caption->left() + v.caption->width()) << v.value->name();
            // On the panel of 128 pixels a value may reach 126 at most.
            EXPECT_LE(v.value->left() + v.value->width(), b.PanelInfo->width() - 2) << v.value->name();
            EXPECT_GE(v.value->width(), v.value->canvas().textWidth(v.sample)) << v.value->name();
        }
    }
}

} // namespace
