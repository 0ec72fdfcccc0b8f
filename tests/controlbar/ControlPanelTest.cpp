/*
 * Tests the control bar as the exercise window uses it, and the painting of its buttons. Arrange
 * builds the items of a layout; feedback then hides them behind one centred label, and
 * RestoreItems removes that label and shows the items again, except those marked hidden. Items are
 * reached through the bar's public pointers, which are null when the arrangement has no such item.
 * The info mode is read when the bar is arranged, so tests set it first, while ApplyInfoMode acts
 * on the labels already there.
 */
#include "tests/controlbar/BarFixture.h"

#include "controlbar/CClock.h"
#include "controlbar/ControlButton.h"

#include <vector>

namespace {

class ControlBar : public BarFixture {
protected:
    // The bar as the exercise window sets it up: layout 2 with the speaker and the clock.
    ControlPanel& windowBar()
    {
        ControlPanel& b = makeBar(1024, 96);
        b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
        return b;
    }

    // Looks at direct children only. The info labels are not among them, so what the tests count
    // here is the feedback label.
    std::vector<TLabel*> labels() const
    {
        std::vector<TLabel*> found;
        for (TControl* child : bar->children())
            if (auto* l = dynamic_cast<TLabel*>(child))
                found.push_back(l);
        return found;
    }
};

TEST_F(ControlBar, ArrangeTakesAtLeastTenPercentAndUnknownLayoutsLeaveTheBarEmpty)
{
    ControlPanel& b = windowBar();
    b.Arrange(2, 3, {});
    EXPECT_EQ(b.rightPercent, 10);
    // The bar still holds the items of layout 2 here, so this also checks that an unknown layout
    // removes the old items and clears the pointers to them.
    b.Arrange(15, 50, { .speaker = true, .clock = true });
    EXPECT_TRUE(b.children().empty());
    EXPECT_EQ(b.PDalej, nullptr);
    EXPECT_EQ(b.PanelInfo, nullptr);
    b.Arrange(-1, 50, { .speaker = true, .clock = true });
    EXPECT_TRUE(b.children().empty());
}

struct FeedbackCase {
    FeedbackKind kind;
    const char* text;
    TColor color;
};

class Feedback : public ControlBar, public ::testing::WithParamInterface<FeedbackCase> { };

TEST_P(Feedback, OneTextSizedToTheBarInPlaceOfTheItems)
{
    ControlPanel& b = windowBar();
    b.ShowFeedback(GetParam().kind);
    ASSERT_NE(b.feedbackLabel, nullptr);
    TLabel& l = *b.feedbackLabel;
    EXPECT_EQ(l.caption(), GetParam().text);
    EXPECT_EQ(l.font().color(), GetParam().color);
    EXPECT_TRUE(l.isVisible());
    EXPECT_TRUE(l.font().isBold());
    // The other items stay children of the bar and are only hidden, which is what lets
    // RestoreItems bring them back.
    for (TControl* child : b.children())
        EXPECT_EQ(child->isVisible(), child == &l);
    EXPECT_EQ(l.left(), (1024 - l.width()) / 2);
    EXPECT_EQ(l.top(), (96 - l.height()) / 2);

    // The size is the last at which "PROSZĘ POPRAWIĆ" stays below both limits.
    int maxWidth = int(1024 - 7 * double(0.06f) * 1024), maxHeight = int(96 - 7 * double(0.06f) * 96);
    // For this bar the limits are cut to 593 by 55. The probe measures the same text whichever
    // kind is shown, so all kinds share one font size.
    TLabel probe(nullptr);
    probe.font() = l.font();
    probe.setCaption("PROSZ\xCA POPRAWI\xC6");
    EXPECT_TRUE(probe.width() < maxWidth && probe.height() < maxHeight);
    // One size larger must break at least one limit, which shows that a smaller size than
    // necessary was not chosen.
    probe.font().setSize(l.font().size() + 1);
    EXPECT_FALSE(probe.width() < maxWidth && probe.height() < maxHeight);
}

// A hex escape swallows every hex digit after it, so a text with a letter from A to F right after
// an escape needs its literal split there.
INSTANTIATE_TEST_SUITE_P(Kinds, Feedback,
    ::testing::Values(FeedbackCase { FeedbackKind::Right, "DOBRZE", clGreen },
        FeedbackCase { FeedbackKind::Wrong, "\x8FLE", clRed },
        FeedbackCase { FeedbackKind::TimeOver, "MIN\xA5\xA3 CZAS", clBlack },
        FeedbackCase { FeedbackKind::PleaseCorrect, "PROSZ\xCA POPRAWI\xC6", clBlack },
        FeedbackCase { FeedbackKind::CorrectShown, "PRAWID\xA3OWE WYKONANIE", clBlack }));

TEST_F(ControlBar, FeedbackTwiceLeavesOneLabelAndBlankHidesEverything)
{
    ControlPanel& b = windowBar();
    b.ShowFeedback(FeedbackKind::Right);
    // The second call replaces the label of the first; otherwise two texts would lie over each
    // other.
    b.ShowFeedback(FeedbackKind::Wrong);
    EXPECT_EQ(labels().size(), 1u);
    // Blank also makes a label but leaves it invisible, so the count stays at one while nothing
    // shows.
    b.ShowFeedback(FeedbackKind::Blank);
    ASSERT_EQ(labels().size(), 1u);
    for (TControl* child : b.children())
        EXPECT_FALSE(child->isVisible());
    b.RemoveFeedback();
    EXPECT_EQ(b.feedbackLabel, nullptr);
    EXPECT_TRUE(labels().empty());
}

TEST_F(ControlBar, RestoreKeepsMarkedItemsHiddenUnlessAllAreAsked)
{
    ControlPanel& b = windowBar();
    // Hiding an item also marks it, and the mark outlasts the feedback that hides everything.
    b.HideSpeaker();
    b.HideClock();
    b.ShowFeedback(FeedbackKind::Blank);
    b.RestoreItems(BarItems::Unmarked);
    EXPECT_EQ(b.feedbackLabel, nullptr);
    EXPECT_FALSE(b.speakerImage->isVisible());
    EXPECT_FALSE(b.clock->isVisible());
    EXPECT_TRUE(b.PDalej->isVisible());
    EXPECT_TRUE(b.PanelInfo->isVisible());

    b.ShowFeedback(FeedbackKind::TimeOver);
    // All shows the marked items too and drops their marks, so the later Unmarked restore brings
    // back everything.
    b.RestoreItems(BarItems::All);
    EXPECT_TRUE(b.speakerImage->isVisible());
    EXPECT_TRUE(b.clock->isVisible());
    b.ShowFeedback(FeedbackKind::Blank);
    b.RestoreItems(BarItems::Unmarked); // the marks were cleared
    EXPECT_TRUE(b.speakerImage->isVisible());
    EXPECT_TRUE(b.clock->isVisible());

    b.HideClock();
    // ShowClock takes back the mark set by HideClock, so the clock returns with the unmarked
    // items.
    b.ShowClock();
    b.ShowFeedback(FeedbackKind::Blank);
    b.RestoreItems(BarItems::Unmarked);
    EXPECT_TRUE(b.clock->isVisible());
}

TEST_F(ControlBar, BindClickReachesTheItemOfTheSlotOnly)
{
    ControlPanel& b = makeBar(1024, 96);
    b.Arrange(2, 40, { .clock = true, .boldFeedback = true, .boldButtons = true });
    std::vector<std::string> clicked;
    // None of these slots may answer a click on PDalej. Slot 3 belongs to the speaker, which this
    // arrangement lacks, so binding it must simply do nothing.
    for (int slot : { -1, 0, 3, 5, 8, 9 })
        b.BindClick(slot, [&](TObject*) { clicked.push_back("wrong"); });
    b.BindClick(4, [&](TObject* sender) { clicked.push_back(as<TComponent>(sender)->name()); });
    ASSERT_TRUE(Input::click(*b.PDalej));
    EXPECT_EQ(clicked, std::vector<std::string> { "PDalej" });

    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    bool speakerClicked = false;
    // Bound after the second Arrange, because the speaker does not exist before it.
    b.BindClick(3, [&](TObject*) { speakerClicked = true; });
    ASSERT_TRUE(Input::click(*b.speakerImage));
    EXPECT_TRUE(speakerClicked);
}

TEST_F(ControlBar, TextColoursByNameAndButtonLooks)
{
    ControlPanel& b = windowBar();
    auto* other = new ControlButton(&b);
    other->setParent(&b);
    // The name decides the colour: PDalej stays blue whatever colour is asked for, while a button
    // with this name takes the red.
    other->setName("PInny");
    b.SetButtonTextColors(clRed);
    EXPECT_EQ(b.PDalej->font().color(), clBlue);
    // The canvas has a font of its own, so the colour has to reach it as well as the button's
    // font.
    EXPECT_EQ(b.PDalej->canvas().font().color(), clBlue);
    EXPECT_EQ(other->font().color(), clRed);
    EXPECT_EQ(other->canvas().font().color(), clRed);
    b.SetButtonColor(clWhite);
    b.SetButtonFrameWidth(3);
    for (ControlButton* button : { b.PDalej, other }) {
        EXPECT_EQ(button->color(), clWhite);
        EXPECT_EQ(button->frameWidth(), 3);
    }
    b.SetItemsCursor(crNone);
    EXPECT_EQ(b.cursor(), crNone);
    for (TControl* child : b.children()) {
        EXPECT_EQ(child->cursor(), crNone);
    }
}

TEST_F(ControlBar, InfoModesAndTexts)
{
    ControlPanel& b = makeBar(1024, 96);
    // Mode -1 is stored as 1, the mode in which only the level number shows.
    b.SetInfoMode(-1);
    EXPECT_EQ(b.infoMode, 1);
    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    EXPECT_TRUE(b.LabelLevelNumber->isVisible());
    // infoLabels() gives the addresses of the bar's label pointers, so the same loop can also
    // check below that they are null.
    for (TLabel** label : b.infoLabels()) {
        if (*label != b.LabelLevelNumber) {
            EXPECT_FALSE((*label)->isVisible()) << (*label)->name();
        }
    }
    b.ApplyInfoMode(2);
    EXPECT_FALSE(b.LabelLevelNumber->isVisible());
    EXPECT_TRUE(b.LabelFailed->isVisible());
    b.ApplyInfoMode(7); // not a mode: nothing changes
    EXPECT_TRUE(b.LabelFailed->isVisible());

    // Slots 1 and 7 reach a label; 8 is out of range and must change nothing.
    b.SetInfoText(1, "Tavik, poj.");
    b.SetInfoText(7, "3");
    b.SetInfoText(8, "ignored");
    EXPECT_EQ(b.LabelModuleName->caption(), "Tavik, poj.");
    EXPECT_EQ(b.LabelLevelNumber->caption(), "3");

    // Mode 0 takes effect at the next Arrange, which then makes neither the info panel nor its
    // labels.
    b.SetInfoMode(0);
    b.Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    EXPECT_EQ(b.PanelInfo, nullptr);
    for (TLabel** label : b.infoLabels())
        EXPECT_EQ(*label, nullptr);
    b.SetInfoText(1, "Tavik, poj."); // nothing to set, nothing breaks
    b.ApplyInfoMode(2);
}

// Points are counted from the button's top left corner; the test also checks the frame and face
// points mirrored from the bottom right.
struct FramePixels {
    int frameWidth;
    TPoint frame; // a pixel of the frame
    TPoint face;  // the first pixel of the face inside it
    TPoint bare;  // a pixel of the unpainted border, or the frame again
};

class ButtonPaint : public BarFixture, public ::testing::WithParamInterface<FramePixels> { };

TEST_P(ButtonPaint, FaceInsideTheBorderAndFrameOfItsWidth)
{
    const FramePixels& e = GetParam();
    // Window, face and frame each get their own colour, so a pixel tells which of them it belongs
    // to.
    window.setColor(clSilver);
    auto* button = new ControlButton(&window);
    button->setParent(&window);
    button->setBounds(10, 10, 60, 30);
    button->setColor(clWhite);
    button->setFrameColor(clNavy);
    button->setFrameWidth(e.frameWidth);
    PixelBuffer frame = Renderer::render(window);
    auto at = [&](TPoint p) { return frame.colorAt(10 + p.x, 10 + p.y); };
    // The button is 60 by 30 at (10, 10), so its last pixel is (69, 39), and the point (3, 3)
    // mirrors to (66, 36).
    auto atFar = [&](TPoint p) { return frame.colorAt(10 + 59 - p.x, 10 + 29 - p.y); };
    EXPECT_EQ(at(e.frame), clNavy);
    EXPECT_EQ(atFar(e.frame), clNavy);
    EXPECT_EQ(at(e.face), clWhite);
    EXPECT_EQ(atFar(e.face), clWhite);
    EXPECT_EQ(at(e.bare), e.frameWidth == 1 ? clSilver : clNavy);
    // Deleted while the backend scope is still in place; the window itself is destroyed only after
    // m_scope.
    delete button;
}

// Width 3 draws from (1, 1) to (width - 1, height - 1): its ring covers the unpainted border.
// Width 1 draws on the outermost pixels, and the border between shows the window.
INSTANTIATE_TEST_SUITE_P(Frames, ButtonPaint,
    ::testing::Values(
        FramePixels { 3, { 0, 0 }, { 3, 3 }, { 2, 2 } }, FramePixels { 1, { 0, 0 }, { 3, 3 }, { 1, 1 } }));

} // namespace
