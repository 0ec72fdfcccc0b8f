// The geometry of the exercise screen, computed once per show from the client size, the
// labels of one show, and the fitting of the caption and sentence fonts.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "material/MaterialKind.h"
#include "screen/SentenceText.h"
#include "screen/cleverlabel/UntCleverLabel.h"

#include <algorithm>

namespace {

TCleverLabel* makeSlotLabel(TPanel* panel)
{
    auto* label = new TCleverLabel(panel);
    label->setParent(panel);
    label->show();
    label->setEnabled(true);
    label->setTransparent(true);
    label->setAutoSize(false);
    label->setAlign(TAlign::alClient);
    label->setAlignment(TAlignment::taCenter);
    label->setLayout(TTextLayout::tlCenter);
    return label;
}

} // namespace

void TTavikMainForm::TworzenieTablicDynamicznych()
{
    FreeLabels();
    auto mouseDown = [this](TCleverLabel* label) {
        label->onMouseDown
            = [this, label](TObject*, TMouseButton b, TShiftState, int, int) { LabelMouseDown(label, b); };
    };
    for (int s = 0; s < kSlots; ++s) {
        captionLabels[s] = makeSlotLabel(captionPanels[s]);
        frameLabels[s] = makeSlotLabel(framePanels[s]);
        mouseDown(captionLabels[s]);
        mouseDown(frameLabels[s]);
    }
    sentenceLabel = makeSlotLabel(PanelZdanie);
    mouseDown(sentenceLabel);
}

void TTavikMainForm::FreeLabels()
{
    for (int s = 0; s < kSlots; ++s) {
        delete captionLabels[s];
        delete frameLabels[s];
        captionLabels[s] = nullptr;
        frameLabels[s] = nullptr;
    }
    delete sentenceLabel;
    sentenceLabel = nullptr;
}

void TTavikMainForm::FormResize()
{
    if (!isVisible() || layoutDone)
        return;
    layoutDone = true;
    if (materialFailed)
        return;
    computeLayout();
}

void TTavikMainForm::computeLayout()
{
    int cw = clientWidth();
    int ch = clientHeight();
    int v = static_cast<int>(std::min(cw, ch) * 1.2);
    CenterPanel->hide();
    for (int s = 0; s < kSlots; ++s) {
        captionPanels[s]->hide();
        framePanels[s]->hide();
    }
    int b = ch / 8;
    if (controlBar)
        controlBar->setBounds(0, ch - b, cw, b);
    CenterPanel->setBounds(0, 0, controlBar ? controlBar->width() : cw, ch - b);
    placePhotos(engine.props.PrezSluchowa ? v / 5 : v / 4);
    placeAroundPhotos();
}

void TTavikMainForm::placePhotos(int s)
{
    int w = CenterPanel->width();
    int h = CenterPanel->height();
    int a = h - (controlBar ? controlBar->height() : clientHeight() / 8);
    bool text = engine.props.PrezSluchowa;
    int upper = text ? 2 * a / 8 - s / 2 : a / 4 - s / 2;
    int lower = text ? 5 * a / 7 + s / 8 - s / 2 : 3 * a / 4 + s / 8 - s / 2;
    for (TPanel* p : photoPanels)
        p->setBounds(p->left(), p->top(), s, s);
    auto place = [&](int slot, int left, int top) { photoPanels[slot]->setBounds(left, top, s, s); };
    if (engine.props.Obrazkow == 4) {
        place(0, w / 4 - s / 2, upper);
        place(1, 3 * w / 4 - s / 2, upper);
        place(2, w / 4 - s / 2, lower);
        place(3, 3 * w / 4 - s / 2, lower);
        place(4, w, h);
        place(5, w, h);
    } else if (engine.props.Obrazkow == 6) {
        for (int k = 0; k < 3; ++k) {
            place(k, (2 * k + 1) * w / 6 - s / 2, upper);
            place(k + 3, (2 * k + 1) * w / 6 - s / 2, lower);
        }
    }
}

void TTavikMainForm::placeAroundPhotos()
{
    int w = CenterPanel->width();
    int h = CenterPanel->height();
    int b = controlBar ? controlBar->height() : clientHeight() / 8;
    for (int k = 0; k < kSlots; ++k) {
        TPanel* photo = photoPanels[k];
        TPanel* caption = captionPanels[k];
        int width = static_cast<int>(photo->width() * 1.4);
        caption->setBounds(photo->left() + photo->width() / 2 - width / 2, photo->top() + photo->height() + 10, width,
            photo->height() / 6);
        for (TShape* shape : { captionShapes[k], photoShapes[k] }) {
            TColor c = shape->parent()->color();
            shape->brush().setColor(c);
            shape->pen().setColor(c);
            shape->brush().setStyle(TBrushStyle::bsClear);
        }
        framePanels[k]->setBoundsRect(photo->boundsRect().inflated(2));
        answerFrames[k]->setBoundsRect(framePanels[k]->boundsRect().inflated(8));
        answerFrames[k]->hide();
    }
    int width = static_cast<int>(w * 0.95);
    PanelZdanie->setBounds(
        w / 2 - width / 2, h / 2 - b / 2 + captionPanels[3]->top() / 2 + captionPanels[3]->height(), width, h / 12);
}

void TTavikMainForm::SetSentenceWidth()
{
    int w = CenterPanel->width();
    int width = PanelZdanie->width();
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
    PanelZdanie->setBounds(w / 2 - width / 2, PanelZdanie->top(), width, PanelZdanie->height());
}

// The largest font size at which the label's caption still fits its panel on one line, found
// by growing it one point at a time.
int TTavikMainForm::fitLabel(TLabel& label, TPanel& panel, int allowance)
{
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
    int size = label.font().size();
    label.setAutoSize(false);
    label.setAlign(TAlign::alClient);
    label.show();
    return size;
}

int TTavikMainForm::fitCaptions(int from, int to)
{
    int m = 100;
    for (int s = from; s < to; ++s) {
        captionLabels[s]->setCaption(captionText(s));
        m = std::min(m, fitLabel(*captionLabels[s], *captionPanels[s], captionPanels[s]->height() / 2));
    }
    return m;
}

void TTavikMainForm::applyCaptionSize(int size)
{
    for (int s = 0; s < engine.task.count && s < kSlots; ++s)
        captionLabels[s]->font().setSize(size);
}

void TTavikMainForm::showSlotPanels()
{
    for (int s = 0; s < engine.task.count && s < kSlots; ++s) {
        framePanels[s]->show();
        captionPanels[s]->setVisible(engine.props.Podpisy);
    }
    PanelZdanie->setVisible(engine.props.PrezSluchowa);
}

void TTavikMainForm::FitTexts()
{
    int n = std::clamp(engine.task.count, 0, kSlots);
    int m = fitCaptions(0, n);
    CCwiczenie& t = engine.task;
    if (t.target >= 0 && t.target < kSlots)
        t.sentence = t.item(CElement::Before, t.target) + " " + t.item(CElement::Verb, t.target) + " "
            + t.item(CElement::After, t.target);
    if (engine.props.PrezSluchowa) {
        fillSentence();
        m = std::min(m, fitLabel(*sentenceLabel, *PanelZdanie, 2 * PanelZdanie->height()));
    }
    m = std::min(m, clientWidth() / 40);
    applyCaptionSize(m);
    showSlotPanels();
}

void TTavikMainForm::FitSlotText(int slot)
{
    int m = slot >= 0 && slot < kSlots ? fitCaptions(slot, slot + 1) : 100;
    if (engine.props.PrezSluchowa) {
        fillSentence();
        m = std::min(m, fitLabel(*sentenceLabel, *PanelZdanie, 2 * PanelZdanie->height()));
    }
    m = std::min(m, clientWidth() / 40);
    applyCaptionSize(m);
    showSlotPanels();
}

void TTavikMainForm::FitSentence()
{
    if (engine.props.PrezSluchowa) {
        fillSentence();
        fitLabel(*sentenceLabel, *PanelZdanie, 2 * PanelZdanie->height());
    }
    repaint();
}
