// What the training flow shows, plays and times, painted on the window's widgets: the messages,
// the bar, the timers, the recordings, and the photos, captions, cursor and frames of the slots.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "material/EntryNames.h"
#include "material/MaterialKind.h"
#include "media/Media.h"
#include "screen/ScreenTexts.h"
#include "screen/SentenceText.h"
#include "screen/cleverlabel/UntCleverLabel.h"
#include "summary/InfoPanel.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "widgets/GraphicError.h"

#include <algorithm>

namespace {

// Carries out on the window's widgets what the training flow asks for: messages, bar, timers,
// sound, and the contents of the slots. Most methods hand one request to one widget, and the flow
// keeps the state and decides the order. Requests to the control bar are dropped when there is no
// bar. Photos and recordings come from engine.dataFile, and texts from the task in the engine.
// Photos are looked up by name, decoded, replaced by the default photo when damaged, and then
// shown.
const TColor kFrameGreen = RGB(0, 128, 0);
const TColor kRight = RGB(89, 179, 47);
const TColor kWrong = RGB(255, 0, 0);
// Stands in both for a picture that has no entry in the data file and for one that fails to
// decode.
const char* const kDefaultPhoto = "not_found (default).jpg";

} // namespace

void TTavikMainForm::showCenter(bool shown)
{
    m_center->setVisible(shown);
}

void TTavikMainForm::clearInfoMessage()
{
    m_info->setCaption("");
}

// The font follows the tighter of the two dimensions so that the text fits narrow windows too. A
// client area of 1920 by 1080 gives min(45, 60) = 45, with the text starting at 360.
void TTavikMainForm::showLevelMessage(const std::string& text)
{
    m_info->setTop(clientHeight() / 3);
    m_info->font().setSize(std::min(clientHeight() / 24, clientWidth() / 32));
    m_info->setCaption(text);
}

void TTavikMainForm::showSummary(const TRN_RESULTS& results, double trainingLimit)
{
    m_summary->ShowSummary(results, trainingLimit);
    m_summary->bringToFront();
}

void TTavikMainForm::hideSummary()
{
    // The flow's stop() asks for this whether or not a summary was shown, so a panel that does not
    // exist is accepted.
    if (m_summary)
        m_summary->hide();
}

void TTavikMainForm::closeWindow()
{
    close();
}

void TTavikMainForm::repaintWindow()
{
    repaint();
}

void TTavikMainForm::showFeedback(FeedbackKind kind)
{
    if (m_bar)
        m_bar->ShowFeedback(kind);
}

void TTavikMainForm::repaintBar()
{
    if (m_bar)
        m_bar->repaint();
}

void TTavikMainForm::restoreBarItems(BarItems which)
{
    if (m_bar)
        m_bar->RestoreItems(which);
}

void TTavikMainForm::showClock(bool shown)
{
    if (!m_bar)
        return;
    if (shown)
        m_bar->ShowClock();
    else
        m_bar->HideClock();
}

void TTavikMainForm::setClockFraction(float fraction)
{
    if (m_bar)
        m_bar->SetClockFraction(fraction);
}

void TTavikMainForm::showSpeaker(bool shown)
{
    if (!m_bar)
        return;
    if (shown)
        m_bar->ShowSpeaker();
    else
        m_bar->HideSpeaker();
}

void TTavikMainForm::showInfoLines(const InfoLines& lines)
{
    if (!m_bar)
        return;
    m_bar->SetInfoText(2, lines.worked);
    m_bar->SetInfoText(3, lines.left);
    m_bar->SetInfoText(4, lines.level);
    m_bar->SetInfoText(7, lines.level);
    m_bar->SetInfoText(5, lines.correct);
    m_bar->SetInfoText(6, lines.incorrect);
}

void TTavikMainForm::runTick(bool on)
{
    m_tick->setEnabled(on);
}

bool TTavikMainForm::isGuardRunning() const
{
    return m_guard->isEnabled();
}

void TTavikMainForm::runGuard(bool on)
{
    m_guard->setEnabled(on);
}

void TTavikMainForm::setGuardInterval(int milliseconds)
{
    m_guard->setInterval(milliseconds);
}

void TTavikMainForm::runBlink(bool on)
{
    m_blink->setEnabled(on);
}

// Sync returns after the recording has ended and blocks the window meanwhile; Async returns at
// once. The result is that of PlayWave.
int32_t TTavikMainForm::play(const std::string& entry, Playback playback)
{
    return PlayWave(engine.dataFile, entry, playback == Playback::Sync ? SND_SYNC : SND_ASYNC);
}

void TTavikMainForm::clearSlots()
{
    for (auto& slot : m_slots)
        slot->clear();
}

void TTavikMainForm::setCaptions(int count)
{
    // The slots are indexed without a check, so count must not exceed their number; the same holds
    // for the other methods that take a count.
    for (int s = 0; s < count; ++s)
        m_slots[s]->captionLabel()->setCaption(trimBlanks(m_flow.captionText(s)));
}

// The sentence panel of the target, by the kind of material.
void TTavikMainForm::fillSentence()
{
    const CCwiczenie& t = engine.task;
    // The target can lie outside the slots, so it is brought to the nearest slot before it is used
    // as an index.
    int target = std::clamp(t.target, 0, kSlots - 1);
    const std::string& verb = t.item(CElement::Verb, target);
    SentenceText text;
    switch (engine.kindOfLevel(engine.props.Poziom)) {
    case MaterialKind::Expressions: {
        const std::string& whole = t.item(CElement::Text, target);
        // The test for an empty verb is needed because find("") succeeds in every string. When the
        // verb already stands in the part before, the whole text is used unmasked and with no word
        // to highlight.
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
        // For other kinds the label keeps the caption and highlight it had.
        return;
    }
    m_sentenceLabel->setCaption(text.caption);
    // Comes after the caption because first and count refer to the words of that new caption.
    m_sentenceLabel->HighlightWords(text.first, text.count);
}

void TTavikMainForm::loadPhotos(int count)
{
    // The old photos disappear before decoding starts, so a slot does not show the picture of the
    // previous task while the new ones load.
    for (int s = 0; s < count; ++s)
        m_slots[s]->photo()->hide();
    // The photos decode side by side on the worker pool; everything the user or the log can
    // see happens afterwards here, slot by slot, as when they loaded one after another.
    const RESDATFILE& file = engine.dataFile;
    // names and loads run in parallel, one entry per slot, so index s finds both the result and
    // the name to log.
    std::vector<std::string> names;
    std::vector<JpegLoad> loads;
    for (int s = 0; s < count; ++s) {
        names.push_back(photoEntryName(s));
        loads.push_back({ file.FindEntry(names.back()), m_slots[s]->photo() });
    }
    LoadJpegsAt(file, loads);
    for (int s = 0; s < count; ++s) {
        // A result of 1 is success. The fallback is loaded before showPhoto, so the slot appears
        // with its final picture.
        if (loads[size_t(s)].result != 1)
            photoDidNotDecode(s, names[size_t(s)]);
        m_slots[s]->showPhoto();
    }
    // Runs over all slots, not just the first count of them, so frames beyond count get their
    // colour back as well.
    for (auto& slot : m_slots)
        slot->framePanel()->setColor(kFrameGreen);
}

// The single-slot counterpart of loadPhotos. Here a damaged picture arrives as an exception
// instead of a result code, and both ways end in photoDidNotDecode.
void TTavikMainForm::loadPhoto(int s)
{
    std::string name = photoEntryName(s);
    try {
        LoadJpeg(engine.dataFile, name, *m_slots[s]->photo());
    } catch (const EInvalidGraphic&) {
        photoDidNotDecode(s, name);
    }
    m_slots[s]->showPhoto();
}

// The entry of the slot's photo: as named, with "_" for its blanks, or the default photo.
std::string TTavikMainForm::photoEntryName(int s) const
{
    const RESDATFILE& file = engine.dataFile;
    const std::string& picture = engine.task.item(CElement::Picture, s);
    std::string name = entrynames::photo(picture);
    // A negative index means that the entry does not exist. The default name is returned without a
    // lookup of its own.
    if (file.FindEntry(name) < 0)
        name = entrynames::photoUnderscored(picture);
    if (file.FindEntry(name) < 0)
        name = kDefaultPhoto;
    return name;
}

// A damaged photo is logged and the default photo shown in its place.
void TTavikMainForm::photoDidNotDecode(int s, const std::string& name)
{
    LogWrite("lxr_Tavik", screenText(ScreenText::PhotoReadError) + name);
    // When the default photo itself was the damaged one, loading it again would fail in the same
    // way.
    if (name == kDefaultPhoto)
        return;
    try {
        // A second failure is swallowed so that the remaining slots still get their photos.
        LoadJpeg(engine.dataFile, kDefaultPhoto, *m_slots[s]->photo());
    } catch (const EInvalidGraphic&) {
    }
}

void TTavikMainForm::resetSlotFrames(int count)
{
    for (int s = 0; s < count; ++s) {
        m_slots[s]->resetFrame(0);
        m_slots[s]->resetFrame(1);
        m_slots[s]->hideAnswerFrame();
    }
}

void TTavikMainForm::showCursor(int row, int slot, CursorVisibility visibility)
{
    bool visible = visibility == CursorVisibility::Shown;
    const Slot& s = *m_slots[slot];
    // Row 0 is the caption; any other row selects the photo frame. The cursor is placed and
    // coloured even when hidden, so its position is up to date.
    TPanel* panel = row == 0 ? s.captionPanel() : s.framePanel();
    TColor color = visible ? clYellow : clGreen;
    m_cursor->setBoundsRect(panel->boundsRect().inflated(8));
    m_cursor->setVisible(visible);
    m_cursor->brush().setColor(color);
    m_cursor->pen().setColor(color);
}

void TTavikMainForm::hideCursor()
{
    m_cursor->hide();
}

void TTavikMainForm::showAnswerFrame(int slot, bool right)
{
    m_slots[slot]->showAnswerFrame(right ? kRight : kWrong);
}

void TTavikMainForm::showBlinkFrame(int slot, bool shown)
{
    // Changes visibility alone, so the frame blinks in the colour it was last given.
    m_slots[slot]->answerFrame()->setVisible(shown);
}

void TTavikMainForm::hideAnswerFrames()
{
    for (auto& slot : m_slots)
        slot->hideAnswerFrame();
}

void TTavikMainForm::dropSlot(int slot)
{
    m_slots[slot]->drop();
}

void TTavikMainForm::finishSlots()
{
    for (auto& slot : m_slots)
        slot->finish();
    m_sentence->hide();
}
