/*
 * Runs modal loops, timers, nested dialogs and sounds against a virtual clock, so that waits take
 * no real time and tick counts can be compared exactly. showModal returns only once the loop ends,
 * so each test sets up its timers or its headless.after calls first, and one of them closes the
 * form. Message boxes are answered and recorded by the headless platform instead of waiting for a
 * user. The handlers capture the tests' local variables by reference, which works because the
 * loops finish before those go out of scope.
 */
#include "tests/widgets/HeadlessFixture.h"
#include "tools/archive/WaveImage.h"

#include <cstring>
#include <stdexcept>

namespace {

using EventLoopTest = HeadlessFixture;

// Makes wave data of the given length; the length decides how far a blocking sound moves the
// clock.
std::vector<unsigned char> silentWave(int milliseconds)
{
    return makeWaveImage(milliseconds);
}

TEST_F(EventLoopTest, ModalLoopRunsTimersOnVirtualTimeUntilClosed)
{
    TForm form(nullptr);
    auto* timer = new TTimer(&form);
    timer->setInterval(1000);
    int ticks = 0;
    std::vector<std::string> log;
    timer->onTimer = [&](TObject*) {
        // Five ticks of 1000 ms end the loop at exactly 5000, since the clock moves only as far as
        // the loop has to wait.
        if (++ticks == 5)
            form.close();
    };
    form.onShow = [&](TObject*) { log.push_back("show"); };
    form.onClose = [&](TObject*, TCloseAction&) { log.push_back("close"); };
    TModalResult result = form.showModal();
    // The form was closed without a result being set, and that counts as a cancel.
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(headless.ticks(), 5000);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(log, (std::vector<std::string> { "show", "close" }));
}

TEST_F(EventLoopTest, MaximisingInTheShowHandlerResizesOnlyOnce)
{
    TForm form(nullptr);
    form.setBorderStyle(TFormBorderStyle::bsNone);
    form.setPosition(TPosition::poScreenCenter);
    form.setBounds(0, 0, 300, 200);
    std::vector<std::string> log;
    form.onShow = [&](TObject*) {
        log.push_back("show");
        form.setWindowState(TWindowState::wsMaximized);
        log.push_back("maximised");
        form.close();
    };
    // Attached after setBounds, so the first size of 300 by 200 is not in the log.
    form.onResize = [&](TObject*) {
        log.push_back("resize " + std::to_string(form.clientWidth()) + "x" + std::to_string(form.clientHeight())
            + (form.isVisible() ? " visible" : ""));
    };
    form.showModal();
    form.showModal(); // already maximised: no resize the second time
    // The resize sits between "show" and "maximised", so it runs inside setWindowState while the
    // form is already visible. The form has no border, so its client area is the whole 1024 by 768
    // screen.
    EXPECT_EQ(log, (std::vector<std::string> { "show", "resize 1024x768 visible", "maximised", "show", "maximised" }));
}

TEST_F(EventLoopTest, ModalResultFromAButtonAndCloseCanBeRefused)
{
    TForm form(nullptr);
    auto* ok = new TButton(&form);
    ok->setParent(&form);
    ok->setModalResult(mrOk);
    ok->setDefault(true);
    int refusals = 1;
    // Refuses the first close only: refusals goes from 1 to 0, and at the next close the test
    // fails and the action is left alone.
    form.onClose = [&](TObject*, TCloseAction& action) {
        if (refusals-- > 0)
            action = TCloseAction::caNone;
    };
    // Enter presses the default button after one second, but that close is refused and the loop
    // must go on. The click at two seconds gets through, hence 2000 ticks.
    headless.after(1, [] { Input::pressKey(vk::Return); });
    headless.after(2, [&] { Input::click(*ok); });
    EXPECT_EQ(form.showModal(), mrOk);
    EXPECT_EQ(headless.ticks(), 2000);
}

TEST_F(EventLoopTest, KeyPreviewGivesTheFormKeysFirst)
{
    TForm form(nullptr);
    form.setKeyPreview(true);
    auto* edit = new TEdit(&form);
    edit->setParent(&form);
    std::vector<std::string> log;
    form.onKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
        log.push_back("form " + std::to_string(key) + (shift & ssCtrl ? " ctrl" : ""));
        // Closing only asks the loop to end; the key itself is not swallowed, so the edit still
        // gets 27 afterwards.
        if (key == vk::Escape)
            form.close();
        if (key == 'G')
            key = 0;
    };
    edit->onKeyDown = [&](TObject*, uint16_t& key, TShiftState) { log.push_back("edit " + std::to_string(key)); };
    headless.after(0.5, [] { Input::pressKey('G', ssCtrl); });
    headless.after(0.6, [] { Input::pressKey(vk::Pause); });
    headless.after(0.7, [] { Input::pressKey(vk::Escape); });
    form.showModal();
    EXPECT_EQ(log, (std::vector<std::string> { "form 71 ctrl", "form 19", "edit 19", "form 27", "edit 27" }));
}

TEST_F(EventLoopTest, ExceptionFromAHandlerIsShownAndTheLoopGoesOn)
{
    TForm form(nullptr);
    auto* timer = new TTimer(&form);
    timer->setInterval(100);
    int ticks = 0;
    timer->onTimer = [&](TObject*) {
        if (++ticks == 1)
            throw std::runtime_error("Bad text");
        // Reached on the second tick only, so the test can finish only if the loop and its timer
        // survive the exception.
        form.close();
    };
    form.showModal();
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    // The shown text ends in a full stop that the exception's own message didn't have.
    EXPECT_EQ(headless.messageBoxes()[0].request.text, "Bad text.");
    EXPECT_EQ(headless.messageBoxes()[0].request.icon, MessageBoxRequest::Icon::error);
    EXPECT_EQ(application.exceptionsShown(), 1);
}

TEST_F(EventLoopTest, SynchronousSoundBlocksTicksWhichAreNotCaughtUp)
{
    TForm form(nullptr);
    auto* timer = new TTimer(&form);
    timer->setInterval(1000);
    std::vector<int64_t> at;
    std::vector<unsigned char> wave = silentWave(3500);
    timer->onTimer = [&](TObject*) {
        at.push_back(headless.ticks());
        if (at.size() == 1) {
            // Without SND_ASYNC the call returns only when the sound is over, and the clock has
            // moved on 3500 ms by then. The ticks due at 2000, 3000 and 4000 shrink to a single
            // one at 4500.
            EXPECT_NE(playSound(wave.data(), wave.size(), SND_MEMORY), 0);
        }
        if (at.size() == 3)
            form.close();
    };
    form.showModal();
    // The sound ends at 4500: one late tick there, then the rhythm goes on from it.
    EXPECT_EQ(at, (std::vector<int64_t> { 1000, 4500, 5500 }));
    ASSERT_EQ(headless.recorder().plays().size(), 1u);
    EXPECT_EQ(headless.recorder().plays()[0].flags, SND_MEMORY);
    EXPECT_EQ(headless.recorder().plays()[0].bytes, wave);
}

// A long run keeps only the latest calls: memory stays flat however many sounds were played.
TEST_F(EventLoopTest, TheSoundRecorderKeepsABoundedRingOfTheLatestCalls)
{
    const size_t kept = HeadlessSound::kKeptCalls;
    for (size_t i = 0; i < kept + 44; ++i) {
        // Each sound has a length of its own, so its bytes tell which call a kept entry came from.
        std::vector<unsigned char> wave = silentWave(10 + int(i));
        playSound(wave.data(), wave.size(), SND_ASYNC | SND_MEMORY);
    }
    // A call with no data stops the sound. It is recorded too, as one more call but not as a play.
    playSound(nullptr, 0, SND_SYNC);
    const HeadlessSound& recorder = headless.recorder();
    // There were kept + 44 sounds and one stop. The ring holds the last kept calls, so the first
    // 45 are dropped and the oldest sound left is the one with i = 45.
    EXPECT_EQ(recorder.callCount(), int64_t(kept + 45));
    ASSERT_EQ(recorder.calls().size(), kept);
    EXPECT_EQ(recorder.calls().back().name, "stop");
    EXPECT_EQ(recorder.plays().back().bytes, silentWave(10 + int(kept + 43)));
    EXPECT_EQ(recorder.plays().front().bytes, silentWave(10 + 45));
}

TEST_F(EventLoopTest, AsynchronousSoundPlaysOnWhileTheLoopRuns)
{
    std::vector<unsigned char> wave = silentWave(2000);
    EXPECT_NE(playSound(wave.data(), wave.size(), SND_ASYNC | SND_MEMORY), 0);
    // The asynchronous call returned at once, without moving the clock.
    EXPECT_EQ(headless.ticks(), 0);
    EXPECT_TRUE(headless.sound().isPlaying());
    // The player reports the caller's own buffer, so wave has to stay alive until the sound is
    // over.
    EXPECT_EQ(headless.sound().playingFrom(), wave.data());
    // 2500 ms is past the end of the 2000 ms sound.
    headless.advance(2500);
    EXPECT_FALSE(headless.sound().isPlaying());
    const unsigned char junk[] = "not a wave";
    // Data that is not a wave makes the call return 0 instead of throwing.
    EXPECT_EQ(playSound(junk, sizeof junk, SND_MEMORY), 0);
}

TEST_F(EventLoopTest, NestedModalDialogAndMessageBoxes)
{
    TForm outer(nullptr);
    TForm inner(nullptr);
    auto* timer = new TTimer(&outer);
    timer->setInterval(1000);
    std::vector<std::string> log;
    timer->onTimer = [&](TObject*) { log.push_back("tick " + std::to_string(headless.ticks())); };
    // Answers with Cancel where the box offers it and with OK otherwise; the check of messageDlg
    // below relies on this.
    headless.messageBoxResponder = [](const MessageBoxRequest& r) { return r.buttons & mbCancel ? mrCancel : mrOk; };
    headless.after(0.5, [&] {
        EXPECT_EQ(messageDlg("Out of range", TMsgDlgType::mtError, mbCancel), mrCancel);
        // Scheduled before showModal, because nothing after that call runs until the inner form
        // has closed.
        headless.after(2.2, [&] { inner.close(); });
        inner.showModal(); // the outer form's timer keeps ticking meanwhile
        log.push_back("inner closed");
        outer.close();
    });
    outer.showModal();
    // Both ticks come while the inner loop is running, and the outer form closes before a third
    // one is due at 3000.
    EXPECT_EQ(log, (std::vector<std::string> { "tick 1000", "tick 2000", "inner closed" }));
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    EXPECT_EQ(headless.messageBoxes()[0].request.buttons, uint32_t(mbCancel));
}

TEST_F(EventLoopTest, AWaitWithNothingToWaitForFailsLoudly)
{
    TForm form(nullptr);
    // No timer or event is pending that could ever end the wait, so the loop throws instead of
    // hanging. The form must leave its modal state on that way out as well.
    EXPECT_THROW(form.showModal(), std::logic_error);
    EXPECT_FALSE(form.isModal());
}

TEST_F(EventLoopTest, ReleasedFormIsFreedAfterTheEvent)
{
    // Made with new, because release() leads to the form being deleted.
    auto* form = new TForm(nullptr);
    bool destroyed = false;
    struct Probe : TComponent {
        bool* flag;
        Probe(TComponent* o, bool* f)
            : TComponent(o)
            , flag(f)
        {
        }
        ~Probe() override { *flag = true; }
    };
    // Owned by the form, so the flag turns true at the moment the form is destroyed.
    new Probe(form, &destroyed);
    auto* timer = new TTimer(form);
    timer->setInterval(10);
    timer->onTimer = [&](TObject*) {
        // The timer belongs to the form and its handler is still running, so the form must survive
        // until the handler returns.
        form->release();
        EXPECT_FALSE(destroyed);
    };
    // A second form keeps a loop running to 100 ms, well after the tick at 10 ms, so the released
    // form can be freed from inside it.
    TForm waiter(nullptr);
    headless.after(0.1, [&] { waiter.close(); });
    waiter.showModal();
    EXPECT_TRUE(destroyed);
}

TEST_F(EventLoopTest, AnHourOfTicksRunsOnVirtualTime)
{
    TForm form(nullptr);
    // Keeps its default interval, which the total below shows to be 1000 ms.
    auto* sec = new TTimer(&form);
    auto* fast = new TTimer(&form);
    fast->setInterval(14);
    int seconds = 0;
    sec->onTimer = [&](TObject*) {
        if (++seconds == 3600)
            form.close();
    };
    // Does nothing itself, but it fires about 257,000 times in the hour and must not push the
    // other timer off its rhythm.
    fast->onTimer = [](TObject*) {};
    form.showModal();
    // 3600 ticks of 1000 ms, with no drift at all.
    EXPECT_EQ(headless.ticks(), 3600000);
}

} // namespace
