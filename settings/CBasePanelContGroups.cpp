// The threshold, devices, feedback and error information groups of the base settings form,
// and the rules that tie their controls together.
#include "settings/CBasePanelCont.h"

#include "settings/GroupBuilder.h"
#include "settings/PolishText.h"
#include "support/Convert.h"

#include <algorithm>

namespace {

// The number an edit shows; while the user is still typing something else into it, the last
// number its up-down held.
int shownNumber(const TEdit& edit, const TUpDown& upDown)
{
    return tryStrToInt(edit.text()).value_or(upDown.position());
}

int hostTop(const TWinControl& host, int height)
{
    return host.height() - height - 15;
}

} // namespace

void CBasePanelCont::BuildThresholdGroup(TWinControl& host, TComponent* owner, TColor colour)
{
    GroupBuilder group(host, owner, colour, Bounds(225, hostTop(host, 120), 185, 120));
    PRegulacjaPoziomuTrudnosci = &group.group();
    PRegulacjaPoziomuTrudnosci->setName("PRegulacjaPoziomuTrudnosci");
    group.title(pl("Progi poziomu trudności"));
    setHints({ PRegulacjaPoziomuTrudnosci }, pl("Progi poziomu trudności"));

    const std::string upperHint = pl("Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.");
    const std::string lowerHint
        = pl("Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy.");
    // The up-downs are centred on the row's label, as the edits are.
    auto upDownTop = [](const TLabel& label) { return label.top() + (label.height() - 24) / 2; };
    TLabel* rowLabel = nullptr;
    EPoziomWyzszy = buildThresholdRow(group, 1, "wyższy", "EPoziomWyzszy", 25, upperHint, &rowLabel);
    UDPoziomWyzszy = group.upDown(
        "UDPoziomWyzszy", *EPoziomWyzszy, Bounds(3 * 185 / 5 + 25, upDownTop(*rowLabel), 17, 24), 15, 100, 80);
    EPoziomNizszy = buildThresholdRow(group, 2, "niższy", "EPoziomNizszy", 25, lowerHint, &rowLabel);
    UDPoziomNizszy = group.upDown(
        "UDPoziomNizszy", *EPoziomNizszy, Bounds(3 * 185 / 5 + 25, upDownTop(*rowLabel), 17, 24), 0, 85, 60);
    EPoziomAktualny = buildThresholdRow(group, 3, "aktualny", "EPoziomAktualny", 42, "");
    EPoziomAktualny->setReadOnly(true);
    EPoziomAktualny->setText(EPoziomNizszy->text() + "-" + EPoziomWyzszy->text());

    setHints({ UDPoziomWyzszy }, upperHint);
    setHints({ UDPoziomNizszy }, lowerHint);
    UDPoziomWyzszy->onClick = [this](TObject*, TUDBtnType) { thresholdUpperClicked(); };
    UDPoziomNizszy->onClick = [this](TObject*, TUDBtnType) { thresholdLowerClicked(); };
    attachChecks(*EPoziomWyzszy, *UDPoziomWyzszy, [this] { thresholdUpperAccepted(); });
    attachChecks(*EPoziomNizszy, *UDPoziomNizszy, [this] { thresholdLowerAccepted(); });
}

// A row of the threshold group: its transparent label, the edit centred on the label and the
// "%" sign; the label and the edit get the row's hint when it has one. The label is handed
// back through rowLabel when given.
TEdit* CBasePanelCont::buildThresholdRow(GroupBuilder& group, int row, const char* caption, const char* name, int width,
    const std::string& hint, TLabel** rowLabel)
{
    const int w = group.width(), h = group.height();
    const int top = (h - h / 5 - h / 6) * row / 3 + h / 12;
    TLabel* label = group.label("", pl(caption), w / 5, top, false);
    TEdit* edit = group.numberEdit(name, "", Bounds(3 * w / 5, top + (label->height() - 21) / 2, width, 21));
    group.label("", "%", 4 * w / 5 + 10, top, false);
    if (!hint.empty())
        setHints({ label, edit }, hint);
    if (rowLabel)
        *rowLabel = label;
    return edit;
}

void CBasePanelCont::BuildDevicesGroup(TWinControl& host, TComponent* owner, TColor colour)
{
    GroupBuilder group(host, owner, colour, Bounds(420, hostTop(host, 120), 175, 120));
    group.title(pl("Urządzenia peryferyjne"));
    const int w = group.width(), h = group.height();
    auto box = [&](const char* name, const char* caption, int k, bool checked) {
        return group.checkBox(name, pl(caption), Bounds(w / 8, h * k / 12, 4 * w / 5, 17), checked);
    };
    CkKlawiatura = box("CkKlawiatura", "klawiatura", 3, true);
    CkPanel = box("CkPanel", "panel", 5, false);
    CkMysz = box("CkMysz", "mysz", 7, true);
    CkEkran = box("CkEkran", "ekran dotykowy", 9, false);
    for (TCheckBox* device : { CkKlawiatura, CkPanel, CkMysz, CkEkran })
        device->onClick = [this, device](TObject*) { deviceClicked(*device); };
}

void CBasePanelCont::BuildFeedbackGroup(TWinControl& host, TComponent* owner, TColor colour)
{
    GroupBuilder group(host, owner, colour, Bounds(420, 15, 175, 86));
    group.title(pl("Inf. zwrotna o wykonaniu"));
    const int h = group.height();
    CkInformacjaWzrokowa = group.checkBox("CkInformacjaWzrokowa", "wzrokowa", Bounds(21, 6 * h / 20, 140, 17), true);
    CkInformacjaSluchowa
        = group.checkBox("CkInformacjaSluchowa", pl("słuchowa"), Bounds(21, 10 * h / 20, 140, 17), false);
    CkInformacjaZmianyPoziomu
        = group.checkBox("CkInformacjaZmianyPoziomu", "zmiana poziomu", Bounds(21, 14 * h / 20, 140, 17), false);
}

void CBasePanelCont::BuildErrorInfoGroup(TWinControl& host, TComponent* owner, TColor colour)
{
    GroupBuilder group(host, owner, colour, Bounds(420, 108, 175, 62));
    group.title(pl("Informacja o błędzie"));
    const int h = group.height();
    RBDetekcja = group.radioButton("RBDetekcja", "detekcja", Bounds(21, 7 * h / 20, 140, 17), true);
    RBAnaliza = group.radioButton("RBAnaliza", "analiza", Bounds(21, 13 * h / 20, 140, 17), false);
}

// The upper threshold stays at least 15 above the lower one: stepping the upper one down
// pushes the lower one down with it.
void CBasePanelCont::thresholdUpperClicked()
{
    const int u = shownNumber(*EPoziomWyzszy, *UDPoziomWyzszy);
    const int l = std::min(shownNumber(*EPoziomNizszy, *UDPoziomNizszy), u - 15);
    EPoziomNizszy->setText(std::to_string(l));
    EPoziomWyzszy->setText(std::to_string(u));
    showThresholdRange();
}

void CBasePanelCont::thresholdLowerClicked()
{
    const int l = shownNumber(*EPoziomNizszy, *UDPoziomNizszy);
    const int u = std::max(shownNumber(*EPoziomWyzszy, *UDPoziomWyzszy), l + 15);
    EPoziomNizszy->setText(std::to_string(l));
    EPoziomWyzszy->setText(std::to_string(u));
    showThresholdRange();
}

void CBasePanelCont::thresholdUpperAccepted()
{
    const int v = shownNumber(*EPoziomWyzszy, *UDPoziomWyzszy);
    if (v < shownNumber(*EPoziomNizszy, *UDPoziomNizszy) + 15)
        EPoziomNizszy->setText(std::to_string(v - 15));
    thresholdLowerClicked();
}

void CBasePanelCont::thresholdLowerAccepted()
{
    const int v = shownNumber(*EPoziomNizszy, *UDPoziomNizszy);
    if (v > shownNumber(*EPoziomWyzszy, *UDPoziomWyzszy) - 15)
        EPoziomWyzszy->setText(std::to_string(v + 15));
    thresholdUpperClicked();
}

// What the user sees as the band in which the level stays: (lower + 1) to (upper - 1).
void CBasePanelCont::showThresholdRange()
{
    const int l = shownNumber(*EPoziomNizszy, *UDPoziomNizszy);
    const int u = shownNumber(*EPoziomWyzszy, *UDPoziomWyzszy);
    EPoziomAktualny->setText(std::to_string(l + 1) + "-" + std::to_string(u - 1));
}

// At least one input device always stays on: unchecking the last one checks it again.
void CBasePanelCont::deviceClicked(TCheckBox& box)
{
    for (TCheckBox* device : { CkEkran, CkKlawiatura, CkMysz, CkPanel }) {
        if (device->checked())
            return;
    }
    box.setChecked(true);
}
