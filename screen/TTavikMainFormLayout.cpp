// The geometry of the exercise screen, computed once per show from the client size, the
// labels of one show, and the fitting of the caption and sentence fonts.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "material/MaterialKind.h"
#include "screen/SentenceText.h"
#include "screen/cleverlabel/UntCleverLabel.h"

#include <algorithm>

// Builds the labels that live for one show: a caption and a frame label in each slot and one label
// for the sentence. FormShow calls it before the layout, and FormClose frees the labels again.
void TTavikMainForm::TworzenieTablicDynamicznych()
{
    // Labels left by an earlier call go first, so a second call does not leave two sets on the
    // panels.
    FreeLabels();
    // The label pointer is captured by value because labelPressed finds the slot by comparing
    // pointers. The handler belongs to the same label, so the pointer is valid as long as the
    // handler is.
    auto mouseDown = [this](TCleverLabel* label) {
        label->onMouseDown = [this, label](TObject*, TMouseButton b, TShiftState, int, int) { labelPressed(label, b); };
    };
    for (auto& slot : m_slots) {
        slot->makeLabels();
        mouseDown(slot->captionLabel());
        mouseDown(slot->frameLabel());
    }
    m_sentenceLabel = new TCleverLabel(m_sentence);
    m_sentenceLabel->setParent(m_sentence);
    m_sentenceLabel->show();
    m_sentenceLabel->setEnabled(true);
    m_sentenceLabel->setTransparent(true);
    m_sentenceLabel->setAutoSize(false);
    m_sentenceLabel->setAlign(TAlign::alClient);
    m_sentenceLabel->setAlignment(TAlignment::taCenter);
    m_sentenceLabel->setLayout(TTextLayout::tlCenter);
    // The sentence label matches no slot in labelPressed, so a press on it reaches the flow with
    // slot -1.
    mouseDown(m_sentenceLabel);
}

void TTavikMainForm::FreeLabels()
{
    for (auto& slot : m_slots)
        slot->freeLabels();
    delete m_sentenceLabel;
    // FormClose frees the labels and the next show frees them again before building; with the
    // pointer null that second delete does nothing.
    m_sentenceLabel = nullptr;
}

// Computes the layout once per show. A call on a hidden window returns without setting the flag,
// so a later call can still do the work; FormClose clears the flag for the next show.
void TTavikMainForm::FormResize()
{
    if (!isVisible() || m_layoutDone)
        return;
    m_layoutDone = true;
    if (materialFailed)
        return;
    computeLayout();
}

void TTavikMainForm::computeLayout()
{
    int cw = clientWidth();
    int ch = clientHeight();
    // Photo sizes derive from the shorter side, so they fit wide and tall windows. At 1920 x 1080
    // v is 1296, which gives photos of 259 with the sentence panel and 324 without it.
    int v = static_cast<int>(std::min(cw, ch) * 1.2);
    m_center->hide();
    for (auto& slot : m_slots) {
        slot->captionPanel()->hide();
        slot->framePanel()->hide();
    }
    m_flow.layoutHidSlots();
    // The same eighth of the height as in arrangeControlBar, so both give the bar the same place.
    int b = ch / 8;
    if (m_bar)
        m_bar->setBounds(0, ch - b, cw, b);
    // Takes its width from the bar, so the bar has to be placed first.
    m_center->setBounds(0, 0, m_bar ? m_bar->width() : cw, ch - b);
    placePhotos(engine.props.PrezSluchowa ? v / 5 : v / 4);
    placeAroundPhotos();
}

// Sets two rows of square photos with side s. At a client height of 1080 the bar takes 135, h is
// 945 and a is 810; with the sentence panel and s = 259 the rows start at 73 and 481, which leaves
// room between them for the sentence.
void TTavikMainForm::placePhotos(int s)
{
    int w = m_center->width();
    int h = m_center->height();
    int a = h - (m_bar ? m_bar->height() : clientHeight() / 8);
    bool text = engine.props.PrezSluchowa;
    int upper = text ? 2 * a / 8 - s / 2 : a / 4 - s / 2;
    int lower = text ? 5 * a / 7 + s / 8 - s / 2 : 3 * a / 4 + s / 8 - s / 2;
    // Each photo gets its size before any is moved, so with a picture count other than 4 or 6 the
    // photos are still resized but stay where they are.
    for (auto& slot : m_slots) {
        TPanel* p = slot->photoPanel();
        p->setBounds(p->left(), p->top(), s, s);
    }
    auto place = [&](int slot, int left, int top) { m_slots[slot]->photoPanel()->setBounds(left, top, s, s); };
    if (engine.props.Obrazkow == 4) {
        place(0, w / 4 - s / 2, upper);
        place(1, 3 * w / 4 - s / 2, upper);
        place(2, w / 4 - s / 2, lower);
        place(3, 3 * w / 4 - s / 2, lower);
        // The two slots not used by four pictures go to the lower right corner of the centre
        // panel, outside its visible area.
        place(4, w, h);
        place(5, w, h);
    } else if (engine.props.Obrazkow == 6) {
        // Three columns centred on 1/6, 3/6 and 5/6 of the width: at 1920 that is 320, 960 and
        // 1600. Slot k + 3 lies below slot k.
        for (int k = 0; k < 3; ++k) {
            place(k, (2 * k + 1) * w / 6 - s / 2, upper);
            place(k + 3, (2 * k + 1) * w / 6 - s / 2, lower);
        }
    }
}

void TTavikMainForm::placeAroundPhotos()
{
    int w = m_center->width();
    int h = m_center->height();
    int b = m_bar ? m_bar->height() : clientHeight() / 8;
    for (auto& slot : m_slots)
        slot->placeAroundPhoto();
    int width = static_cast<int>(w * 0.95);
    // Slot 3 is in the lower row with four pictures and with six, so its caption panel serves as
    // the reference for the sentence in both.
    m_sentence->setBounds(w / 2 - width / 2,
        h / 2 - b / 2 + m_slots[3]->captionPanel()->top() / 2 + m_slots[3]->captionPanel()->height(), width, h / 12);
}

void TTavikMainForm::setSentenceWidth()
{
    int w = m_center->width();
    int width = m_sentence->width();
    switch (engine.kindOfLevel(engine.props.Poziom)) {
    case MaterialKind::Expressions:
        width = static_cast<int>(w * 0.45);
        break;
    case MaterialKind::Sentences:
        width = static_cast<int>(w * 0.95);
        break;
    case MaterialKind::Verbs:
        width = static_cast<int>(w * 0.35);
        break;
    default:
        break;
    }
    // The panel stays centred and keeps its top and height: at a centre width of 1000, expressions
    // get 450 starting at 275. An unknown kind keeps the old width.
    m_sentence->setBounds(w / 2 - width / 2, m_sentence->top(), width, m_sentence->height());
}

// The largest font size at which the label's caption still fits its panel on one line, found
// by growing it one point at a time.
int TTavikMainForm::fitLabel(TLabel& label, TPanel& panel, int allowance)
{
    // A client-aligned label takes the size of its panel. Without alignment and with automatic
    // size it follows its text, which is what the loop measures.
    label.hide();
    label.setAlign(TAlign::alNone);
    label.setAutoSize(true);
    label.font().setSize(1);
    bool empty = trimBlanks(label.caption()).empty();
    // A font taller than the panel cannot fit; the bound also ends the search for a caption
    // whose width never grows.
    while (!empty && label.width() < panel.width() - allowance && panel.height() * 4 / 5 >= label.height()
        && label.font().size() < panel.height())
        label.font().setSize(label.font().size() + 1);
    // The label itself also keeps this size. Captions then get the common size from
    // applyCaptionSize, while the sentence stays at its own.
    int size = label.font().size();
    label.setAutoSize(false);
    label.setAlign(TAlign::alClient);
    label.show();
    return size;
}

int TTavikMainForm::fitCaptions(int from, int to)
{
    // Starts from a ceiling of 100, which is also the result for an empty range; the callers lower
    // it further by the window width.
    int m = 100;
    for (int s = from; s < to; ++s) {
        const Slot& slot = *m_slots[s];
        slot.captionLabel()->setCaption(m_flow.captionText(s));
        m = std::min(m, fitLabel(*slot.captionLabel(), *slot.captionPanel(), slot.captionPanel()->height() / 2));
    }
    return m;
}

void TTavikMainForm::applyCaptionSize(int size)
{
    for (int s = 0; s < engine.task.count && s < kSlots; ++s)
        m_slots[s]->captionLabel()->font().setSize(size);
}

void TTavikMainForm::showSlotPanels()
{
    for (int s = 0; s < engine.task.count && s < kSlots; ++s)
        m_slots[s]->showPanels(m_flow.slot(s));
    m_sentence->setVisible(engine.props.PrezSluchowa);
}

void TTavikMainForm::fitTexts()
{
    int n = std::clamp(engine.task.count, 0, kSlots);
    int m = fitCaptions(0, n);
    if (engine.props.PrezSluchowa) {
        // The sentence has to be filled in before it is measured.
        fillSentence();
        m = std::min(m, fitLabel(*m_sentenceLabel, *m_sentence, 2 * m_sentence->height()));
    }
    // The captions share the smallest size found. At a width of 1920 the ceiling is 48, so
    // captions fitting at 30 and a sentence at 26 give 26.
    m = std::min(m, clientWidth() / 40);
    applyCaptionSize(m);
    showSlotPanels();
}

// The new caption of a refilled slot takes the size that fits the longest caption shown, so no
// caption of the screen is clipped.
void TTavikMainForm::fitSlotText(int slot)
{
    int n = std::clamp(engine.task.count, 0, kSlots);
    // The range is widened to take in the refilled slot even when it lies at or past the count:
    // with 4 slots in use and slot 4, five captions are measured.
    int m = slot >= 0 && slot < kSlots ? fitCaptions(0, std::max(n, slot + 1)) : 100;
    if (engine.props.PrezSluchowa) {
        fillSentence();
        m = std::min(m, fitLabel(*m_sentenceLabel, *m_sentence, 2 * m_sentence->height()));
    }
    m = std::min(m, clientWidth() / 40);
    applyCaptionSize(m);
    showSlotPanels();
}

// Fits the sentence alone and leaves the caption sizes as they are, for a new target among photos
// that stay.
void TTavikMainForm::fitSentence()
{
    if (engine.props.PrezSluchowa) {
        fillSentence();
        fitLabel(*m_sentenceLabel, *m_sentence, 2 * m_sentence->height());
    }
    repaint();
}

void TTavikMainForm::FitTexts()
{
    fitTexts();
}
