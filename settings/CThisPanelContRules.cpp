// The rules of the module's settings form: the two modes, the choice of kind, the level limits
// that follow the loaded material, and the silent corrections of its own number fields.
#include "settings/CThisPanelCont.h"

#include "support/Convert.h"

#include <initializer_list>

namespace {

// Brings the field down to its up-down's maximum. While the up-down offers no level at all
// (nothing of that kind is loaded, so the maximum lies below the minimum) the field keeps the
// position it shows, so that it shows the up-down's position again once levels exist.
void cutToMaximum(TEdit& edit, const TUpDown& upDown)
{
    if (upDown.max() < upDown.min())
        return;
    std::optional<int> shown = tryStrToInt(edit.text());
    if (shown && *shown > upDown.max())
        edit.setText(IntToStr(upDown.max()));
}

void enable(std::initializer_list<TControl*> controls, bool on)
{
    for (TControl* c : controls)
        c->setEnabled(on);
}

} // namespace

int32_t CThisPanelCont::LevelLimit(bool material) const
{
    if (!material)
        return expressionLevels + sentenceLevels + verbLevels;
    if (RBWyrazenia->checked())
        return expressionLevels;
    if (RBZdania->checked())
        return sentenceLevels;
    if (RBCzasownik->checked())
        return verbLevels;
    return 0;
}

void CThisPanelCont::UpdateLevelLimits()
{
    UDPoziom->setMax(LevelLimit(false));
    cutToMaximum(*EPoziom, *UDPoziom);
    UDPoziomMaterial->setMax(LevelLimit(true));
    cutToMaximum(*EPoziomMaterial, *UDPoziomMaterial);
}

// The hidden edit that keeps the material level of the selected kind, or nullptr.
TEdit* CThisPanelCont::storedLevelOfKind() const
{
    if (RBWyrazenia->checked())
        return EWyrazenia;
    if (RBZdania->checked())
        return ECzasownikWZdaniu;
    if (RBCzasownik->checked())
        return ECzasownik;
    return nullptr;
}

void CThisPanelCont::LoadMaterialLevel()
{
    if (TEdit* stored = storedLevelOfKind())
        EPoziomMaterial->setText(stored->text());
}

void CThisPanelCont::StoreMaterialLevel()
{
    if (TEdit* stored = storedLevelOfKind())
        stored->setText(IntToStr(UDPoziomMaterial->position()));
}

void CThisPanelCont::ApplyLevelMode()
{
    if (CkPoziom->checked())
        setLevelMode();
    else
        setSetsMode();
}

// The designator exclusion concerns sentences only: in level mode it is offered while the
// global level lies among the sentence levels, which come last in the user's numbering.
void CThisPanelCont::setLevelMode()
{
    CkZestawy->setChecked(false);
    enable({ EPoziom, UDPoziom }, true);
    enable({ RBCzasownik, RBWyrazenia, RBZdania, LPoziomMaterial, EPoziomMaterial, UDPoziomMaterial }, false);
    const int p = UDPoziom->position();
    const int firstSentence = verbLevels + expressionLevels;
    CkWykluczenia->setEnabled(p > firstSentence && p <= firstSentence + sentenceLevels);
}

void CThisPanelCont::setSetsMode()
{
    CkZestawy->setChecked(true);
    enable({ EPoziom, UDPoziom }, false);
    enable({ RBCzasownik, RBWyrazenia, RBZdania, LPoziomMaterial, EPoziomMaterial, UDPoziomMaterial }, true);
    CkWykluczenia->setEnabled(RBZdania->checked());
}

void CThisPanelCont::setsRule()
{
    const bool sets = CkZestawy->checked();
    enable({ UDPoziom, EPoziom }, !sets);
    CkPoziom->setChecked(!sets);
    kindRule();
}

void CThisPanelCont::kindRule()
{
    UpdateLevelLimits();
    LoadMaterialLevel();
    ApplyLevelMode();
}

// A number typed into the material level is brought into its up-down's range without a
// message. A text that is no number raises the conversion error, which the event loop shows;
// the text stays as typed.
void CThisPanelCont::correctMaterialLevel()
{
    if (StrToInt(EPoziomMaterial->text()) < UDPoziomMaterial->min())
        EPoziomMaterial->setText(IntToStr(UDPoziomMaterial->min()));
    if (StrToInt(EPoziomMaterial->text()) > UDPoziomMaterial->max())
        EPoziomMaterial->setText(IntToStr(UDPoziomMaterial->max()));
}

// Only 4 or 6 pictures exist.
void CThisPanelCont::correctElementCount()
{
    ENoElements->setText(StrToInt(ENoElements->text()) < 6 ? "4" : "6");
}
