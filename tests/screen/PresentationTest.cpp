// What a screen shows: the sentence panel by kind with its bold run, captions, the two ways a
// found photo goes, the wrong answer and the shown correct answer in analysis mode.
#include "tests/screen/WindowFixture.h"

#include "controlbar/ControlPanel.h"
#include "screen/SentenceText.h"
#include "screen/cleverlabel/UntCleverLabel.h"
#include "support/Cp1250.h"
#include "widgets/JpegImage.h"

#include <algorithm>

namespace {

using enum TrainingState;

// The last two numbers describe the run of inserted words within the finished caption, counted in
// words from 0: in "Ona myje się rano." the verb is the run 1, 2.
struct TextCase {
    // This becomes the end of the test's name, so GoogleTest needs it to be unique and made of
    // letters and digits.
    const char* name;
    bool sentence; // sentenceWithVerb, else withWord
    const char* masked;
    const char* word;
    const char* caption;
    int first, count;
};

class SentenceTexts : public ::testing::TestWithParam<TextCase> { };

TEST_P(SentenceTexts, TheDotsBecomeTheWordAndTheRunIsCounted)
{
    const TextCase& c = GetParam();
    // The two builders differ at the end of the text: the one for sentences adds a full stop where
    // no mark is left, while the other adds none.
    SentenceText t
        = c.sentence ? SentenceText::sentenceWithVerb(c.masked, c.word) : SentenceText::withWord(c.masked, c.word);
    EXPECT_EQ(t.caption, c.caption);
    EXPECT_EQ(t.first, c.first);
    EXPECT_EQ(t.count, c.count);
}

// Some results are easy to break. Without dots the word goes to the end after a space, so an empty
// word leaves a trailing space and a run of 0 words starting at 2. A question mark joined to the
// dots is replaced along with them, and the full stop takes its place; one set apart by a space
// stays. A space before leading dots is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, SentenceTexts,
    ::testing::Values(TextCase { "verbAlone", false, "", "czyta\xE6", "czyta\xE6", 0, 1 },
        TextCase { "expression", false, "pies ...", "szczeka", "pies szczeka", 1, 1 },
        TextCase { "expressionWithoutDots", false, "pies szczeka", "", "pies szczeka ", 2, 0 },
        TextCase { "sentenceGetsAFullStop", true, "Ch\xB3opiec ... pi\xB3k\xEA", "kopie",
            "Ch\xB3opiec kopie pi\xB3k\xEA.", 1, 1 },
        TextCase { "sentenceKeepsItsMark", true, "Czy pies ... ?", "szczeka", "Czy pies szczeka ?", 2, 1 },
        TextCase { "dotsWithQuestionMarkLoseIt", true, "Kto ...?", "czyta", "Kto czyta.", 1, 1 },
        TextCase { "sentenceStartingWithDots", true, " ... dobrze", "Gotuje", "Gotuje dobrze.", 0, 1 },
        TextCase { "twoWordVerb", true, "Ona ... rano", "myje si\xEA", "Ona myje si\xEA rano.", 1, 2 }),
    [](const ::testing::TestParamInfo<TextCase>& p) { return std::string(p.param.name); });

TEST(SentenceTextMask, TheFirstOccurrenceIsMaskedEvenInsideAnEarlierWord)
{
    // The search respects case: "Kopiec" does not match "kopie", so the second word is masked.
    EXPECT_EQ(SentenceText::maskFirst("Kopiec kopie", "kopie"), "Kopiec ...");
    EXPECT_EQ(SentenceText::maskFirst("pokopie kopie", "kopie"), "po... kopie");
    // An empty word must leave the text alone, although a plain search would find it at position
    // 0.
    EXPECT_EQ(SentenceText::maskFirst("abc", ""), "abc");
}

class Presentation : public WindowFixture {
protected:
    // This returns the text of the label, unlike the window's method of the same name, which
    // returns the panel.
    std::string sentencePanel() const { return window->sentenceLabel()->caption(); }
};

TEST_F(Presentation, VerbsShowTheVerbAloneInBoldOnTheSentencePanel)
{
    makeWindow();
    settings.CkTextPrezentacji->setChecked(true);
    showFirstTarget();
    EXPECT_TRUE(window->sentencePanel()->isVisible());
    EXPECT_EQ(sentencePanel(), task().item(CElement::Verb, task().target));
    // A verb alone has nothing around it, so hiding the word leaves only the dots.
    EXPECT_EQ(window->sentenceLabel()->maskedText(), "...");
    // Verbs use the narrow panel: 1024 * 0.35 = 358.4, cut to 358. Sentences get 95% of the width,
    // which is 972.
    EXPECT_EQ(window->sentencePanel()->width(), int(1024 * 0.35));
    window->close();
}

TEST_F(Presentation, SentencesShowTheTargetsSentenceAndAnswerCaptions)
{
    ArchiveContents c;
    c.sentences = listOf({ sentenceLinesFrom(1, 8) });
    makeWindow(c);
    settings.CkTextPrezentacji->setChecked(true);
    showFirstTarget();
    int32_t t = task().target;
    // The sentence is built around the target's verb, and its full stop is not part of the word,
    // so it also stays in the masked text.
    EXPECT_EQ(sentencePanel(), "Ktos " + task().item(CElement::Verb, t) + " cos.");
    EXPECT_EQ(window->sentenceLabel()->maskedText(), "Ktos ... cos.");
    // In sentence levels the captions come from the Answer entries, not from the verbs.
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(window->slot(s).captionLabel()->caption(), task().item(CElement::Answer, s));
    EXPECT_EQ(window->sentencePanel()->width(), int(1024 * 0.95));
    window->close();
}

TEST_F(Presentation, WithCaptionsOffTheCaptionPanelsStayHiddenButBordersAndFramesWork)
{
    makeWindow();
    settings.CkPodpis->setChecked(false);
    showFirstTarget();
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(window->slot(s).captionPanel()->isVisible());
        EXPECT_TRUE(window->slot(s).framePanel()->isVisible());
        // The border keeps its colour and stays visible, so switching captions off must not hide
        // the whole slot.
        EXPECT_EQ(window->slot(s).framePanel()->color(), RGB(0, 128, 0));
    }
    EXPECT_TRUE(window->cursorShape()->isVisible());
    window->close();
}

TEST_F(Presentation, FourCorrectAnswersEmptyTheScreenAndTheNextOneFollows)
{
    ArchiveContents c;
    // Two screens of four need 8 of these 12 verbs, so the next screen can come from the same
    // level.
    c.verbs = listOf({ verbLinesFrom(1, 12), verbLinesFrom(13, 6) });
    makeWindow(c);
    showFirstTarget();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
        // The count is read before each answer and so runs 0, 1, 2, 3.
        EXPECT_EQ(window->flow().removedCount(), i);
        clickPhoto(true);
        // The first three answers lead to NextTarget and the fourth to ScreenDone, so the wait
        // takes either.
        ASSERT_TRUE(runUntil([this] { return state() == NextTarget || state() == ScreenDone; }));
    }
    ASSERT_TRUE(runUntil([this] { return state() == ScreenDone; }));
    EXPECT_EQ(window->infoLabel()->caption(), "");
    // All six slots are checked, including the two that this screen does not use.
    for (int s = 0; s < 6; ++s)
        EXPECT_FALSE(window->slot(s).photoPanel()->isVisible());
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    EXPECT_EQ(window->flow().removedCount(), 0);
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(window->slot(s).photoPanel()->isVisible());
    window->close();
}

TEST_F(Presentation, InReplacingModeTheFoundPhotoGetsAnotherSet)
{
    ArchiveContents c;
    c.sentences = listOf({ sentenceLinesFrom(1, 16) });
    makeWindow(c);
    settings.RBUzupelnianie->setChecked(true);
    showFirstTarget();
    // Both values are copied now, since the next target overwrites `target` and the refill
    // overwrites the picture's name.
    int32_t found = task().target;
    std::string before = task().item(CElement::Picture, found);
    Input::click(*window->slot(found).photo());
    // A found photo leads to another target here and not towards an empty screen. The picture may
    // be compared only once the window waits again, when the refill is done.
    ASSERT_TRUE(runUntil([this] { return state() == NextTarget; }));
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    EXPECT_NE(task().item(CElement::Picture, found), before);
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(window->slot(s).photoPanel()->isVisible());
    window->close();
}

// The refill key after a found photo (disappearing mode) brings the photo back as one to find:
// the screen asks for all four again.
TEST_F(Presentation, ARefillAfterAFoundPhotoMakesItOneToFindAgain)
{
    ArchiveContents c;
    c.verbs = listOf({ verbLinesFrom(1, 12), verbLinesFrom(13, 6) });
    makeWindow(c);
    showFirstTarget();
    clickPhoto(true);
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    ASSERT_EQ(window->flow().removedCount(), 1);
    // The key must undo the removal: the count falls from 1 to 0 and the empty slot is shown
    // again.
    Input::pressKey(vk::Add, ssCtrl);
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    EXPECT_EQ(window->flow().removedCount(), 0);
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(window->slot(s).photoPanel()->isVisible());
    window->close();
}

// A refill that finds the level's pass used up takes the decision (here: the level kept), and
// the window starts a new screen instead of going on with the found photo still in place.
TEST_F(Presentation, ARefillThatTakesADecisionStartsANewScreen)
{
    ArchiveContents c;
    // Five verbs are one more than the screen shows: the first right answer uses up the spare one,
    // and the next right answer finds nothing to refill with.
    c.verbs = listOf({ verbLinesFrom(1, 5), verbLinesFrom(13, 6) });
    makeWindow(c);
    settings.RBUzupelnianie->setChecked(true);
    // With limits of 0 and 100, a result of 2 out of 3, about 67%, lies between them, so the level
    // neither falls nor rises.
    setEdit(settings.EPoziomNizszy, 0);
    setEdit(settings.EPoziomWyzszy, 100);
    showFirstTarget();
    clickPhoto(true); // the fifth set comes in
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    ASSERT_EQ(window->engine.levelDecision, LevelDecision::None);
    // The wrong answer changes no photo and so needs no new set, but it brings the result to 1 of
    // 2 before the last answer makes it 2 of 3.
    clickPhoto(false);
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    clickPhoto(true); // nothing left: 2 of 3 right keeps the level
    // The decision is awaited first and the new question second; waiting only for the question
    // would not show that a decision had been taken.
    ASSERT_TRUE(runUntil([this] { return window->engine.levelDecision != LevelDecision::None; }));
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    EXPECT_EQ(window->engine.levelDecision, LevelDecision::Kept);
    // The list of used sets started again with the new screen. Had the old pass gone on, the five
    // sets used before would still be in it.
    EXPECT_EQ(window->engine.material.levels[window->engine.props.Poziom].used.size(), 4u)
        << "a new screen's four sets";
    EXPECT_EQ(window->flow().removedCount(), 0);
    window->close();
}

TEST_F(Presentation, AnalysisModeShowsTheCorrectPhotoBlinkingAndReplaysOnceMore)
{
    makeWindow();
    settings.RBAnaliza->setChecked(true);
    showFirstTarget();
    // The target is kept in a copy because the later checks on the frame and the slot must refer
    // to this photo even after the exercise has moved on.
    int32_t target = task().target;
    std::string entry = "wav\\Tavik\\" + task().item(CElement::Sound, target) + ".wav";
    clickPhoto(false);
    ASSERT_TRUE(runUntil([this] { return state() == ShowCorrectPending; }));
    ASSERT_TRUE(runUntil([this] { return state() == Retry; }));
    EXPECT_EQ(window->bar()->feedbackLabel->caption(), cp("PRAWIDŁOWE WYKONANIE"));
    EXPECT_EQ(window->slot(target).answerFrame()->pen().color(), RGB(89, 179, 47));
    EXPECT_NE(window->flow().blink(), 0);
    EXPECT_TRUE(window->blinkTimer()->isEnabled());
    // The recording was played once with the question and once more with the correct answer.
    EXPECT_EQ(playsOf(entry), 2);
    EXPECT_FALSE(window->bar()->speakerImage->isVisible()) << "the last allowed presentation";
    // The frame is hidden only for part of each blink, so the flag keeps the first such moment.
    // The lambda takes it by reference, or the change would be lost.
    bool seenHidden = false;
    ASSERT_TRUE(runUntil([&] {
        seenHidden = seenHidden || !window->slot(target).answerFrame()->isVisible();
        return seenHidden;
    }));
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    // The blinking must have stopped before the next question, or it would point at an answer
    // there.
    EXPECT_EQ(window->flow().blink(), 0);
    EXPECT_TRUE(window->slot(target).photoPanel()->isVisible()) << "a wrong answer keeps every photo";
    window->close();
}

TEST_F(Presentation, AMissingPhotoShowsTheDefaultPhoto)
{
    ArchiveContents c = twoVerbLevels();
    // The archive is made without photos, and this must be set before `makeWindow` receives it.
    c.photos = false;
    makeWindow(c);
    showFirstTarget();
    for (const std::string& e : log.entries())
        EXPECT_NE(e.rfind("Lista zdjęć, których", 0), 0u) << "a missing photo is no damaged one";
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(window->slot(s).photo()->isVisible());
        // The control being visible is not enough, since it could be empty; there must also be a
        // picture in it.
        EXPECT_FALSE(window->slot(s).photo()->picture().graphic() == nullptr);
    }
    window->close();
}

// Photos that do not decode are logged in slot order, each shown as the default photo.
TEST_F(Presentation, PhotosCutOffAreLoggedInSlotOrderAndShowTheDefaultPhoto)
{
    ArchiveContents c = twoVerbLevels();
    c.cutPhotos = true;
    makeWindow(c);
    showFirstTarget();
    std::vector<std::string> expected;
    // The expected lines are built from the task in slot order. The names are held in code page
    // 1250 and the log in UTF-8, hence the conversion.
    for (int s = 0; s < task().count; ++s)
        expected.push_back("Błąd odczytu zdjęcia: fot\\" + cp1250::toUtf8(task().item(CElement::Picture, s)) + ".jpg");
    std::vector<std::string> logged;
    for (const std::string& e : log.entries())
        if (e.rfind("Błąd odczytu", 0) == 0)
            logged.push_back(e);
    // Comparing whole vectors checks the order and also that no photo is reported twice or left
    // out.
    EXPECT_EQ(logged, expected);
    // The window's audit named every one of them when it was made.
    std::vector<std::string> entries = log.entries();
    auto listing = std::find_if(entries.begin(), entries.end(),
        [](const std::string& e) { return e.rfind("Lista zdjęć, których nie da się odczytać:", 0) == 0; });
    ASSERT_NE(listing, entries.end());
    size_t lines = 0;
    // Each entry of the listing starts on a new line with this prefix. The search goes on one
    // character after the last hit, so it neither finds the same one again nor runs for ever.
    for (size_t at = listing->find("\nPoziom: "); at != std::string::npos; at = listing->find("\nPoziom: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 12u) << *listing;
    // The default photo is read from the same archive the window uses, so the comparison needs no
    // fixed colour.
    RESDATFILE file(archivePath);
    std::vector<unsigned char> fallback;
    file.ReadEntry(file.FindEntry("not_found (default).jpg"), fallback);
    uint32_t expectedPixel = TJPEGImage::decode(fallback.data(), fallback.size(), 8).pixel(8, 8);
    for (int s = 0; s < task().count; ++s) {
        // The cast gives null for a graphic of another type, and the assertion stops the test
        // before it is used.
        auto* jpeg = dynamic_cast<TJPEGImage*>(window->slot(s).photo()->picture().graphic());
        ASSERT_NE(jpeg, nullptr);
        EXPECT_EQ(jpeg->width(), 16) << s;
        // The width alone would not identify the picture, so a pixel from the middle is compared
        // with the default photo as well.
        EXPECT_EQ(jpeg->decoded().pixel(8, 8), expectedPixel) << s;
    }
    window->close();
}

} // namespace
