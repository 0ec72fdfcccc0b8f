// What a screen shows: the photos and captions of a new screen, the target presented again or
// anew, the cursor and frames, the judging of an answer and the two ways a found photo goes.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "material/MaterialKind.h"
#include "media/Media.h"
#include "screen/SentenceText.h"
#include "screen/TrainingState.h"
#include "screen/cleverlabel/UntCleverLabel.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "widgets/GraphicError.h"

#include <algorithm>

namespace {

const TColor kFrameGreen = RGB(0, 128, 0);
const TColor kRight = RGB(89, 179, 47);
const TColor kWrong = RGB(255, 0, 0);
const char* const kDefaultPhoto = "not_found (default).jpg";

std::string underscored(std::string text)
{
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

} // namespace

// Clears the old screen, has the engine fill the task, then shows captions, photos, recording and
// cursor in that order. It stops after the photos when the task is not in the Answering state.
void TTavikMainForm::NewScreen()
{
    TimerSec->setEnabled(true);
    TimerOpoznienie->setEnabled(false);
    // JudgeAnswer measures the reaction time from this moment.
    screenStart = now();
    ResetScreen();
    engine.newScreenTask();
    // The task record counts the reaction time on the same clock as the window.
    engine.task.startTime = now();
    // The width comes before FitTexts, which measures against it, and prepareCaptions draws the
    // target whose sentence FitTexts fits.
    SetSentenceWidth();
    prepareCaptions();
    FitTexts();
    LoadPhotos();
    if (engine.task.state != TrainingState::Answering)
        return;
    if (engine.props.CzasReakcji == 1380)
        controlBar->HideClock();
    else
        controlBar->ShowClock();
    controlBar->SetClockFraction(1.0f);
    controlBar->RestoreItems(true);
    // DropFound ends the screen once the flags of the slots in use are all set, so flags left from
    // the last screen would end this one too early.
    removed.fill(false);
    for (int s = 0; s < std::min(engine.task.count, kSlots); ++s) {
        SetSlotFrame(0, s);
        SetSlotFrame(1, s);
        answerFrames[s]->hide();
    }
    SKursor->hide();
    repaint();
    userBreak = false;
    idleSeconds = 0;
    autoReplayPending = true;
    // The first playing is not counted; GlosnikClick then sets the flag, so later ones are. With 2
    // repetitions allowed the recording plays once here and twice more on request.
    countReplay = false;
    engine.task.repetitions = 0;
    GlosnikClick();
    PlaceCursor(1, 0, true, clYellow);
}

std::string TTavikMainForm::captionText(int slot) const
{
    const CCwiczenie& t = engine.task;
    switch (engine.kindOfLevel(engine.props.Poziom)) {
    case MaterialKind::Expressions:
        return t.item(CElement::Text, slot);
    case MaterialKind::Sentences:
        return t.item(CElement::Answer, slot);
    case MaterialKind::Verbs:
        return t.item(CElement::Verb, slot);
    default:
        return {};
    }
}

// Draws the target among the slots in use and takes over its sentence set. The range check keeps a
// target outside the slots from being used as an index.
void TTavikMainForm::prepareCaptions()
{
    int n = std::clamp(engine.task.count, 0, kSlots);
    for (int s = 0; s < n; ++s)
        captionLabels[s]->setCaption(trimBlanks(captionText(s)));
    engine.chooseTarget(n);
    if (engine.task.target >= 0 && engine.task.target < kSlots)
        engine.task.sentenceSet = engine.task.setIndex[engine.task.target];
}

// The sentence panel of the target, by the kind of material.
void TTavikMainForm::fillSentence()
{
    const CCwiczenie& t = engine.task;
    int target = std::clamp(t.target, 0, kSlots - 1);
    const std::string& verb = t.item(CElement::Verb, target);
    SentenceText text;
    switch (engine.kindOfLevel(engine.props.Poziom)) {
    case MaterialKind::Expressions: {
        const std::string& whole = t.item(CElement::Text, target);
        // A verb whose letters also occur in the Before text, as "ma" does in "mama", is left
        // unmasked, since a mask on the first match could hit the wrong place. An empty verb is
        // excluded because find would match it in any text.
        if (!verb.empty() && t.item(CElement::Before, target).find(verb) != std::string::npos)
            text = SentenceText::withWord(whole, "");
        else
            text = SentenceText::withWord(SentenceText::maskFirst(whole, verb), verb);
        break;
    }
    case MaterialKind::Sentences:
        text = SentenceText::sentenceWithVerb(SentenceText::maskFirst(t.sentence, verb), verb);
        break;
    case MaterialKind::Verbs:
        text = SentenceText::withWord("", verb);
        break;
    default:
        // An unknown kind leaves the previous sentence in place.
        return;
    }
    sentenceLabel->setCaption(text.caption);
    sentenceLabel->HighlightWords(text.first, text.count);
}

void TTavikMainForm::ResetScreen()
{
    for (int s = 0; s < kSlots; ++s) {
        // In the parent's colour the frame cannot be told from the background, yet the panel's
        // visibility does not change; LoadPhotos paints it green again.
        framePanels[s]->setColor(framePanels[s]->parent()->color());
        photos[s]->hide();
    }
    PlaceCursor(1, 0, false, clGreen);
}

void TTavikMainForm::LoadPhotos()
{
    int n = std::clamp(engine.task.count, 0, kSlots);
    // The old photos are hidden before the first new one loads, so old and new do not stand side
    // by side.
    for (int s = 0; s < n; ++s)
        photos[s]->hide();
    for (int s = 0; s < n; ++s)
        LoadPhoto(s);
    for (TPanel* p : framePanels)
        p->setColor(kFrameGreen);
}

// Looks for the picture under its plain name, then with underscores for spaces, so "pije kawe" is
// also found as "pije_kawe", and last falls back to the default photo.
void TTavikMainForm::LoadPhoto(int s)
{
    if (s < 0 || s >= kSlots)
        return;
    const RESDATFILE& file = engine.dataFile;
    std::string name = "fot\\" + engine.task.item(CElement::Picture, s) + ".jpg";
    if (file.FindEntry(name) < 0)
        name = underscored(name);
    if (file.FindEntry(name) < 0)
        name = kDefaultPhoto;
    try {
        LoadJpeg(file, name, *photos[s]);
    } catch (const EInvalidGraphic&) {
        // A damaged photo is logged and the default photo shown in its place.
        LogWrite("lxr_Tavik",
            "B\xB3\xB9"
            "d odczytu zdj\xEA"
            "cia: "
                + name);
        // A default photo that has just failed is not tried again. If it fails as the replacement,
        // the error is dropped and the slot is still shown, so the training goes on.
        if (name != kDefaultPhoto) {
            try {
                LoadJpeg(file, kDefaultPhoto, *photos[s]);
            } catch (const EInvalidGraphic&) {
            }
        }
    }
    photos[s]->show();
    photoPanels[s]->show();
    framePanels[s]->setColor(kFrameGreen);
}

void TTavikMainForm::SetSlotFrame(int row, int s)
{
    TShape* shape = row == 0 ? captionShapes[s] : photoShapes[s];
    shape->pen().setWidth(2);
    // Drawn in the parent's colour, the shape is shown but cannot be seen.
    shape->pen().setColor(shape->parent()->color());
    shape->show();
}

// Moves both the drawn cursor and its place in the task, even when visible is false. Drawing uses
// the clamped slot, while the task keeps the slot as given, and JudgeAnswer compares that one with
// the target.
void TTavikMainForm::PlaceCursor(int row, int slot, bool visible, TColor color)
{
    int s = std::clamp(slot, 0, kSlots - 1);
    TPanel* panel = row == 0 ? captionPanels[s] : framePanels[s];
    SKursor->setBoundsRect(panel->boundsRect().inflated(8));
    SKursor->setVisible(visible);
    SKursor->brush().setColor(color);
    SKursor->pen().setColor(color);
    engine.task.cursorRow = row;
    engine.task.cursorSlot = slot;
}

void TTavikMainForm::restoreBar()
{
    controlBar->ShowFeedback(5);
    controlBar->RestoreItems(true);
    controlBar->SetClockFraction(1.0f);
    controlBar->repaint();
    CenterPanel->show();
}

// A visible frame panel marks a slot still in play; DropFound hides the panel of a found photo.
bool TTavikMainForm::anyFrameShown() const
{
    return std::any_of(framePanels.begin(), framePanels.end(), [](TPanel* p) { return p->isVisible(); });
}

// Steps 1 to 3 of presenting a target on the same screen: the bar restored, the cursor on the
// first slot still shown and a target among the photos still shown.
void TTavikMainForm::presentTargetStart()
{
    restoreBar();
    CCwiczenie& t = engine.task;
    int first = 0;
    while (first < kSlots && !framePanels[first]->isVisible())
        ++first;
    // With no frame left the search ends at kSlots, and slot 0 stands in as a valid index.
    first = first < kSlots ? first : 0;
    t.cursorSlot = first;
    t.replaceSlot = first;
    drawVisibleTarget();
}

void TTavikMainForm::drawVisibleTarget()
{
    int n = std::clamp(engine.task.count, 0, kSlots);
    // Drawn before the checks, so the task has a fresh target even when the method returns early.
    engine.chooseTarget(n);
    if (!anyFrameShown() || n == 0)
        return;
    // Only slots below n can be drawn; when none of them is shown the first draw stands.
    bool reachable = false;
    for (int s = 0; s < n; ++s)
        reachable = reachable || framePanels[s]->isVisible();
    // Draws again until a shown slot comes up: with 4 slots and 0 and 2 gone, draws of 0 and 2 are
    // discarded. The reachable check keeps this from running forever. The target is used as an
    // index unchecked, so chooseTarget has to leave it below n.
    while (reachable && !framePanels[engine.task.target]->isVisible())
        engine.chooseTarget(n);
}

// Steps 4 and 5: the sentence of the new target, its recording and the cursor.
void TTavikMainForm::presentTargetFinish()
{
    CCwiczenie& t = engine.task;
    int target = std::clamp(t.target, 0, kSlots - 1);
    int kind = engine.kindOfLevel(engine.props.Poziom);
    // For verbs the sentence set stays as it was.
    if (kind == MaterialKind::Expressions || kind == MaterialKind::Sentences)
        t.sentenceSet = t.setIndex[target];
    // fillSentence masks the verb in this text, so the sentence has to be rebuilt before
    // FitSentence; otherwise that of the last target would be shown.
    if (kind == MaterialKind::Sentences)
        t.sentence = t.item(CElement::Before, target) + " " + t.item(CElement::Verb, target) + " "
            + t.item(CElement::After, target);
    if (kind >= 0 && kind <= 2)
        FitSentence();
    countReplay = false;
    t.repetitions = 0;
    GlosnikClick();
    PlaceCursor(1, t.cursorSlot, true, clYellow);
    idleSeconds = 0;
    autoReplayPending = true;
    // Set last, once sentence, recording and cursor are in place, because FormKeyDown ignores the
    // training keys while the state is past Answering.
    t.state = TrainingState::Answering;
}

// The way a found photo leaves the screen: its slot is hidden and flagged, then a target is drawn
// among the rest, or the screen ends when none is left.
void TTavikMainForm::DropFound()
{
    for (TShape* frame : answerFrames)
        frame->hide();
    SKursor->hide();
    CCwiczenie& t = engine.task;
    int target = std::clamp(t.target, 0, kSlots - 1);
    captionPanels[target]->hide();
    captionShapes[target]->hide();
    framePanels[target]->hide();
    photoShapes[target]->hide();
    photoPanels[target]->hide();
    removed[target] = true;
    int n = std::clamp(t.count, 0, kSlots);
    // Only the slots in use count. With a count of zero the range is empty, the test holds and the
    // screen ends.
    if (std::all_of(removed.begin(), removed.begin() + n, [](bool r) { return r; })) {
        FinishScreen("", 0);
        return;
    }
    presentTargetStart();
    presentTargetFinish();
}

void TTavikMainForm::PresentAgain()
{
    for (TShape* frame : answerFrames)
        frame->hide();
    presentTargetStart();
    // Checked after presentTargetStart, which copes with an empty screen; without this check a
    // target nobody can see would be played.
    if (!anyFrameShown()) {
        FinishScreen("", 0);
        return;
    }
    presentTargetFinish();
}

// Puts new material in place of the found photo and presents a new target. Returns false when the
// refill moved the training to another level; the slot is then neither fitted nor loaded.
bool TTavikMainForm::ReplaceFound()
{
    restoreBar();
    CCwiczenie& t = engine.task;
    int n = std::clamp(t.count, 0, kSlots);
    for (int s = 0; s < n; ++s) {
        SetSlotFrame(0, s);
        SetSlotFrame(1, s);
        answerFrames[s]->hide();
    }
    SKursor->hide();
    int32_t level = engine.props.Poziom;
    engine.refillSlot(level, !engine.props.Zestawy, t.replaceSlot);
    if (engine.props.Poziom != level)
        return false;
    FitSlotText(t.replaceSlot);
    LoadPhoto(t.replaceSlot);
    // Slots hidden earlier are refilled as well. The slot just replaced is passed over because
    // LoadPhoto has shown its panel again.
    for (int s = 0; s < n; ++s) {
        if (photoPanels[s]->isVisible())
            continue;
        t.replaceSlot = s;
        engine.refillSlot(level, !engine.props.Zestawy, s);
        FitSlotText(s);
        LoadPhoto(s);
    }
    // PresentAgain would set the state back to Answering and so undo the end of the training.
    if (t.state == TrainingState::Ending)
        return true;
    PresentAgain();
    return true;
}

void TTavikMainForm::FinishScreen(const std::string& message, int n)
{
    SKursor->hide();
    controlBar->ShowFeedback(5);
    CenterPanel->show();
    setMessages(message, "");
    engine.task.state = TrainingState::ScreenDone;
    engine.task.phase = wait(n);
    // Goes over all slots and not just those in use, so nothing remains of a screen with more
    // pictures.
    for (int s = 0; s < kSlots; ++s) {
        answerFrames[s]->hide();
        photoPanels[s]->hide();
        captionPanels[s]->hide();
        framePanels[s]->hide();
        framePanels[s]->setColor(framePanels[s]->parent()->color());
    }
    PanelZdanie->hide();
}

void TTavikMainForm::ChooseAnswer()
{
    // Hidden directly and not through PlaceCursor, which would overwrite the cursor slot that
    // JudgeAnswer still has to compare.
    SKursor->hide();
    controlBar->ShowFeedback(5);
    engine.task.state = TrainingState::AnswerChosen;
    engine.task.phase = wait(1);
}

bool TTavikMainForm::JudgeAnswer()
{
    CCwiczenie& t = engine.task;
    // Only the slot decides; pointing at the caption or at the photo counts the same.
    bool correct = t.cursorSlot == t.target;
    int slot = std::clamp(t.cursorSlot, 0, kSlots - 1);
    answerFrames[slot]->pen().setColor(correct ? kRight : kWrong);
    answerFrames[slot]->show();
    t.answersGiven += 1;
    t.correct = correct;
    // The time since the screen began, less the pauses: start 1000, pauses 200 and now 4200 give
    // 3000. The record's own fields are set first, since only the time is passed.
    engine.recordAnswer(now() - screenStart - t.pauseTime);
    return correct;
}

void TTavikMainForm::StartTimeout()
{
    CCwiczenie& t = engine.task;
    t.state = TrainingState::TimedOut;
    t.phase = 2;
    t.timeoutSound = true;
    controlBar->HideClock();
    fadeValue = 1.0f;
    LInfo->setCaption("");
    // NewScreen stops this timer but does not restore its interval.
    TimerOpoznienie->setInterval(14);
    TimerOpoznienie->setEnabled(true);
    PlaceCursor(1, 0, false, clGreen);
}

// Marks the right photo and plays its recording once more; the caller chooses through next which
// state follows.
void TTavikMainForm::ShowCorrectAnswer(int n, int32_t next)
{
    CCwiczenie& t = engine.task;
    t.phase = wait(n);
    // Set before GlosnikClick, which plays nothing in the Ending state.
    t.state = next;
    int target = std::clamp(t.target, 0, kSlots - 1);
    PlaceCursor(1, target, false, clGreen);
    SKursor->hide();
    answerFrames[target]->pen().setColor(kRight);
    answerFrames[target]->show();
    TimerTics->setEnabled(true);
    blink = 1;
    countReplay = true;
    // One below the limit leaves room for exactly one more playing, however many were used: with 3
    // allowed the count goes from 2 to 3 and the speaker is hidden. With 0 allowed GlosnikClick
    // returns at once.
    t.repetitions = engine.props.LiczbaPowtPrez - 1;
    GlosnikClick();
}
