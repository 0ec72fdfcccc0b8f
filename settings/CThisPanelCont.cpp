/*
 * Assembles the settings panel of one exercise module from the base form's groups and three of its
 * own. BuildPanel is the entry point: it styles the host, builds the groups, then prefixes the
 * control names, updates the level limits and frames the result as a dialog. The handlers set
 * along the way capture the form, so it must outlive the controls on the host.
 */
#include "settings/CThisPanelCont.h"

#include "settings/GroupBuilder.h"
#include "settings/PolishText.h"

#include <initializer_list>

// These values equal the defaults of Options; spelled out, they keep this module's rows unchanged
// if the defaults move.
CThisPanelCont::CThisPanelCont(TComponent* owner)
    : CBasePanelCont(owner,
        Options { .rowPowtPrez = true,
            .rowMinLiczbaZadan = false,
            .switchPoziom = true,
            .switchCzasTreningu = false,
            .switchCzasReakcji = true,
            .switchLiczbaPoprawek = false,
            .switchLiczbaPowtPrez = true })
{
}

// The host needs its final height beforehand, because the bottom groups are placed from it. The
// devices group starts at height - 135 and the task options end at 174 + 59 = 233, so below a
// height of 368 they overlap.
void CThisPanelCont::BuildPanel(TPanel& host, TComponent* owner, TForm* form, bool keepColour, TColor groupColour)
{
    if (!keepColour)
        host.setColor(RGB(140, 169, 217));
    host.setBevelOuter(TBevelCut::bvNone);
    host.font().setName("Arial");
    // Set before BuildBasicGroup, which hands fontSize to its drop-down lists.
    fontSize = PanelFontSize();
    host.font().setSize(fontSize);

    BuildBasicGroup(host, owner, groupColour);
    adjustBasicGroup();
    BuildAidsGroup(host, owner, groupColour);
    BuildMaterialGroup(host, owner, groupColour);
    BuildTaskOptionsGroup(host, owner, groupColour);
    BuildThresholdGroup(host, owner, groupColour);
    BuildFeedbackGroup(host, owner, groupColour);
    BuildErrorInfoGroup(host, owner, groupColour);
    BuildDevicesGroup(host, owner, groupColour);
    // A group built after this would keep its bare names, and a second call would add the prefix
    // twice.
    PrefixNames(host, "Tavik");
    UpdateLevelLimits();
    MakeDialog(&host, form);
    // A null form is allowed: MakeDialog then does nothing, and the panel is left without frame
    // and buttons.
    if (form)
        form->setBounds(form->left(), form->top(), 630, 440);
}

// The module's own take on the basic group: the global level follows the mode and changes
// only through its up-down, the reaction time is set in seconds later, and corrections are
// not offered (the row shows 0, greyed, its hidden check box still checked).
void CThisPanelCont::adjustBasicGroup()
{
    EPoziom->setEnabled(CkPoziom->checked());
    UDPoziom->setEnabled(CkPoziom->checked());
    // Replaces the handler buildRow installed, so the enabling has to be repeated here.
    CkPoziom->onClick = [this](TObject*) {
        EPoziom->setEnabled(CkPoziom->checked());
        UDPoziom->setEnabled(CkPoziom->checked());
        ApplyLevelMode();
    };
    // One press of the mouse can reach ApplyLevelMode through both events, so it has to bear
    // repeated calls.
    UDPoziom->onMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ApplyLevelMode(); };
    UDPoziom->onClick = [this](TObject*, TUDBtnType) { ApplyLevelMode(); };
    // The checks attached by buildRow look at readOnly when they run, so this also turns them off
    // for the field.
    EPoziom->setReadOnly(true);
    UDPoziom->setMax(1);
    UDCzasReakcji->setMin(1);
    UDCzasReakcji->setMax(5);
    UDCzasReakcji->setIncrement(1);
    // The row table sets a minimum of 1, so it is lowered first to bring 0 into the range.
    UDLiczbaPoprawek->setMin(0);
    UDLiczbaPoprawek->setPosition(0);
    for (TControl* c : std::initializer_list<TControl*> { UDLiczbaPoprawek, ELiczbaPoprawek, LLiczbaPoprawek })
        c->setEnabled(false);
}

void CThisPanelCont::BuildAidsGroup(TWinControl& host, TComponent* owner, TColor colour)
{
    GroupBuilder group(host, owner, colour, Bounds(15, host.height() - 125 - 15, 200, 125));
    group.title("Pomoce");
    CkPodpis = group.checkBox("CkPodpis", pl("Podpisy zdjęć"), Bounds(16, 24, 159, 17), true);
    CkTextPrezentacji
        = group.checkBox("CkTextPrezentacji", pl("Tekst prezentacji słuch."), Bounds(16, 45, 160, 17), false);
    CkPonownaPrez = group.checkBox("CkPonownaPrez", "Ponowna prezentacja", Bounds(16, 68, 150, 17), true);
    LOpoznienie = group.label("LOpoznienie", pl("Czas opóźnienia [s]"), 26, 90);
    EOpoznienie = group.numberEdit("EOpoznienie", "10", Bounds(152, 89, 20, 21));
    UDOpoznienie
        = group.upDown("UDOpoznienie", *EOpoznienie, GroupBuilder::besideEdit(*EOpoznienie, 16, 24), 5, 30, 10);
    CkPonownaPrez->onClick = [this](TObject*) {
        for (TControl* c : std::initializer_list<TControl*> { LOpoznienie, EOpoznienie, UDOpoznienie })
            c->setEnabled(CkPonownaPrez->checked());
    };
    // A refused text becomes "10" instead of the previous entry, and nothing extra runs after an
    // accepted one. The fallback is kept as a bare pointer, so it must live as long as the field's
    // handlers.
    attachChecks(*EOpoznienie, *UDOpoznienie, {}, "10");
}

void CThisPanelCont::BuildMaterialGroup(TWinControl& host, TComponent* owner, TColor colour)
{
    GroupBuilder group(host, owner, colour, Bounds(225, 15, 185, 200));
    group.title(pl("Materiał ćwiczeniowy"));
    LElementy = group.label("LElementy", pl("Liczba elementów"), 16, 30);
    ENoElements = group.numberEdit("ENoElements", "4", Bounds(132, 30, 25, 21));
    ENoElements->setReadOnly(true);
    UDNoElements = group.upDown("UDNoElements", *ENoElements, GroupBuilder::besideEdit(*ENoElements, 16, 24), 4, 6, 4);
    // Starting at 4 with steps of 2, the up-down offers just 4 and 6.
    UDNoElements->setIncrement(2);
    ENoElements->onExit = [this](TObject*) { correctElementCount(); };
    // Corrects rather than refuses: returning true lets the pending action go on.
    ENoElements->onValidate = [this](TObject*) {
        correctElementCount();
        return true;
    };
    CkZestawy = group.checkBox("CkZestawy", "Zestawy", Bounds(16, 51, 73, 17), false);
    CkZestawy->onClick = [this](TObject*) { setsRule(); };
    RBCzasownik = group.radioButton("RBCzasownik", "Czasowniki", Bounds(31, 72, 113, 17), true);
    RBWyrazenia = group.radioButton("RBWyrazenia", pl("Wyrażenia"), Bounds(31, 91, 113, 17), false);
    RBZdania = group.radioButton("RBZdania", "Zdania", Bounds(31, 110, 140, 17), false);
    for (TRadioButton* kind : { RBCzasownik, RBWyrazenia, RBZdania })
        kind->onClick = [this](TObject*) { kindRule(); };
    auto storedLevel = [&](const char* name, int top) {
        TEdit* edit = group.numberEdit(name, "1", Bounds(0, top, 25, 21));
        edit->setReadOnly(true);
        edit->hide();
        return edit;
    };
    ECzasownik = storedLevel("ECzasownik", 40);
    EWyrazenia = storedLevel("EWyrazenia", 60);
    ECzasownikWZdaniu = storedLevel("ECzasownikWZdaniu", 80);
    LPoziomMaterial = group.label("LPoziomMaterial", pl("Poziom trudności"), 16, 133);
    EPoziomMaterial = group.numberEdit("EPoziomMaterial", "1", Bounds(132, 133, 24, 21));
    UDPoziomMaterial = group.upDown(
        "UDPoziomMaterial", *EPoziomMaterial, GroupBuilder::besideEdit(*EPoziomMaterial, 16, 24), 1, 8, 1);
    UDPoziomMaterial->onMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { StoreMaterialLevel(); };
    UDPoziomMaterial->onClick = [this](TObject*, TUDBtnType) { StoreMaterialLevel(); };
    EPoziomMaterial->onExit = [this](TObject*) { correctMaterialLevel(); };
    EPoziomMaterial->onValidate = [this](TObject*) {
        correctMaterialLevel();
        return true;
    };
    CkWykluczenia = group.checkBox("CkWykluczenia", pl("Wyklucz. desygnatów"), Bounds(16, 168, 165, 17), true);
    // Called once the group's controls exist, to apply the rule to the starting state before any
    // click.
    setsRule();
}

void CThisPanelCont::BuildTaskOptionsGroup(TWinControl& host, TComponent* owner, TColor colour)
{
    GroupBuilder group(host, owner, colour, Bounds(420, 174, 175, 59));
    group.title("Opcje zadania");
    // In a group of 175 by 59 the buttons start at 20 and 38, so two rows 17 high fit without
    // touching.
    const int w = group.width(), h = group.height();
    RBZnikanie = group.radioButton("RBZnikanie", pl("znikanie zdjęć"), Bounds(w / 8, 7 * h / 20, 4 * w / 5, 17), true);
    RBUzupelnianie = group.radioButton(
        "RBUzupelnianie", pl("uzupełnianie zdjęć"), Bounds(w / 8, 13 * h / 20, 4 * w / 5, 17), false);
}
