// The geometry of the exercise screen for four and six photos on two screen sizes, and the
// fitting of the caption fonts.
#include "tests/screen/WindowFixture.h"

#include "screen/cleverlabel/UntCleverLabel.h"

namespace {

// One screen size with the geometry expected for it. `photoAt` lists only the slots in use, and
// its length tells the test which slots to treat as unused; `side` is both the width and the
// height of a photo.
struct Case {
    int screenWidth, screenHeight, photos;
    bool text;
    int side;
    std::vector<TPoint> photoAt;
    TRect firstCaption;
    TRect sentence;
};

class Layout : public WindowFixture, public ::testing::WithParamInterface<Case> { };

TEST_P(Layout, PhotosCaptionsFramesAndSentenceFollowTheClientSize)
{
    const Case& c = GetParam();
    // The screen size must be set before the window is made, because the window takes its client
    // size from it. The photo count and the text setting follow, but still before `show`.
    headless.setScreen(c.screenWidth, c.screenHeight);
    makeWindow();
    settings.UDNoElements->setPosition(c.photos);
    settings.CkTextPrezentacji->setChecked(c.text);
    window->show();
    ASSERT_EQ(window->clientWidth(), c.screenWidth);
    // The bottom eighth is left out of the centre panel: on a 768 line screen it is 768 - 96 = 672
    // high.
    EXPECT_EQ(window->centerPanel()->boundsRect(), Bounds(0, 0, c.screenWidth, c.screenHeight - c.screenHeight / 8));
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        TRect photo = window->slot(s).photoPanel()->boundsRect();
        EXPECT_EQ(photo.width(), c.side);
        EXPECT_EQ(photo.height(), c.side);
        // A slot not in use keeps its size but is parked at the lower right corner of the centre
        // panel, for example at (1024, 672), where nothing of it can be seen.
        if (s < int(c.photoAt.size()))
            EXPECT_EQ(TPoint({ photo.left, photo.top }), c.photoAt[s]);
        else
            EXPECT_EQ(
                TPoint({ photo.left, photo.top }), TPoint({ c.screenWidth, c.screenHeight - c.screenHeight / 8 }));
        // The border and the answer frame are worked out from the photo, so they must follow it
        // for the parked slots too.
        EXPECT_EQ(window->slot(s).framePanel()->boundsRect(), photo.inflated(2));
        EXPECT_EQ(window->slot(s).answerFrame()->boundsRect(), photo.inflated(10));
        EXPECT_FALSE(window->slot(s).answerFrame()->isVisible());
    }
    EXPECT_EQ(window->slot(0).captionPanel()->boundsRect(), c.firstCaption);
    EXPECT_EQ(window->sentencePanel()->boundsRect(), c.sentence);
    window->close();
}

// The numbers depend on each other. The first caption starts 10 pixels below its photo: 52 + 184 +
// 10 = 246 in the first case. The sentence panel takes 95% of the width, cut to a whole number,
// and is centred: 972 of 1024 leaves 26 on the left.
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
    ::testing::Values(Case { 1024, 768, 4, true, 184, { { 164, 52 }, { 676, 52 }, { 164, 342 }, { 676, 342 } },
                          Bounds(128, 246, 257, 30), Bounds(26, 586, 972, 56) },
        Case { 1024, 768, 6, false, 230,
            { { 55, 29 }, { 397, 29 }, { 738, 29 }, { 55, 345 }, { 397, 345 }, { 738, 345 } }, Bounds(9, 269, 322, 38),
            Bounds(26, 618, 972, 56) },
        Case { 1920, 1080, 4, false, 324, { { 318, 40 }, { 1278, 40 }, { 318, 485 }, { 1278, 485 } },
            Bounds(254, 374, 453, 54), Bounds(48, 868, 1824, 78) },
        Case { 1920, 1080, 6, true, 259,
            { { 191, 73 }, { 831, 73 }, { 1471, 73 }, { 191, 481 }, { 831, 481 }, { 1471, 481 } },
            Bounds(139, 342, 362, 43), Bounds(48, 823, 1824, 78) }));

class Fitting : public WindowFixture { };

TEST_F(Fitting, CaptionsShareTheSmallestFittedSizeAtMostAFortiethOfTheWidth)
{
    makeWindow();
    window->show();
    headless.advanceSeconds(0);
    // The fonts are compared only when a question is on screen, since the captions must have their
    // texts by then.
    EventLoop::runUntil([this] { return state() == TrainingState::Answering && window->centerPanel()->isVisible(); });
    int size = window->slot(0).captionLabel()->font().size();
    // The division is a whole one, so the limit is 25 on this screen.
    EXPECT_LE(size, 1024 / 40);
    EXPECT_GT(size, 5);
    for (int s = 1; s < 4; ++s)
        EXPECT_EQ(window->slot(s).captionLabel()->font().size(), size);

    // An empty caption stops at size 1, and all captions of the screen follow it.
    window->engine.task.item(CElement::Verb, 2) = "  ";
    // Writing to the task changes neither label nor font; the fitting must be run again to take in
    // the new text.
    window->FitTexts();
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(window->slot(s).captionLabel()->font().size(), 1);
    window->close();
}

// In the replacing mode a refilled slot's caption takes the size that fits the longest caption
// of the screen: long captions beside a short newcomer are not clipped.
TEST_F(Fitting, ARefilledCaptionFitsTheLongestCaptionShown)
{
    std::vector<std::string> verbs;
    for (int i = 1; i <= 12; ++i) {
        // Two verbs in three are long and the third is short, so a newcomer often differs in
        // length from its neighbours. The literal is split before "dokolacji" because a hex escape
        // takes in all hex digits after it, and the "d" would become part of the character.
        std::string verb = i % 3 ? "przygotowywa\xE6si\xEA"
                                   "dokolacji"
                + std::to_string(i)
                                 : "je\x9C\xE6" + std::to_string(i);
        verbs.push_back(verb + " / pic" + std::to_string(i));
    }
    ArchiveContents c;
    c.verbs = listOf({ verbs, verbLinesFrom(13, 6) });
    makeWindow(c);
    // Replacing keeps four photos on screen. The first four sets and six refills use 10 of the 12
    // verbs, so the level does not run out during the rounds.
    settings.RBUzupelnianie->setChecked(true);
    showFirstTarget();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        clickPhoto(true);
        ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
        for (int s = 0; s < 4; ++s) {
            TCleverLabel& label = *window->slot(s).captionLabel();
            // The width depends on the font of the canvas, so the label's own font is set there
            // before measuring.
            label.canvas().font() = label.font();
            // The fit stops at the first size that reaches the panel, so it may pass it by a step.
            int panel = window->slot(s).captionPanel()->width();
            // The allowance is a twentieth of the panel: a panel 257 wide accepts a text up to 257
            // + 12 = 269.
            EXPECT_LE(label.canvas().textWidth(label.caption()), panel + panel / 20) << cp1250::toUtf8(label.caption());
        }
    }
    window->close();
}

TEST_F(Fitting, AResizeDuringATrainingMovesNothing)
{
    makeWindow();
    window->show();
    TRect before = window->slot(0).photoPanel()->boundsRect();
    window->setBounds(0, 0, 800, 600);
    // The handler is called directly, so it runs whatever `setBounds` itself triggers. The new
    // size is smaller than the screen, so a layout worked out again would give other coordinates.
    window->FormResize();
    EXPECT_EQ(window->slot(0).photoPanel()->boundsRect(), before);
    window->close();
}

} // namespace
