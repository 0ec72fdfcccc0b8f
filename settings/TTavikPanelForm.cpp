/*
 * Builds the module's settings form around one content panel and answers questions about it. The
 * constructor fills Panel_Tavik through BuildPanel and then sets the reaction time's captions and
 * range. Later calls pass level limits and counts into the form, look up a control by name or
 * write the current settings as text.
 */
#include "settings/TTavikPanelForm.h"

#include "settings/CaptureSettings.h"
#include "support/Parlist.h"

namespace {

const char* const kModuleCode = "Tavik";

} // namespace

TTavikPanelForm::TTavikPanelForm(TComponent* owner)
    : CThisPanelCont(owner)
{
    setBorderStyle(TFormBorderStyle::bsNone);
    setClientWidth(608);
    setClientHeight(372);
    setAutoSize(true);
    setCaption("Tavik - Pojmowanie: Ustawienia");
    setColor(clBtnFace);
    font().setName("MS Sans Serif");
    font().setSize(8);

    Panel_Tavik = new TPanel(this);
    Panel_Tavik->setName("Panel_Tavik");
    Panel_Tavik->setParent(this);
    Panel_Tavik->setBounds(0, 0, 608, 372);
    Panel_Tavik->setBevelInner(TBevelCut::bvLowered);
    Panel_Tavik->setBevelOuter(TBevelCut::bvLowered);
    Panel_Tavik->setColor(RGB(140, 169, 217));

    BuildPanel(*Panel_Tavik, this, this, false, clSkyBlue);

    // The reaction time of this module is set in seconds.
    LCzasReakcji->setCaption("Czas reakcji [s]");
    CkCzasReakcji->setCaption("Czas reakcji [s]");
    // The limits come before the position, so 30 is set when the range of 15 to 60 is already in
    // place.
    UDCzasReakcji->setMin(15);
    UDCzasReakcji->setMax(60);
    UDCzasReakcji->setPosition(30);
}

void TTavikPanelForm::setLevelMaximum(int32_t maximum)
{
    UDPoziom->setMax(maximum);
}

void TTavikPanelForm::setLevelCount(int32_t kind, int32_t count)
{
    switch (kind) {
    case 0:
        expressionLevels = count;
        break;
    case 1:
        sentenceLevels = count;
        break;
    case 2:
        verbLevels = count;
        break;
    default:
        break;
    }
}

TControl* TTavikPanelForm::control(std::string_view name) const
{
    std::string full(name);
    // Position 0 lets rfind match only at the very start, so the module code further inside a name
    // does not count. The comparison is case-sensitive.
    if (full.rfind(kModuleCode, 0) != 0)
        full = kModuleCode + full;
    return Panel_Tavik->findChild(full);
}

std::string TTavikPanelForm::settingsText() const
{
    LPAR list;
    CaptureSettings(*Panel_Tavik, list);
    std::string text;
    ParamsToString(list, text);
    return text;
}
