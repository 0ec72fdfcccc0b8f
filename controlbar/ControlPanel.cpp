/*
 * Builds and frees the items of the bar, and swaps them for one large feedback text and back.
 * Arrange empties the bar before a builder fills it, and ClearItems nulls the item pointers, which
 * the other methods test before use. Feedback only hides the items, so their state survives until
 * RestoreItems shows them again by their tags. Buttons are mostly reached by walking the child
 * list, the other items through their pointers.
 */
#include "controlbar/ControlPanel.h"

#include "controlbar/BarLayouts.h"
#include "controlbar/BarTexts.h"
#include "controlbar/CClock.h"
#include "controlbar/ControlButton.h"
#include "resources/Resdatfile.h"
#include "widgets/Image.h"
#include "widgets/Label.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMarked = 1;

struct NamedColor {
    const char* name;
    TColor color;
};

// The buttons whose text colour is fixed by their name, in the order they are tested.
constexpr NamedColor kFixedTextColors[] = {
    { "PTak", clGreen },
    { "PNie", clRed },
    { "PGotowe", clBlue },
    { "PDobrze", clGreen },
    { "PZle", clRed },
    { "PMinalCzas", clBlue },
    { "PDalej", clBlue },
    { "PNext", clBlue },
};

struct Feedback {
    BarText text;
    TColor color;
};

// Indexed by the number of a FeedbackKind, so the rows must keep the order of that enum. Blank,
// number 5, has no row and lies just past the last one.
constexpr Feedback kFeedback[] = {
    { BarText::Dobrze, clGreen },
    { BarText::Zle, clRed },
    { BarText::MinalCzas, clBlack },
    { BarText::ProszePoprawic, clBlack },
    { BarText::Prawidlowe, clBlack },
};
constexpr int kBlankFeedback = static_cast<int>(FeedbackKind::Blank);
constexpr int kLargestSize = 1000; // a bound for a font engine that measures nothing

// Visits direct children only; a button placed inside a nested panel would be passed over.
template <class Fn> void forEachButton(TWinControl& bar, Fn fn)
{
    for (TControl* child : bar.children())
        if (auto* button = dynamic_cast<ControlButton*>(child))
            fn(*button);
}

} // namespace

ControlPanel::ControlPanel(TComponent* owner, const std::string& dataFilePath)
    : TPanel(owner)
    , dataFile(std::make_unique<RESDATFILE>(dataFilePath))
{
    setBevelWidth(1);
    setBevelInner(TBevelCut::bvRaised);
    setBevelOuter(TBevelCut::bvSpace);
    setColor(RGB(133, 170, 211));
    ClearItems();
}

ControlPanel::~ControlPanel()
{
    // The items go before the reader, because the clock holds a reference to it.
    ClearItems();
    dataFile.reset();
}

void ControlPanel::Arrange(int layout, int percent, BarOptions options)
{
    ClearItems();
    // Stored before the builder runs, since it reads the share from the bar: a percent of 3
    // becomes 10, 40 stays 40.
    rightPercent = std::max(percent, 10);
    boldFeedback = options.boldFeedback;
    boldButtons = options.boldButtons;
    if (LayoutBuilder build = layoutBuilder(layout))
        build(*this, options.speaker, options.clock);
}

void ControlPanel::ClearItems()
{
    // Deleting a control takes it out of its parent's list, so the list shrinks until the loop
    // ends.
    while (!children().empty())
        delete children().back();
    forgetItems();
}

void ControlPanel::forgetItems()
{
    for (ControlButton** slot : { &PTak, &PNie, &PGotowe, &PDobrze, &PZle, &PMinalCzas, &PDalej, &PNext })
        *slot = nullptr;
    speakerImage = nullptr;
    clock = nullptr;
    feedbackLabel = nullptr;
    PanelInfo = nullptr;
    for (TLabel** label : infoLabels())
        *label = nullptr;
}

// Gives the addresses of the members rather than their values, so forgetItems can null them
// through the same list that ApplyInfoMode reads.
std::array<TLabel**, 13> ControlPanel::infoLabels()
{
    return { &LabelNazwa, &LabelModuleName, &LabelCzasMiniony, &LabelTimeExpired, &LabelCzasPozostaly, &LabelTimeLeft,
        &LabelPoziomTrudn, &LabelLevel, &LabelPoprawne, &LabelCorrect, &LabelBledne, &LabelFailed, &LabelLevelNumber };
}

void ControlPanel::ShowFeedback(FeedbackKind feedback)
{
    int kind = static_cast<int>(feedback);
    // Any earlier feedback goes first, so at most one feedback label exists and feedbackLabel
    // always refers to it.
    RemoveFeedback();
    for (TControl* child : children())
        child->hide();
    auto* label = new TLabel(this);
    label->setParent(this);
    label->hide();
    label->font().setName("Arial");
    label->font().setSize(1);
    label->font().setBold(boldFeedback);
    label->setAutoSize(true);
    // Every kind is measured with this one text, so all feedback appears in the same size; the
    // real caption is set afterwards.
    label->setCaption(barText(BarText::ProszePoprawic));
    feedbackLabel = label;
    sizeFeedbackLabel(*label);
    label->show();
    if (kind >= 0 && kind < kBlankFeedback) {
        label->setCaption(barText(kFeedback[kind].text));
        label->font().setColor(kFeedback[kind].color);
    } else if (kind == kBlankFeedback) {
        label->setCaption(" ");
        label->hide();
    }
    // Centred last, because the label sizes itself to its caption and its width is final only now.
    label->setLeft((width() - label->width()) / 2);
    label->setTop((height() - label->height()) / 2);
}

// The largest size at which the longest feedback text stays within about 58 % of each side.
void ControlPanel::sizeFeedbackLabel(TLabel& label)
{
    // With the margin of 0.06 the factor is 0.42, so a bar 100 pixels high leaves 58 for the text.
    int maxHeight = int(height() - 7 * double(margin) * height());
    int maxWidth = int(width() - 7 * double(margin) * width());
    FeedbackSize& found = m_feedbackSize;
    if (found.maxWidth != maxWidth || found.maxHeight != maxHeight || found.bold != boldFeedback) {
        int size = 1;
        // Relies on the label's AutoSize, which makes its width and height follow the font. The
        // loop stops at the first size that reaches a limit, so the one before it is kept: if 24
        // is the first to reach it, 23 is stored.
        while (label.width() < maxWidth && label.height() < maxHeight && size < kLargestSize)
            label.font().setSize(++size);
        found = { maxWidth, maxHeight, boldFeedback, size - 1 };
    }
    // Needed on both paths: after a search the label stands one size too large, and with a
    // remembered size it still has size 1.
    label.font().setSize(found.size);
}

void ControlPanel::RemoveFeedback()
{
    if (!feedbackLabel)
        return;
    // The member is cleared before the label is deleted, so it never points to a freed control.
    TLabel* label = std::exchange(feedbackLabel, nullptr);
    label->hide();
    delete label;
}

void ControlPanel::RestoreItems(BarItems which)
{
    bool all = which == BarItems::All;
    // Must come before the loop, or the feedback label would be shown again as one of the
    // children.
    RemoveFeedback();
    for (TControl* child : children()) {
        if (all) {
            child->show();
            child->setTag(0);
        } else if (child->tag() != kMarked) {
            child->show();
        }
    }
}

TControl* ControlPanel::itemOfSlot(int slot) const
{
    // Built anew on each call, so it holds the items of the current layout.
    const std::array<TControl*, 9> slots { PDobrze, PZle, PMinalCzas, speakerImage, PDalej, PTak, PNie, PGotowe,
        PNext };
    return slot >= 0 && slot < int(slots.size()) ? slots[size_t(slot)] : nullptr;
}

// The handler belongs to the item, not the slot: Arrange frees the items, so handlers must be
// bound again after it.
void ControlPanel::BindClick(int slot, TNotifyEvent handler)
{
    if (TControl* item = itemOfSlot(slot))
        item->onClick = std::move(handler);
}

void ControlPanel::HideSpeaker()
{
    if (!speakerImage)
        return;
    speakerImage->hide();
    // The mark is what keeps the picture hidden when feedback ends with BarItems::Unmarked; hiding
    // alone would not last.
    speakerImage->setTag(kMarked);
}

void ControlPanel::ShowSpeaker()
{
    if (!speakerImage)
        return;
    speakerImage->show();
    speakerImage->setTag(0);
}

void ControlPanel::HideClock()
{
    if (!clock)
        return;
    clock->hide();
    clock->setTag(kMarked);
}

void ControlPanel::ShowClock()
{
    if (!clock)
        return;
    clock->show();
    clock->setTag(0);
}

void ControlPanel::SetButtonColor(TColor color)
{
    forEachButton(*this, [color](ControlButton& b) { b.setColor(color); });
    repaint();
}

void ControlPanel::SetButtonTextColors(TColor color)
{
    forEachButton(*this, [color](ControlButton& b) {
        // The choice goes by the control's name, not by the bar's pointers, so a button gets its
        // fixed colour only if its builder named it.
        const auto* fixed = std::find_if(std::begin(kFixedTextColors), std::end(kFixedTextColors),
            [&b](const NamedColor& entry) { return b.name() == entry.name; });
        TColor chosen = fixed != std::end(kFixedTextColors) ? fixed->color : color;
        b.font().setColor(chosen);
        // paintCaption draws with the canvas font, so this is the assignment that changes the
        // visible text.
        b.canvas().font().setColor(chosen);
        b.repaint();
    });
    repaint();
}

void ControlPanel::SetButtonFrameWidth(int frameWidth)
{
    forEachButton(*this, [frameWidth](ControlButton& b) { b.setFrameWidth(frameWidth); });
    repaint();
}

void ControlPanel::SetClockFraction(float fraction)
{
    if (clock)
        clock->SetFraction(fraction);
}

void ControlPanel::SetItemsCursor(TCursor itemCursor)
{
    setCursor(itemCursor);
    for (TControl* child : children())
        child->setCursor(itemCursor);
}

void ControlPanel::SetInfoText(int line, const std::string& text)
{
    const std::array<TLabel*, 7> values { LabelModuleName, LabelTimeExpired, LabelTimeLeft, LabelLevel, LabelCorrect,
        LabelFailed, LabelLevelNumber };
    if (line < 1 || line > int(values.size()) || !values[size_t(line - 1)])
        return;
    values[size_t(line - 1)]->setCaption(text);
}

void ControlPanel::SetInfoMode(int mode)
{
    if (mode == -1)
        mode = 1;
    infoMode = mode;
    infoShown = mode != 0;
}

void ControlPanel::ApplyInfoMode(int mode)
{
    std::array<TLabel**, 13> labels = infoLabels();
    // The labels are dereferenced below, so a layout built without the panel ends here.
    if (std::any_of(labels.begin(), labels.end(), [](TLabel** l) { return *l == nullptr; }))
        return;
    if (mode < 0 || mode > 2)
        return;
    for (TLabel** label : labels) {
        // Mode 1 shows this label alone, mode 2 the twelve others, and mode 0 hides all thirteen.
        bool isNumber = *label == LabelLevelNumber;
        (*label)->setVisible(mode == 1 ? isNumber : mode == 2 ? !isNumber : false);
    }
}
