// The exercise window's design (every component by its name), its construction with the engine
// and the material, and what the engine does to the window.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "material/AuditResources.h"
#include "media/Media.h"
#include "screen/cleverlabel/UntCleverLabel.h"
#include "settings/CaptureSettings.h"
#include "settings/TTavikPanelForm.h"
#include "summary/InfoPanel.h"
#include "support/Cp1250.h"
#include "support/Log.h"

namespace {

const TColor kWindowColor = RGB(125, 210, 164);
const TColor kCaptionColor = RGB(254, 253, 241);

} // namespace

// Members are built in the order of their declaration, so engine is ready when m_flow receives it.
// The window has no widgets at that point; buildDesign makes them first thing in the body.
TTavikMainForm::TTavikMainForm(TComponent* owner, TTavikPanelForm& settingsForm, const std::string& dataFilePath)
    : TForm(owner)
    , engine(dataFilePath)
    , m_settingsForm(settingsForm)
    , m_controls(
          settingsForm, "Tavik", [&settingsForm](LPAR& list) { CaptureSettings(*settingsForm.Panel_Tavik, list); })
    , m_flow(engine, *this)
{
    buildDesign();
    // The engine gets the window only after buildDesign, because setMessages and hideCenterPanel
    // use the labels and the center panel without a null check.
    engine.connect(&m_controls, this);
    engine.seedRandom();
    materialFailed = false;
    // Without material the constructor stops here: m_summary stays null and neither audit runs, so
    // materialFailed has to be tested before summary() is used.
    if (!engine.loadMaterial(&m_settingsForm)) {
        materialFailed = true;
        return;
    }
    m_tick->setEnabled(false);
    m_summary = new InfoPanel();
    m_summary->setParent(this);
    m_summary->hide();
    engine.auditResources();
    auditPhotoDecoding();
}

// The photos present in the archive that would not show (damaged, cut off) are logged once
// when the window is made, like the missing ones; only for a log that keeps the list.
void TTavikMainForm::auditPhotoDecoding() const
{
    // The check comes first because the work below goes through every photo found in the archive,
    // which is wasted when no log keeps the result.
    if (!LogIsWritten("lxr_Tavik"))
        return;
    std::vector<PresentPhoto> photos = findPresentPhotos(engine.dataFile, engine.material);
    std::vector<int32_t> indexes;
    for (const PresentPhoto& p : photos)
        indexes.push_back(p.index);
    // The result runs parallel to indexes, and so to photos: errors[i] belongs to photos[i], and
    // an empty text means there is nothing to report. Leaving out a photo when indexes is filled
    // would shift the messages to the wrong names.
    std::vector<std::string> errors = undecodableJpegs(engine.dataFile, indexes);
    // The heading holds Polish letters, so it is turned into Windows-1250 before the lines are
    // appended to it.
    std::string entry = cp1250::fromUtf8("Lista zdjęć, których nie da się odczytać:");
    size_t listed = 0;
    for (size_t i = 0; i < photos.size(); ++i) {
        if (errors[i].empty())
            continue;
        ++listed;
        // A photo "kot.jpg" of level 2 and set 5 gives a line with "Poziom: 2", a tab, "5:", a
        // tab, then "kot.jpg" and the error in brackets.
        entry += "\nPoziom: " + std::to_string(photos[i].level) + "\t" + std::to_string(photos[i].set) + ":\t"
            + photos[i].name + " (" + errors[i] + ")";
    }
    if (listed > 0)
        LogWrite("lxr_Tavik", entry);
}

// Members go in reverse order, so the slots and the flow are gone before the engine the flow works
// on. A Slot deletes no components itself; they are left to the window that owns them.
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
    m_center = makeDesignPanel(*this, *this, "CenterPanel", kWindowColor);
    // The cursor frame lies below the answer frames: a judged answer shows its colour even
    // where the cursor stands.
    m_cursor = makeDesignShape(*this, *m_center, "SKursor");
    m_cursor->pen().setWidth(8);
    m_cursor->hide();
    for (int s = 0; s < kSlots; ++s)
        buildSlot(s);
    buildSentencePanel();
    buildTimers();
    onShow = [this](TObject*) { FormShow(); };
    onClose = [this](TObject*, TCloseAction&) { FormClose(); };
    // A signal ends the program: the running training ends as a break, its results delivered.
    onQuitRequest = [this] { m_flow.breakOff(); };
    onKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
        FormKeyDown(key, shift);
        // FormKeyDown takes the key by value, so it is zeroed here, after the call; zero is the
        // VCL's sign for a key already handled.
        key = 0;
    };
    onKeyUp = [this](TObject*, uint16_t& key, TShiftState shift) {
        FormKeyUp(key, shift);
        key = 0;
    };
}

void TTavikMainForm::buildMessageLabels()
{
    // The loop runs over the addresses of the two members, so each new label is stored straight
    // into m_info or m_secondInfo, and the address also decides the name.
    for (TLabel** label : { &m_info, &m_secondInfo }) {
        *label = new TLabel(this);
        (*label)->setParent(this);
        (*label)->setName(label == &m_info ? "LInfo" : "LSecInfo");
        (*label)->setAutoSize(false);
        (*label)->setAlignment(TAlignment::taCenter);
        (*label)->setLayout(TTextLayout::tlCenter);
        (*label)->setTransparent(true);
    }
}

// A click on the border panel counts as a click on no caption: the flow takes the first slot.
void TTavikMainForm::buildSlot(int s)
{
    // The flow counts slots from 0 and the component names from 1: slot 0 holds "PRys1" and
    // "Image1". The handlers below pass on the 0-based s, captured by value because they run long
    // after this call has returned.
    m_slots[s] = std::make_unique<Slot>(*this, *m_center, s + 1);
    const Slot& slot = *m_slots[s];
    slot.photo()->onClick = [this, s](TObject*) { m_flow.clickPhoto(s); };
    slot.captionShape()->onMouseDown
        = [this, s](TObject*, TMouseButton, TShiftState, int, int) { m_flow.clickCaption(s); };
    TLabel* label = slot.designLabel();
    label->onMouseDown = [this, label](TObject*, TMouseButton b, TShiftState, int, int) { labelPressed(label, b); };
    slot.captionPanel()->onClick = [this, s](TObject*) { m_flow.clickCaption(s); };
    slot.framePanel()->onClick = [this](TObject*) { m_flow.clickCaption(-1); };
}

void TTavikMainForm::buildSentencePanel()
{
    m_sentence = makeDesignPanel(*this, *m_center, "PanelZdanie", kCaptionColor);
    m_sentence->onClick = [this](TObject*) { m_flow.clickCaption(-1); };
    m_sentenceShape = makeDesignShape(*this, *m_sentence, "ShapeZdanie");
    m_sentenceShape->setAlign(TAlign::alClient);
    // Pen and brush take the panel's own colour, so the shape does not stand out from it.
    m_sentenceShape->pen().setColor(kCaptionColor);
    m_sentenceShape->brush().setColor(kCaptionColor);
    m_sentenceDesignLabel = new TLabel(this);
    m_sentenceDesignLabel->setParent(m_sentence);
    m_sentenceDesignLabel->setName("LabelZdanie");
    m_sentenceDesignLabel->setAlign(TAlign::alClient);
    m_sentenceDesignLabel->setTransparent(true);
    m_sentenceDesignLabel->setCaption("");
    m_sentence->hide();
}

void TTavikMainForm::buildTimers()
{
    struct TimerDesign {
        // A reference to the member pointer: assigning entry.timer in the loop sets m_tick,
        // m_guard or m_blink itself, even though entry is const.
        TTimer*& timer;
        const char* name;
        int interval;
        std::function<void()> handler;
    };
    for (const TimerDesign& entry : { TimerDesign { m_tick, "TimerSec", 1000, [this] { m_flow.tick(); } },
             TimerDesign { m_guard, "TimerOpoznienie", 200, [this] { m_flow.guardTick(); } },
             TimerDesign { m_blink, "TimerTics", 500, [this] { m_flow.blinkTick(); } } }) {
        entry.timer = new TTimer(this);
        entry.timer->setName(entry.name);
        // All three timers start switched off, so none of them calls the flow until it is enabled
        // elsewhere.
        entry.timer->setEnabled(false);
        entry.timer->setInterval(entry.interval);
        // The list of designs is gone once the loop ends, so the event keeps its own copy of the
        // handler; a reference to entry would dangle at the first tick.
        auto handler = entry.handler;
        entry.timer->onTimer = [handler](TObject*) { handler(); };
    }
}

void TTavikMainForm::setMessages(const std::string& info, const std::string& secondInfo)
{
    m_info->setCaption(info);
    m_secondInfo->setCaption(secondInfo);
}

void TTavikMainForm::hideCenterPanel()
{
    m_center->hide();
}

void TTavikMainForm::blankControlBar()
{
    // The engine's request takes the same path as the flow's own feedback, so the bar is painted
    // in one place.
    showFeedback(FeedbackKind::Blank);
}

void TTavikMainForm::NewScreen()
{
    m_flow.newScreen();
}

void TTavikMainForm::GlosnikClick()
{
    // Replaying is left to the flow, as in NewScreen, so that a call from outside changes the
    // training's state the same way as one from within.
    m_flow.replay();
}
