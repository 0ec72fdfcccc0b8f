// What a screen shows and how it answers: a new screen, the target presented again or anew, the
// cursor, the judging of an answer, the two ways a found photo goes and the recording.
#include "screen/TrainingFlow.h"

#include "engine/TrainingState.h"
#include "material/EntryNames.h"
#include "material/MaterialKind.h"
#include "screen/ScreenTexts.h"
#include "support/Clock.h"
#include "support/Log.h"

#include <algorithm>

// Every index into m_slots taken from the record's count goes through this limit or one like it,
// and the view is promised a count within 0..6: a stored 8 becomes 6, a negative one 0.
int TrainingFlow::count() const
{
    return std::clamp(m_engine.task.count, 0, kSlots);
}

// The order matters: newScreenTask fills the record that the captions are read from,
// prepareCaptions chooses the target, and composeSentence then needs that target.
void TrainingFlow::newScreen()
{
    m_view.runTick(true);
    m_view.runGuard(false);
    resetScreen();
    m_engine.newScreenTask();
    // The task record counts the reaction time on the same clock as the window.
    m_engine.task.startTime = Now();
    m_view.setSentenceWidth();
    prepareCaptions();
    composeSentence();
    slotsInUseShown();
    m_view.fitTexts();
    loadPhotos();
    // The new task may have moved the state on, so the photos stand but no cursor is shown and
    // nothing is played. The removed flags and the replay counters also keep their old values
    // then.
    if (m_engine.task.state != TrainingState::Answering)
        return;
    m_view.showClock(m_engine.props.CzasReakcji != 1380);
    m_view.setClockFraction(1.0f);
    m_view.restoreBarItems(BarItems::All);
    for (SlotState& s : m_slots)
        s.removed = false;
    m_view.resetSlotFrames(std::min(m_engine.task.count, kSlots));
    m_view.hideCursor();
    m_view.repaintWindow();
    m_userBreak = false;
    m_idleSeconds = 0;
    m_autoReplayPending = true;
    // The first playing of a target is free: replay() sees false here, leaves repetitions at 0 and
    // sets the flag itself, so that later replays count.
    m_countReplay = false;
    m_engine.task.repetitions = 0;
    replay();
    // Playback waits for the end of the recording, so the cursor appears only once the target has
    // been heard.
    placeCursor(1, 0, CursorVisibility::Shown);
}

// Also moves the stored cursor back to slot 0, so that the position from the last screen is not
// carried into the new one.
void TrainingFlow::resetScreen()
{
    m_view.clearSlots();
    placeCursor(1, 0, CursorVisibility::Hidden);
}

// The kind follows from the current level, not from the task; a level of no known kind gives an
// empty caption.
std::string TrainingFlow::captionText(int slot) const
{
    const CCwiczenie& t = m_engine.task;
    switch (m_engine.kindOfLevel(m_engine.props.Poziom)) {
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

void TrainingFlow::prepareCaptions()
{
    int n = count();
    m_view.setCaptions(n);
    m_engine.chooseTarget(n);
    // The target indexes setIndex, so a value outside the slots, as may stand when no slot is in
    // use, leaves sentenceSet as it was.
    if (m_engine.task.target >= 0 && m_engine.task.target < kSlots)
        m_engine.task.sentenceSet = m_engine.task.setIndex[m_engine.task.target];
}

// The whole sentence of the target: the words before, the verb, the words after.
void TrainingFlow::composeSentence()
{
    CCwiczenie& t = m_engine.task;
    // Without a valid target the previous sentence stays in the record.
    if (t.target >= 0 && t.target < kSlots)
        t.sentence = t.item(CElement::Before, t.target) + " " + t.item(CElement::Verb, t.target) + " "
            + t.item(CElement::After, t.target);
}

// Only the flags change here, and photoShown and removed are left alone; slotsInUseShown turns the
// borders back on for the slots in use.
void TrainingFlow::layoutHidSlots()
{
    for (SlotState& s : m_slots) {
        s.frameShown = false;
        s.captionShown = false;
    }
}

// This only adds: slots from count upwards keep their flags, while a slot dropped earlier gets its
// border flag back. Captions follow the Podpisy setting.
void TrainingFlow::slotsInUseShown()
{
    for (int s = 0; s < m_engine.task.count && s < kSlots; ++s) {
        m_slots[s].frameShown = true;
        m_slots[s].captionShown = m_engine.props.Podpisy;
    }
}

// photoShown means that a photo was requested, since the view reports nothing back. replaceFound
// later takes a false flag as a slot to refill.
void TrainingFlow::loadPhotos()
{
    int n = count();
    m_view.loadPhotos(n);
    for (int s = 0; s < n; ++s)
        m_slots[s].photoShown = true;
}

void TrainingFlow::loadPhoto(int s)
{
    if (s < 0 || s >= kSlots)
        return;
    m_view.loadPhoto(s);
    m_slots[s].photoShown = true;
}

// Only the drawing is limited to 0..5; the record keeps the slot as given. A slot of 7 would be
// drawn at 5 but compared as 7 in judgeAnswer.
void TrainingFlow::placeCursor(int row, int slot, CursorVisibility visibility)
{
    m_view.showCursor(row, std::clamp(slot, 0, kSlots - 1), visibility);
    m_engine.task.cursorRow = row;
    m_engine.task.cursorSlot = slot;
}

void TrainingFlow::restoreBar()
{
    m_view.showFeedback(FeedbackKind::Blank);
    m_view.restoreBarItems(BarItems::All);
    m_view.setClockFraction(1.0f);
    m_view.repaintBar();
    m_view.showCenter(true);
}

// Looks at all six slots, even those beyond count, so a true result does not yet mean that a
// target can be drawn; drawVisibleTarget checks the slots below n for that.
bool TrainingFlow::anyFrameShown() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const SlotState& s) { return s.frameShown; });
}

// Steps 1 to 3 of presenting a target on the same screen: the bar restored, the cursor on the
// first slot still shown and a target among the photos still shown.
void TrainingFlow::presentTargetStart()
{
    restoreBar();
    CCwiczenie& t = m_engine.task;
    int first = 0;
    while (first < kSlots && !m_slots[first].frameShown)
        ++first;
    // With no border shown the search ends at 6, and slot 0 is taken to keep the index valid. With
    // slots 0 and 1 dropped, the cursor starts on 2.
    first = first < kSlots ? first : 0;
    t.cursorSlot = first;
    t.replaceSlot = first;
    drawVisibleTarget();
}

// Draws again until the target falls on a shown slot. With four slots and 0 and 2 dropped, a draw
// of 0 or 2 is repeated and 1 or 3 stands. The loop relies on chooseTarget varying its result, and
// would not end without a reachable slot.
void TrainingFlow::drawVisibleTarget()
{
    int n = count();
    m_engine.chooseTarget(n);
    if (!anyFrameShown() || n == 0)
        return;
    // Only slots below n can be drawn; when none of them is shown the first draw stands.
    bool reachable = false;
    for (int s = 0; s < n; ++s)
        reachable = reachable || m_slots[s].frameShown;
    while (reachable && !m_slots[m_engine.task.target].frameShown)
        m_engine.chooseTarget(n);
}

// Steps 4 and 5: the sentence of the new target, its recording and the cursor.
void TrainingFlow::presentTargetFinish()
{
    CCwiczenie& t = m_engine.task;
    int target = std::clamp(t.target, 0, kSlots - 1);
    int kind = m_engine.kindOfLevel(m_engine.props.Poziom);
    if (kind == MaterialKind::Expressions || kind == MaterialKind::Sentences)
        t.sentenceSet = t.setIndex[target];
    if (kind == MaterialKind::Sentences)
        t.sentence = t.item(CElement::Before, target) + " " + t.item(CElement::Verb, target) + " "
            + t.item(CElement::After, target);
    if (kind >= 0 && kind <= 2)
        m_view.fitSentence();
    // As on a new screen, the first playing of this target is not charged against the allowed
    // repetitions.
    m_countReplay = false;
    t.repetitions = 0;
    replay();
    placeCursor(1, t.cursorSlot, CursorVisibility::Shown);
    m_idleSeconds = 0;
    m_autoReplayPending = true;
    // Set last: until then selectByMouse, pressLabel and nextScreen refuse to act, so no click is
    // taken as an answer to a target still being presented.
    t.state = TrainingState::Answering;
}

// The flags must be cleared before presentTargetStart, which picks both cursor and target by
// frameShown and would otherwise offer the found photo again.
void TrainingFlow::dropFound()
{
    m_view.hideAnswerFrames();
    m_view.hideCursor();
    CCwiczenie& t = m_engine.task;
    int target = std::clamp(t.target, 0, kSlots - 1);
    m_view.dropSlot(target);
    SlotState& dropped = m_slots[target];
    dropped.captionShown = false;
    dropped.frameShown = false;
    dropped.photoShown = false;
    dropped.removed = true;
    int n = count();
    // Only the slots in use decide; with four slots, the fourth drop ends the screen. A count of 0
    // also ends it, as all_of is true for an empty range.
    if (std::all_of(m_slots.begin(), m_slots.begin() + n, [](const SlotState& s) { return s.removed; })) {
        finishScreen("", 0);
        return;
    }
    presentTargetStart();
    presentTargetFinish();
}

// Unlike dropFound it takes nothing off: the same photos stay and only the target and cursor are
// chosen anew.
void TrainingFlow::presentAgain()
{
    m_view.hideAnswerFrames();
    presentTargetStart();
    if (!anyFrameShown()) {
        finishScreen("", 0);
        return;
    }
    presentTargetFinish();
}

// True means the caller has nothing more to do, either because the target was presented again or
// because the training is ending. False means a refill failed while the training goes on, and the
// caller needs a new screen.
bool TrainingFlow::replaceFound()
{
    restoreBar();
    CCwiczenie& t = m_engine.task;
    int n = count();
    m_view.resetSlotFrames(n);
    m_view.hideCursor();
    // After any decision the screen is not continued: a new one starts, or the training ends.
    int32_t level = m_engine.props.Poziom;
    if (!m_engine.refillSlot(level, !m_engine.props.Zestawy, t.replaceSlot))
        return t.state == TrainingState::Ending;
    refilled(t.replaceSlot);
    // refilled() turns on the borders of all slots in use, so a slot dropped earlier would count
    // as shown without a photo. Each of these gets a new set before a target is drawn.
    for (int s = 0; s < n; ++s) {
        if (m_slots[s].photoShown)
            continue;
        t.replaceSlot = s;
        if (!m_engine.refillSlot(level, !m_engine.props.Zestawy, s))
            return t.state == TrainingState::Ending;
        refilled(s);
    }
    if (t.state == TrainingState::Ending)
        return true;
    presentAgain();
    return true;
}

// A slot with a new set: shown, its texts fitted, its photo loaded, and no longer found.
void TrainingFlow::refilled(int s)
{
    slotsInUseShown();
    m_view.fitSlotText(s);
    loadPhoto(s);
    m_slots[s].removed = false;
}

// Nothing is started here; the state and phase leave the next step to the one-second tick. The
// removed flags stay set until newScreen clears them.
void TrainingFlow::finishScreen(const std::string& message, int n)
{
    m_view.hideCursor();
    m_view.showFeedback(FeedbackKind::Blank);
    m_view.showCenter(true);
    m_view.setMessages(message, "");
    m_engine.task.state = TrainingState::ScreenDone;
    m_engine.task.phase = wait(n);
    m_view.finishSlots();
    for (SlotState& s : m_slots) {
        s.photoShown = false;
        s.captionShown = false;
        s.frameShown = false;
    }
}

// Nothing is judged yet, so cursorSlot must already hold the choice. Leaving the Answering state
// also shuts out further clicks.
void TrainingFlow::chooseAnswer()
{
    m_view.hideCursor();
    m_view.showFeedback(FeedbackKind::Blank);
    m_engine.task.state = TrainingState::AnswerChosen;
    m_engine.task.phase = wait(1);
}

bool TrainingFlow::judgeAnswer()
{
    CCwiczenie& t = m_engine.task;
    bool correct = t.cursorSlot == t.target;
    t.answersGiven += 1;
    // recordAnswer is passed only the time, so the count and the verdict are written to the record
    // before it is called.
    t.correct = correct;
    // The reaction runs from this target's own start (the end of its recording), less pauses.
    m_engine.recordAnswer(Now() - t.startTime - t.pauseTime);
    return correct;
}

void TrainingFlow::startTimeout()
{
    CCwiczenie& t = m_engine.task;
    t.state = TrainingState::TimedOut;
    // A fixed count, not passed through wait(), so the tempo does not change it.
    t.phase = 2;
    t.timeoutSound = true;
    m_view.showClock(false);
    m_fadeValue = 1.0f;
    m_view.clearInfoMessage();
    m_view.setGuardInterval(14);
    // The guard timer drives the clock's animation here, and while it runs moveCursor and
    // replayByKey return at once.
    m_view.runGuard(true);
    placeCursor(1, 0, CursorVisibility::Hidden);
}

// Moves the stored cursor onto the target, so judgeAnswer must have run before; afterwards the
// comparison would come out as correct.
void TrainingFlow::showCorrectAnswer(int n, TrainingState next)
{
    CCwiczenie& t = m_engine.task;
    t.phase = wait(n);
    t.state = next;
    int target = std::clamp(t.target, 0, kSlots - 1);
    placeCursor(1, target, CursorVisibility::Hidden);
    m_view.hideCursor();
    m_view.showAnswerFrame(target, true);
    m_view.runBlink(true);
    m_blink = 1;
    m_countReplay = true;
    // Leaves exactly one playing, even if the user has spent them all: with 3 allowed, repetitions
    // becomes 2, replay() raises it to 3 and hides the speaker.
    t.repetitions = m_engine.props.LiczbaPowtPrez - 1;
    replay();
}

void TrainingFlow::moveCursor(Direction direction)
{
    if (m_view.isGuardRunning())
        return;
    m_view.runGuard(true);
    CCwiczenie& t = m_engine.task;
    int n = count();
    // The slots form two rows of h. With six in use, Down from 1 leads to 4 and Up from 4 to 1; a
    // move onto a hidden slot leaves the cursor where it is.
    int h = n / 2;
    int r = t.cursorRow;
    int c = t.cursorSlot;
    auto shown = [&](int k) { return r == 0 ? m_slots[k].captionShown : m_slots[k].frameShown; };
    if (direction == Direction::Down) {
        if (c >= h)
            return;
        if (shown(c + h))
            c += h;
    } else if (direction == Direction::Up) {
        if (c < h)
            return;
        if (shown(c - h))
            c -= h;
    } else if (direction == Direction::Right) {
        int k = c + 1;
        while (k < n && !shown(k))
            ++k;
        // Past the end the search wraps to the start and stops at c. With six slots, 4 current and
        // 5 hidden, Right reaches 0 if shown; with no other slot shown, the cursor stays.
        if (k >= n)
            for (k = 0; k < c && !shown(k); ++k) { }
        c = k < n && shown(k) ? k : c;
    } else {
        int k = c - 1;
        while (k >= 0 && !shown(k))
            --k;
        if (k < 0)
            for (k = n - 1; k > c && !shown(k); --k) { }
        c = k >= 0 && shown(k) ? k : c;
    }
    // A later refill replaces the slot under the cursor, so replaceSlot follows each move.
    t.replaceSlot = c;
    placeCursor(r, c, CursorVisibility::Shown);
}

void TrainingFlow::replayByKey()
{
    if (m_view.isGuardRunning())
        return;
    m_view.runGuard(true);
    m_countReplay = true;
    replay();
}

void TrainingFlow::replaceRandomSlot()
{
    m_engine.task.replaceSlot = m_engine.random().index(m_engine.task.count);
    if (!replaceFound())
        newScreen();
}

// A slot beyond those in use counts as slot 0 and is still selected, whereas pressLabel ignores
// such a slot.
void TrainingFlow::clickPhoto(int slot)
{
    if (!m_engine.props.Mysz)
        return;
    m_engine.task.clickRow = 0;
    m_engine.task.clickSlot = slot < m_engine.task.count ? slot : 0;
    selectByMouse();
}

void TrainingFlow::clickCaption(int slot)
{
    if (!m_engine.props.Mysz)
        return;
    m_engine.task.clickRow = 0;
    m_engine.task.clickSlot = slot >= 0 && slot < std::min(m_engine.task.count, kSlots) ? slot : 0;
    selectByMouse();
}

void TrainingFlow::pressLabel(int row, int slot, bool rightButton)
{
    CCwiczenie& t = m_engine.task;
    if (!m_engine.props.Mysz || t.state != TrainingState::Answering)
        return;
    if (slot >= std::min(t.count, kSlots))
        slot = -1;
    t.clickRow = slot < 0 ? 0 : row;
    t.clickSlot = slot < 0 ? 0 : slot;
    if (slot < 0)
        return;
    // The right button only moves the cursor in the record: no answer is chosen and the view is
    // not told.
    if (rightButton) {
        t.cursorRow = row;
        t.cursorSlot = slot;
        return;
    }
    selectByMouse();
}

void TrainingFlow::selectByMouse()
{
    CCwiczenie& t = m_engine.task;
    if (!m_engine.props.Mysz || t.state != TrainingState::Answering)
        return;
    t.cursorRow = t.clickRow;
    t.cursorSlot = t.clickSlot;
    t.replaceSlot = t.clickSlot;
    chooseAnswer();
    // chooseAnswer hides the cursor, so it is shown again afterwards. This also sets cursorRow to
    // 1, whichever row was clicked.
    placeCursor(1, t.clickSlot, CursorVisibility::Shown);
}

void TrainingFlow::nextScreen()
{
    if (!m_engine.props.Mysz || m_engine.task.state != TrainingState::Answering)
        return;
    m_view.hideCursor();
    newScreen();
}

// With 2 allowed, the free first playing leaves repetitions at 0, two replays raise it to 2, the
// speaker goes and a third is refused. A setting of 0 plays nothing and leaves startTime alone.
void TrainingFlow::replay()
{
    CCwiczenie& t = m_engine.task;
    int32_t allowed = m_engine.props.LiczbaPowtPrez;
    if (allowed == 0)
        return;
    if (t.repetitions >= allowed || t.state == TrainingState::Ending)
        return;
    if (m_countReplay)
        t.repetitions += 1;
    else
        m_countReplay = true;
    m_idleSeconds = 0;
    m_view.showSpeaker(t.repetitions < allowed);
    playRecording();
    // Takes off the pauses so far, because judgeAnswer subtracts the whole pauseTime. In seconds:
    // a replay ending at 100 with 3 paused stores 97; an answer at 110 with 5 paused gives 110 -
    // 97 - 5 = 8, which is 10 less the 2 paused since.
    t.startTime = Now() - t.pauseTime;
}

void TrainingFlow::playRecording()
{
    const CCwiczenie& t = m_engine.task;
    std::string name;
    if (kindValid() && t.target >= 0 && t.target < kSlots)
        name = t.item(CElement::Sound, t.target);
    std::string entry = entrynames::recording(name);
    // -1 means the entry is missing. The substitute sound is played only if the archive has it,
    // but the log line is written either way.
    if (m_view.play(entry, TrainingView::Playback::Sync) != -1)
        return;
    if (m_engine.dataFile.FindEntry("not_found.wav") >= 0)
        m_view.play("not_found.wav", TrainingView::Playback::Sync);
    LogWrite("lxr_Tavik", screenText(ScreenText::SoundPlayError) + entry);
}
