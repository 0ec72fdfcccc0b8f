// The recording of the target: the free first playback, the counted replays and the speaker
// picture, the automatic repeat, the fallback for a missing recording, and the reaction time
// that starts when the recording has ended.
#include "tests/screen/WindowFixture.h"

#include "controlbar/ControlPanel.h"

namespace {

using enum TrainingState;

class Recording : public WindowFixture {
protected:
    void allowReplays(int n)
    {
        settings.CkLiczbaPowtPrez->setChecked(n > 0);
        if (n > 0)
            setEdit(settings.ELiczbaPowtPrez, n);
    }
    std::string targetEntry() { return "wav\\Tavik\\" + task().item(CElement::Sound, task().target) + ".wav"; }
    bool speakerShown() const { return window->bar()->speakerImage->isVisible(); }
    void space()
    {
        headless.advance(250);
        EventLoop::processMessages();
        Input::pressKey(vk::Space);
    }
};

TEST_F(Recording, OneAllowedReplayHidesTheSpeakerAndFurtherRequestsDoNothing)
{
    makeWindow();
    allowReplays(1);
    settings.CkPonownaPrez->setChecked(false);
    showFirstTarget();
    EXPECT_EQ(playsOf(targetEntry()), 1) << "presenting the target is free";
    EXPECT_TRUE(speakerShown());
    space();
    EXPECT_EQ(playsOf(targetEntry()), 2);
    EXPECT_EQ(task().repetitions, 1);
    EXPECT_FALSE(speakerShown());
    space();
    Input::click(*window->bar()->speakerImage);
    EXPECT_EQ(playsOf(targetEntry()), 2);
    window->close();
}

TEST_F(Recording, NoAllowedReplaysMeansNoRecordingAtAll)
{
    makeWindow();
    allowReplays(0);
    settings.CkTextPrezentacji->setChecked(true); // the text is the cue: a training can start
    showFirstTarget();
    space();
    EXPECT_EQ(playsOf(targetEntry()), 0);
    EXPECT_TRUE(headless.recorder().plays().empty());
    window->close();
}

TEST_F(Recording, TheRecordingIsRepeatedOnceAfterTheDelay)
{
    makeWindow();
    settings.CkPonownaPrez->setChecked(true);
    setEdit(settings.EOpoznienie, 3);
    showFirstTarget();
    int64_t presented = headless.recorder().plays().back().atMs;
    countTicks();
    ASSERT_TRUE(runUntil([this] { return playsOf(targetEntry()) == 2; }));
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(task().repetitions, 0) << "the automatic repeat is not counted";
    EXPECT_GE(headless.recorder().plays().back().atMs - presented, 4000);
    headless.after(20, [] {});
    runUntil([this] { return virtualSeconds() > 40; });
    EXPECT_EQ(playsOf(targetEntry()), 2) << "only once per target";
    window->close();
}

TEST_F(Recording, AMissingRecordingPlaysTheFallbackAndIsLoggedAtEachAttempt)
{
    // "dwa slowa" has no recording: its name is looked up with an underscore.
    ArchiveContents c;
    c.verbs = "POZIOM\n1. dwa slowa / pic1\n2. dwa slowa / pic2\n3. dwa slowa / pic3\n4. dwa slowa / pic4\n";
    c.recordings = false;
    makeWindow(c);
    settings.CkPonownaPrez->setChecked(false);
    showFirstTarget();
    EXPECT_EQ(playsOf("not_found.wav"), 1);
    space();
    EXPECT_EQ(playsOf("not_found.wav"), 2);
    // The log leaves out the module's code wherever it occurs, so "Tavik\\" goes.
    int logged = 0;
    for (const std::string& e : log.entries())
        logged += e == "Błąd odtworzenia dźwięku: wav\\\\dwa_slowa.wav";
    EXPECT_EQ(logged, 2);
    window->close();
}

TEST_F(Recording, TheReactionTimeRunsFromTheEndOfTheRecording)
{
    ArchiveContents c = twoVerbLevels();
    c.recordingMs = 2500;
    makeWindow(c);
    settings.CkCzasReakcji->setChecked(true);
    setEdit(settings.ECzasReakcji, 3);
    showFirstTarget();
    double recordingEnd = virtualSeconds();
    ASSERT_TRUE(runUntil([this] { return state() == TimedOut; }));
    double waited = virtualSeconds() - recordingEnd;
    EXPECT_GT(waited, 3.0);
    EXPECT_LE(waited, 4.0);
    window->close();
}

// Every target of a screen is timed from the end of its own recording: a patient who answers
// each one 3 s after hearing it has a reaction of 3 s for each, not one that grows with the
// targets before it.
TEST_F(Recording, EachTargetsReactionRunsFromItsOwnStart)
{
    makeWindow();
    settings.CkPonownaPrez->setChecked(false);
    showFirstTarget();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
        double heard = virtualSeconds();
        ASSERT_TRUE(runUntil([&] { return virtualSeconds() >= heard + 3.0; }));
        clickPhoto(true);
        ASSERT_TRUE(runUntil([this] { return state() == NextTarget || state() == ScreenDone; }));
    }
    const std::vector<CWyniki>& answers = window->engine.answers;
    ASSERT_EQ(answers.size(), 4u);
    for (const CWyniki& a : answers)
        EXPECT_NEAR(a.reactionTime * 86400, 3.0, 0.3);
    window->close();
}

TEST_F(Recording, InEndingNeitherSpaceNorTheSpeakerPlays)
{
    makeWindow();
    showFirstTarget();
    Input::pressKey(vk::Escape);
    auto plays = headless.recorder().plays().size();
    window->GlosnikClick();
    EXPECT_EQ(headless.recorder().plays().size(), plays);
    window->close();
}

} // namespace
