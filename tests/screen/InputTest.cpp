// The input devices: keys, Tab, mouse and the bar's buttons, each with its setting, and the
// cursor movement among the photos.
#include "tests/screen/WindowFixture.h"

#include "controlbar/ControlButton.h"
#include "controlbar/ControlPanel.h"
#include "screen/cleverlabel/UntCleverLabel.h"

namespace {

using enum TrainingState;

// The tests work through a real window: `makeWindow` builds it, `settings` changes one option,
// `showFirstTarget` brings the screen to its first question, and only then do the key presses or
// clicks follow. The helpers read the cursor from the engine's task and its frame from the window.
class Devices : public WindowFixture {
protected:
    // Call this after `makeWindow` and before `showFirstTarget`, so that the first screen is
    // already made with six photos.
    void sixPhotos() { settings.UDNoElements->setPosition(6); }
    // Lets the repeat guard of the arrow keys run out.
    void afterGuard()
    {
        // 250 ms is just past the 200 ms for which a second arrow is ignored. The messages are
        // processed afterwards so that whatever fell due in that time has run before the next key.
        headless.advance(250);
        EventLoop::processMessages();
    }
    int cursor() const { return window->engine.task.cursorSlot; }
    TRect cursorFrame() const { return window->cursorShape()->boundsRect(); }
};

TEST_F(Devices, EnterAnswersWithTheCursorSlotAndTheFrameShowsTheJudgement)
{
    makeWindow();
    showFirstTarget();
    int32_t target = task().target;
    // The limit of six presses ends the loop even if the cursor never moves; the assertion after
    // it then reports the failure instead of the test hanging.
    for (int i = 0; i < 6 && cursor() != target; ++i) {
        afterGuard();
        Input::pressKey(vk::Right);
    }
    ASSERT_EQ(cursor(), target);
    Input::pressKey(vk::Return);
    EXPECT_EQ(state(), AnswerChosen);
    // The cursor's frame goes as soon as the answer is chosen, while the answer frame is expected
    // only once the state has reached JudgedDetection.
    EXPECT_FALSE(window->cursorShape()->isVisible());
    ASSERT_TRUE(runUntil([this] { return state() == JudgedDetection; }));
    EXPECT_TRUE(window->slot(target).answerFrame()->isVisible());
    // This green belongs to the right answer; the mouse test below expects pure red for a wrong
    // one.
    EXPECT_EQ(window->slot(target).answerFrame()->pen().color(), RGB(89, 179, 47));
    window->close();
}

// A patient who holds a key down presses it once: the keyboard's repeats neither replay the
// recording again nor answer again.
TEST_F(Devices, AHeldKeyIsOnePress)
{
    makeWindow();
    showFirstTarget();
    // One true press is followed by 30 repeats 100 ms apart. That makes three seconds, far longer
    // than the 200 ms guard, so only the ssRepeat flag can tell the repeats from new presses.
    auto hold = [this](uint16_t key) {
        Input::keyDown(key);
        for (int i = 0; i < 30; ++i) {
            headless.advance(100);
            EventLoop::processMessages();
            Input::keyDown(key, ssRepeat);
        }
        Input::keyUp(key);
    };
    afterGuard();
    hold(vk::Space);
    EXPECT_EQ(task().repetitions, 1) << "two replays are allowed; the held key took one";
    hold(vk::Return);
    // The judging may or may not be over when the key comes up, so no answer or one answer is
    // accepted here. The wait below then asks for exactly one.
    size_t answered = window->engine.answers.size();
    EXPECT_LE(answered, 1u);
    ASSERT_TRUE(runUntil([this] { return window->engine.answers.size() == 1; }));
    window->close();
}

TEST_F(Devices, ArrowsMoveInTwoRowsWrapAcrossAndAreGuardedFor200ms)
{
    makeWindow();
    sixPhotos();
    showFirstTarget();
    // Equal `from` and `to` describe an arrow that must leave the cursor where it is.
    struct Step {
        uint16_t key;
        int from, to;
    };
    // Slot 4 is the middle of the lower row.
    const Step steps[] = { { vk::Down, 1, 4 }, { vk::Up, 4, 1 }, { vk::Down, 4, 4 }, { vk::Right, 4, 5 },
        { vk::Right, 5, 0 }, { vk::Left, 0, 5 }, { vk::Up, 1, 1 }, { vk::Left, 1, 0 } };
    // Slots 0 to 2 form the upper row and 3 to 5 the lower one. Down from 1 gives 1 + 3 = 4, a
    // second Down stays at 4, and Right from 5 goes round to 0. Up and Down do not wrap; Left and
    // Right run through both rows.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        afterGuard();
        // Each step puts the cursor at its own start, so a wrong result in one step does not spoil
        // the next. The guard must have run out first, or the arrow of the step before would block
        // this one.
        window->flow().placeCursor(1, s.from, CursorVisibility::Shown);
        Input::pressKey(s.key);
        EXPECT_EQ(cursor(), s.to);
        if (s.from != s.to) {
            EXPECT_EQ(task().replaceSlot, s.to);
        }
        // The cursor's frame lies 8 pixels outside the frame panel. That panel is itself 2 pixels
        // outside the photo, so the cursor stands 10 pixels from the photo, as the answer frame
        // does.
        EXPECT_EQ(cursorFrame(), window->slot(s.to).framePanel()->boundsRect().inflated(8));
    }
    afterGuard();
    window->flow().placeCursor(1, 0, CursorVisibility::Shown);
    Input::pressKey(vk::Right);
    // The test's clock does not advance between the two presses, so the second one falls within
    // the guard and the cursor stops at 1 instead of reaching 2.
    Input::pressKey(vk::Right);
    EXPECT_EQ(cursor(), 1) << "the second arrow within 200 ms is ignored";
    window->close();
}

TEST_F(Devices, WithoutTheKeyboardOnlyTabEscAndPauseAct)
{
    makeWindow();
    settings.CkKlawiatura->setChecked(false);
    showFirstTarget();
    // The guard runs out before each key, so a key without effect is ignored because of the
    // setting and not because it came too early.
    for (uint16_t key : { vk::Right, vk::Down, vk::Return, uint16_t('G'), vk::Space, vk::Add }) {
        afterGuard();
        Input::pressKey(key);
        EXPECT_EQ(cursor(), 0);
        EXPECT_EQ(state(), Answering);
    }
    afterGuard();
    Input::pressKey(vk::Tab);
    EXPECT_EQ(cursor(), 1);
    afterGuard();
    Input::pressKey(vk::Tab, ssShift);
    EXPECT_EQ(cursor(), 0);
    // Pause follows Shift+Tab with no wait, and Escape follows Pause directly: neither is held
    // back by the guard, and Escape must also work from the paused state.
    Input::pressKey(vk::Pause);
    EXPECT_EQ(state(), Paused);
    Input::pressKey(vk::Escape);
    EXPECT_EQ(state(), Ending);
    window->close();
}

TEST_F(Devices, WithoutTheMouseClicksAndDalejDoNothingButTheSpeakerReplays)
{
    makeWindow();
    settings.CkMysz->setChecked(false);
    showFirstTarget();
    // The right photo and then its caption are clicked. Either would be a valid answer if the
    // mouse were on, so staying in Answering shows that both clicks were dropped.
    clickPhoto(true);
    Input::click(*window->slot(task().target).captionLabel());
    EXPECT_EQ(state(), Answering);
    ASSERT_NE(window->bar()->PDalej, nullptr);
    // The count is taken just before the click because a new screen plays its target; an unchanged
    // count therefore shows that no screen was skipped.
    auto plays = headless.recorder().plays().size();
    Input::click(*window->bar()->PDalej);
    EXPECT_EQ(state(), Answering);
    EXPECT_EQ(headless.recorder().plays().size(), plays) << "no new screen, no new recording";
    ASSERT_NE(window->bar()->speakerImage, nullptr);
    // The speaker is exempt from the mouse setting, and its replay counts as a repetition just as
    // one from the Space key does.
    Input::click(*window->bar()->speakerImage);
    EXPECT_EQ(headless.recorder().plays().size(), plays + 1);
    EXPECT_EQ(task().repetitions, 1);
    window->close();
}

TEST_F(Devices, MouseClicksOnPhotosCaptionsAndBordersAnswer)
{
    makeWindow();
    showFirstTarget();
    // The control is fetched through a function because the slot to click is known only after the
    // round's target has been drawn.
    struct Target {
        const char* what;
        std::function<TControl*(int)> control;
    };
    const Target targets[] = {
        { "photo", [this](int s) -> TControl* { return window->slot(s).photo(); } },
        { "caption", [this](int s) -> TControl* { return window->slot(s).captionLabel(); } },
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.what);
        ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
        // The slot after the target, wrapped at the end, is a wrong answer: with target 3 of 4
        // photos it gives (3 + 1) % 4 = 0.
        int slot = (task().target + 1) % task().count;
        // The slot must be on screen, or the click would prove nothing. The rounds answer wrongly,
        // and a wrong answer takes no photo away.
        ASSERT_TRUE(window->slot(slot).photoPanel()->isVisible());
        Input::click(*t.control(slot));
        EXPECT_EQ(state(), AnswerChosen);
        EXPECT_EQ(cursor(), slot);
        // An answer by mouse leaves the cursor in row 1; the right button on a caption, tested
        // below, leaves it in row 0.
        EXPECT_EQ(task().cursorRow, 1);
        ASSERT_TRUE(runUntil([this] { return state() == JudgedDetection; }));
        EXPECT_EQ(window->slot(slot).answerFrame()->pen().color(), RGB(255, 0, 0));
    }
    // The border of a photo is its frame label, two pixels around the photo.
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    int slot = task().target;
    // The panel's own corner is turned into form coordinates. One pixel further in is still on the
    // 2 pixel border, so the click lands on the frame and misses the photo.
    TPoint at = window->slot(slot).framePanel()->clientToForm({ 0, 0 });
    Input::clickAt(*window, at.x + 1, at.y + 1);
    EXPECT_EQ(state(), AnswerChosen);
    EXPECT_EQ(cursor(), slot);
    window->close();
}

TEST_F(Devices, TheRightButtonOnACaptionOnlyMovesTheAnswerThatEnterTakes)
{
    makeWindow();
    showFirstTarget();
    int slot = task().target;
    // The slot is the target itself, so the Enter that follows must be judged correct if it takes
    // the slot chosen here and not the one where the cursor was before.
    Input::click(*window->slot(slot).captionLabel(), TMouseButton::mbRight);
    EXPECT_EQ(state(), Answering);
    EXPECT_EQ(cursor(), slot);
    EXPECT_EQ(task().cursorRow, 0);
    Input::pressKey(vk::Return);
    ASSERT_TRUE(runUntil([this] { return state() == JudgedDetection; }));
    EXPECT_TRUE(task().correct);
    window->close();
}

TEST_F(Devices, DalejAndTheNumericPadPlusSkipTheScreenWithoutAnAnswer)
{
    // Sentences of their own designators fill screen after screen of one level.
    ArchiveContents c;
    // Sixteen sentences cover the three screens of four that this test goes through, which use 12.
    c.sentences = listOf({ sentenceLinesFrom(1, 16) });
    makeWindow(c);
    showFirstTarget();
    auto plays = headless.recorder().plays().size();
    Input::click(*window->bar()->PDalej);
    // The number of plays stands in for the number of screens: one more after the button and two
    // more after the plus key.
    EXPECT_EQ(headless.recorder().plays().size(), plays + 1) << "a new screen plays its target";
    Input::pressKey(vk::Add);
    EXPECT_EQ(headless.recorder().plays().size(), plays + 2);
    EXPECT_TRUE(window->engine.answers.empty());
    window->close();
}

TEST_F(Devices, TheTempoKeyAsksForTheTempo)
{
    makeWindow();
    showFirstTarget();
    headless.messageBoxResponder = nullptr;
    // The dialog is a modal form; Esc closes it with the current tempo marked.
    headless.after(0.1, [] { Input::pressKey(vk::Down); });
    // Both presses are scheduled before the tempo key is sent. The dialog is modal, so `pressKey`
    // returns only when it has closed, and a press written after it would come too late.
    headless.after(0.2, [] { Input::pressKey(vk::Return); });
    Input::pressKey(vk::Multiply);
    // The running exercise and the stored setting must hold the same tempo, whichever was chosen.
    EXPECT_EQ(window->flow().tempo(), window->engine.props.Szybkosc);
    EXPECT_GE(window->flow().tempo(), 1);
    EXPECT_LE(window->flow().tempo(), 3);
    window->close();
}

TEST_F(Devices, CtrlF11ShowsTheDiagnosticsOnlyWithCtrlAlone)
{
    makeWindow();
    showFirstTarget();
    // The combination with Shift comes first, while the list of message boxes is still empty; the
    // single box counted below can then only come from Ctrl alone.
    Input::pressKey(vk::F11, ssCtrl | ssShift);
    EXPECT_TRUE(headless.messageBoxes().empty());
    Input::pressKey(vk::F11, ssCtrl);
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    const std::string& text = headless.messageBoxes()[0].request.text;
    // `rfind` from position 0 can match only at the start, so this checks how the text begins.
    EXPECT_EQ(text.rfind("\nPoziom = \t", 0), 0u);
    // Each pair of brackets holds one character per level of that kind. Here only verbs have
    // levels: two of them, the first being the current one.
    EXPECT_NE(text.find("\n\nMapa poziomu: \t{Wy}[]{Zd}[]{Cz}[x-]"), std::string::npos);
    EXPECT_NE(text.find("\nSegment = \t2\t(Czasowniki)"), std::string::npos);
    EXPECT_NE(text.find("\nPoprawny = \t\t{" + task().item(CElement::Verb, task().target) + "}"), std::string::npos);
    window->close();
}

} // namespace

namespace {

class Diagnostics : public WindowFixture { };

TEST_F(Diagnostics, TheLevelMapMarksTheCurrentLevelAmongTheKinds)
{
    // 3 expression, 2 sentence and 4 verb levels; the current real level 3 is the first
    // sentence level.
    ArchiveContents c;
    std::vector<std::string> expressions { "pies szczeka", "kot spi", "ptak leci", "kon biegnie" };
    // The three levels can share one list because the map shows only how many there are.
    c.expressions = listOf({ expressions, expressions, expressions });
    c.sentences = listOf({ sentenceLinesFrom(1, 6), sentenceLinesFrom(7, 6) });
    c.verbs = listOf({ verbLinesFrom(1, 6), verbLinesFrom(7, 6), verbLinesFrom(13, 6), verbLinesFrom(19, 6) });
    makeWindow(c);
    showFirstTarget();
    // Levels are counted from 0 through all kinds: 0 to 2 are the expressions, so 3 is the first
    // of the two sentence levels and the map reads [x-]. The value is changed after the screen was
    // built, and the text must follow it without a new screen.
    window->engine.props.Poziom = 3;
    std::string text = window->diagnosticsText();
    EXPECT_NE(text.find("\n\nMapa poziomu: \t{Wy}[---]{Zd}[x-]{Cz}[----]\n"), std::string::npos) << text;
    // The segment number also starts at 0: sentences are 1 here, and verbs are 2 in the test
    // above.
    EXPECT_NE(text.find("\nSegment = \t1\t(Zdania)"), std::string::npos);
    EXPECT_NE(text.find(cp("\nZostało/Wsz. = \t6 / 6")), std::string::npos);
    window->close();
}

TEST_F(Diagnostics, WithoutTheKeyboardCtrlF11ShowsNothing)
{
    makeWindow();
    settings.CkKlawiatura->setChecked(false);
    showFirstTarget();
    // With the keyboard on, this same key opens the box, so the empty list is due to the setting.
    Input::pressKey(vk::F11, ssCtrl);
    EXPECT_TRUE(headless.messageBoxes().empty());
    window->close();
}

TEST_F(Diagnostics, CtrlWithThePadPlusReplacesOnePhotoWithoutAnAnswer)
{
    ArchiveContents c;
    c.sentences = listOf({ sentenceLinesFrom(1, 16) });
    makeWindow(c);
    showFirstTarget();
    // The names are copied, since the refill overwrites the task's own entries.
    std::array<std::string, 4> before;
    for (int s = 0; s < 4; ++s)
        before[s] = task().item(CElement::Picture, s);
    // With Ctrl the plus key changes a single set; without it the key moves on to a whole new
    // screen.
    Input::pressKey(vk::Add, ssCtrl);
    // Each comparison adds 0 or 1, so the sum is the number of slots whose picture differs. A new
    // screen would be expected to change more than one.
    int changed = 0;
    for (int s = 0; s < 4; ++s)
        changed += task().item(CElement::Picture, s) != before[s];
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(state(), TrainingState::Answering);
    EXPECT_TRUE(window->engine.answers.empty());
    window->close();
}

} // namespace
