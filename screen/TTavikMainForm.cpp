// The exercise window's design (every component by its name), its construction with the engine
// and the material, and what the engine does to the window.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "screen/TrainingState.h"
#include "settings/CaptureSettings.h"
#include "settings/TTavikPanelForm.h"
#include "summary/InfoPanel.h"
#include "support/Clock.h"

#include <algorithm>

namespace {

const TColor kWindowColor = RGB(125, 210, 164);
const TColor kCaptionColor = RGB(254, 253, 241);
const TColor kPhotoColor = clWhite;

std::string numbered(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

} // namespace

TTavikMainForm::TTavikMainForm(TComponent* owner, TTavikPanelForm& settingsForm, const std::string& dataFilePath)
    : TForm(owner)
    , engine(dataFilePath)
    , m_settingsForm(settingsForm)
    , m_controls(
          settingsForm, "Tavik", [&settingsForm](LPAR& list) { CaptureSettings(*settingsForm.Panel_Tavik, list); })
{
    showTime = 0;
    screenStart = 0;
    buildDesign();
    engine.connect(&m_controls, this);
    tempo = 1;
    idleSeconds = 0;
    autoReplayPending = true;
    countReplay = false;
    layoutDone = false;
    engine.seedRandom();
    materialFailed = false;
    if (!engine.loadMaterial(&m_settingsForm)) {
        materialFailed = true;
        return;
    }
    TimerSec->setEnabled(false);
    summaryPanel = new InfoPanel();
    summaryPanel->setParent(this);
    summaryPanel->hide();
    engine.auditResources();
}

TTavikMainForm::~TTavikMainForm() = default;

void TTavikMainForm::buildDesign()
{
    setName("TavikMainForm");
    setBorderStyle(TFormBorderStyle::bsNone);
    setPosition(TPosition::poScreenCenter);
    setColor(kWindowColor);
    font().setName("Arial");
    font().setSize(8);
    setKeyPreview(true);
    buildMessageLabels();
    CenterPanel = makePanel(this, "CenterPanel", kWindowColor);
    // The cursor frame lies below the answer frames: a judged answer shows its colour even
    // where the cursor stands.
    SKursor = makeShape(CenterPanel, "SKursor");
    SKursor->pen().setWidth(8);
    SKursor->hide();
    for (int s = 0; s < kSlots; ++s)
        buildSlot(s);
    buildSentencePanel();
    buildTimers();
    onShow = [this](TObject*) { FormShow(); };
    onClose = [this](TObject*, TCloseAction&) { FormClose(); };
    onKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
        FormKeyDown(key, shift);
        key = 0;
    };
    onKeyUp = [this](TObject*, uint16_t& key, TShiftState shift) {
        FormKeyUp(key, shift);
        key = 0;
    };
}

void TTavikMainForm::buildMessageLabels()
{
    for (TLabel** label : { &LInfo, &LSecInfo }) {
        *label = new TLabel(this);
        (*label)->setParent(this);
        (*label)->setName(label == &LInfo ? "LInfo" : "LSecInfo");
        (*label)->setAutoSize(false);
        (*label)->setAlignment(TAlignment::taCenter);
        (*label)->setLayout(TTextLayout::tlCenter);
        (*label)->setTransparent(true);
    }
}

TPanel* TTavikMainForm::makePanel(TWinControl* parent, const std::string& name, TColor color)
{
    auto* panel = new TPanel(this);
    panel->setParent(parent);
    panel->setName(name);
    panel->setBevelInner(TBevelCut::bvNone);
    panel->setBevelOuter(TBevelCut::bvNone);
    panel->setCaption("");
    panel->setColor(color);
    return panel;
}

TShape* TTavikMainForm::makeShape(TWinControl* parent, const std::string& name)
{
    auto* shape = new TShape(this);
    shape->setParent(parent);
    shape->setName(name);
    return shape;
}

// One slot: the border panel behind the photo, the photo panel with its shape and image, the
// caption panel with its shape and label, and the answer frame. The border panel comes first
// so that the photo panel lies above it.
void TTavikMainForm::buildSlot(int s)
{
    int n = s + 1;
    framePanels[s] = makePanel(CenterPanel, numbered("Panel1", n), clGreen);
    photoPanels[s] = makePanel(CenterPanel, numbered("PRys", n), kPhotoColor);
    photoShapes[s] = makeShape(photoPanels[s], numbered("Shape1", n));
    photoShapes[s]->setAlign(TAlign::alClient);
    photos[s] = new TImage(this);
    photos[s]->setParent(photoPanels[s]);
    photos[s]->setName(numbered("Image", n));
    photos[s]->setAlign(TAlign::alClient);
    photos[s]->setStretch(true);
    photos[s]->setCenter(true);
    photos[s]->onClick = [this, s](TObject*) { RysunekOnClick(s); };
    captionPanels[s] = makePanel(CenterPanel, numbered("Panel", n), kCaptionColor);
    captionShapes[s] = makeShape(captionPanels[s], numbered("Shape", n));
    captionShapes[s]->setAlign(TAlign::alClient);
    captionShapes[s]->onMouseDown
        = [this, s](TObject*, TMouseButton, TShiftState, int, int) { PanelClick(captionPanels[s]); };
    designLabels[s] = new TLabel(this);
    designLabels[s]->setParent(captionPanels[s]);
    designLabels[s]->setName(numbered("Label", n));
    designLabels[s]->setAlign(TAlign::alClient);
    designLabels[s]->setTransparent(true);
    designLabels[s]->setCaption("");
    designLabels[s]->onMouseDown
        = [this, s](TObject*, TMouseButton b, TShiftState, int, int) { LabelMouseDown(designLabels[s], b); };
    for (TPanel* p : { captionPanels[s], framePanels[s] })
        p->onClick = [this, p](TObject*) { PanelClick(p); };
    answerFrames[s] = makeShape(CenterPanel, numbered("SRamkaOdpowiedzi", n));
    answerFrames[s]->pen().setWidth(8);
    answerFrames[s]->brush().setStyle(TBrushStyle::bsClear);
    answerFrames[s]->hide();
}

void TTavikMainForm::buildSentencePanel()
{
    PanelZdanie = makePanel(CenterPanel, "PanelZdanie", kCaptionColor);
    PanelZdanie->onClick = [this](TObject*) { PanelClick(PanelZdanie); };
    ShapeZdanie = makeShape(PanelZdanie, "ShapeZdanie");
    ShapeZdanie->setAlign(TAlign::alClient);
    ShapeZdanie->pen().setColor(kCaptionColor);
    ShapeZdanie->brush().setColor(kCaptionColor);
    LabelZdanie = new TLabel(this);
    LabelZdanie->setParent(PanelZdanie);
    LabelZdanie->setName("LabelZdanie");
    LabelZdanie->setAlign(TAlign::alClient);
    LabelZdanie->setTransparent(true);
    LabelZdanie->setCaption("");
    PanelZdanie->hide();
}

void TTavikMainForm::buildTimers()
{
    struct TimerDesign {
        TTimer*& timer;
        const char* name;
        int interval;
        void (TTavikMainForm::*handler)();
    };
    for (const TimerDesign& entry : { TimerDesign { TimerSec, "TimerSec", 1000, &TTavikMainForm::TimerSecTimer },
             TimerDesign { TimerOpoznienie, "TimerOpoznienie", 200, &TTavikMainForm::TimerOpoznienieTimer },
             TimerDesign { TimerTics, "TimerTics", 500, &TTavikMainForm::TimerTicsTimer } }) {
        entry.timer = new TTimer(this);
        entry.timer->setName(entry.name);
        entry.timer->setEnabled(false);
        entry.timer->setInterval(entry.interval);
        auto handler = entry.handler;
        entry.timer->onTimer = [this, handler](TObject*) { (this->*handler)(); };
    }
}

void TTavikMainForm::setMessages(const std::string& info, const std::string& secondInfo)
{
    LInfo->setCaption(info);
    LSecInfo->setCaption(secondInfo);
}

void TTavikMainForm::hideCenterPanel()
{
    CenterPanel->hide();
}

void TTavikMainForm::blankControlBar()
{
    if (controlBar)
        controlBar->ShowFeedback(5);
}

int32_t TTavikMainForm::wait(int32_t n) const
{
    // The tempo dialog can answer 0 and a settings list can hold anything: the waiting times
    // are defined for the three tempi only, so any other value counts as the nearest of them.
    return n / std::clamp(tempo, 1, 3);
}

double TTavikMainForm::trainingLimit() const
{
    int32_t minutes = engine.props.CzasTreningu < 60 ? engine.props.CzasTreningu : 60;
    return minutes / (24.0 * 60.0);
}

bool TTavikMainForm::kindValid() const
{
    int32_t kind = engine.kindOfLevel(engine.props.Poziom);
    return kind >= 0 && kind <= 2;
}

double TTavikMainForm::now() const
{
    return Now();
}
