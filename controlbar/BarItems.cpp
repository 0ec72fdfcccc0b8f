/*
 * Creates the buttons, clock and speaker picture of the bar and sizes the button captions. The add
 * functions also store each new item in the bar, where the layouts find it again. FitButtonFonts
 * measures with the canvas fonts, so it needs the captions set, and narrowestWidth needs the final
 * button widths.
 */
#include "controlbar/BarItems.h"

#include "controlbar/BarTexts.h"
#include "controlbar/CClock.h"
#include "controlbar/ControlButton.h"
#include "controlbar/ControlPanel.h"
#include "media/Media.h"
#include "resources/Resdatfile.h"
#include "widgets/Image.h"

#include <algorithm>
#include <vector>

ControlButton& addButton(ControlPanel& bar, ControlButton*& slot, const char* name, const std::string& caption)
{
    auto* button = new ControlButton(&bar);
    button->setParent(&bar);
    button->setName(name);
    button->setCaption(caption);
    button->setColor(RGB(0, 255, 0));
    for (TFont* font : { &button->font(), &button->canvas().font() }) {
        font->setName("Arial");
        if (bar.boldButtons)
            font->setBold(true);
    }
    slot = button;
    return *button;
}

CClock* addClock(ControlPanel& bar, int side, int left, int top)
{
    // The bar's data file is dereferenced here and in addSpeaker, so it must be set before either
    // item is added.
    auto* clock = new CClock(&bar, *bar.dataFile);
    clock->setParent(&bar);
    clock->SetSize(side);
    // Sizes the clock again from the width that the first call gave it.
    clock->SetSize(clock->width());
    clock->setLeft(left);
    clock->setTop(top);
    bar.clock = clock;
    return clock;
}

TImage* addSpeaker(ControlPanel& bar, int side, int left, int top)
{
    auto* image = new TImage(&bar);
    image->setStretch(true);
    image->setParent(&bar);
    image->setBounds(left, top, side, side);
    LoadBitmap(*bar.dataFile, barText(BarText::SpeakerPicture), *image); // a missing picture leaves it empty
    bar.speakerImage = image;
    return image;
}

void attachPressColors(ControlButton& button)
{
    // The handlers capture nothing and work on the sender, so they hold no reference to this
    // button. After its first click a button stays white instead of its initial green.
    button.onMouseDown = [](TObject* sender, TMouseButton, TShiftState, int, int) {
        if (auto* b = as<ControlButton>(sender))
            b->setColor(clYellow);
    };
    button.onMouseUp = [](TObject* sender, TMouseButton, TShiftState, int, int) {
        if (auto* b = as<ControlButton>(sender))
            b->setColor(clWhite);
    };
}

namespace {

// A bound for a font engine that measures nothing, so sizing always ends.
constexpr int kLargestSize = 1000;

// Raises each caption still below both limits by one size and returns true once one could not
// grow. The others still grow in that last pass, so sizes can end one apart: if one caption is
// stopped at 12, another may reach 13.
bool growOnePass(const std::vector<ControlButton*>& buttons, int widthLimit, int heightLimit)
{
    bool stop = false;
    for (ControlButton* b : buttons) {
        TFont& font = b->canvas().font();
        TPoint extent = b->canvas().textExtent(b->caption() + ".");
        if (extent.x < widthLimit && extent.y < heightLimit && font.size() < kLargestSize)
            font.setSize(font.size() + 1);
        else
            stop = true;
    }
    return stop;
}

} // namespace

void FitButtonFonts(
    const ControlPanel& bar, std::initializer_list<ControlButton*> list, int widthLimit, int heightLimit)
{
    std::vector<ControlButton*> buttons;
    std::copy_if(list.begin(), list.end(), std::back_inserter(buttons), [](ControlButton* b) { return b; });
    // An empty list would make growOnePass return false forever.
    if (buttons.empty())
        return;
    for (ControlButton* b : buttons)
        for (TFont* font : { &b->canvas().font(), &b->font() }) {
            // Starting again from size 1 makes the result independent of earlier sizes.
            font->setSize(1);
            if (bar.boldButtons)
                font->setBold(true);
        }
    while (!growOnePass(buttons, widthLimit, heightLimit)) { }
}

int narrowestWidth(std::initializer_list<ControlButton*> buttons)
{
    int narrowest = 0;
    for (ControlButton* b : buttons)
        if (b && (narrowest == 0 || b->width() < narrowest))
            narrowest = b->width();
    return narrowest;
}
