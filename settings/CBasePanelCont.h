#pragma once

#include "widgets/Widgets.h"

#include <cstdint>
#include <functional>
#include <string>

class GroupBuilder;

// The settings form common to the exercise modules of the family: the basic training
// settings, the difficulty thresholds, the input devices, the feedback options and the kind of
// error information. Every control is made by code on one host panel that the host program
// embeds in its own settings window; the controls are the settings, read directly by whoever
// needs them. A module derives its own form from this one and adds its groups.
//
// Each control is reached through the member of its name; after PrefixNames its component
// name carries the module code in front ("TavikCkPoziom").
class CBasePanelCont : public TForm {
public:
    // Which rows the basic group has and which of them the user can switch off.
    struct Options {
        bool rowPowtPrez = true;        // the "Dod. prez. słuch." row
        bool rowMinLiczbaZadan = false; // the "Min. liczba zadań" row
        bool switchPoziom = true;
        bool switchCzasTreningu = false;
        bool switchCzasReakcji = true;
        bool switchLiczbaPoprawek = false;
        bool switchLiczbaPowtPrez = true;
    };

    CBasePanelCont(TComponent* owner, const Options& options);

    // The groups; height and pitch below 0 are computed from the rows the group has.
    void BuildBasicGroup(TWinControl& host, TComponent* owner, TColor colour, int height = -1, int pitch = -1);
    void BuildThresholdGroup(TWinControl& host, TComponent* owner, TColor colour);
    void BuildDevicesGroup(TWinControl& host, TComponent* owner, TColor colour);
    void BuildFeedbackGroup(TWinControl& host, TComponent* owner, TColor colour);
    void BuildErrorInfoGroup(TWinControl& host, TComponent* owner, TColor colour);

    // Puts prefix in front of the name of every control below container (panels and group
    // boxes are walked into); an unnamed control is named by nameCounter, which then grows.
    void PrefixNames(TWinControl& container, const std::string& prefix);
    // Makes the form a dialog around the host panel with the "&Zastosuj" and "&Anuluj"
    // buttons below it. Nothing happens when either is missing.
    void MakeDialog(TPanel* host, TForm* form);
    // 7 on a screen of more than 96 pixels per inch, 9 otherwise.
    static int32_t PanelFontSize();

    const bool rowPowtPrez;
    const bool rowMinLiczbaZadan;
    const bool rowInformacja = true;
    const bool switchPoziom;
    const bool switchCzasTreningu;
    const bool switchCzasReakcji;
    const bool switchLiczbaPoprawek;
    const bool switchLiczbaPowtPrez;
    int32_t fontSize = 9;
    std::string enteredText; // the trimmed text of the number field that took the focus last
    int32_t nameCounter = 0;

    // The basic group.
    TCheckBox* CkPoziom = nullptr;
    TLabel* LPoziom = nullptr;
    TEdit* EPoziom = nullptr;
    TUpDown* UDPoziom = nullptr;
    TCheckBox* CkCzasTreningu = nullptr;
    TLabel* LCzasTreningu = nullptr;
    TEdit* ECzasTreningu = nullptr;
    TUpDown* UDCzasTreningu = nullptr;
    TCheckBox* CkCzasReakcji = nullptr;
    TLabel* LCzasReakcji = nullptr;
    TEdit* ECzasReakcji = nullptr;
    TUpDown* UDCzasReakcji = nullptr;
    TCheckBox* CkLiczbaPoprawek = nullptr;
    TLabel* LLiczbaPoprawek = nullptr;
    TEdit* ELiczbaPoprawek = nullptr;
    TUpDown* UDLiczbaPoprawek = nullptr;
    TCheckBox* CkLiczbaPowtPrez = nullptr;
    TLabel* LLiczbaPowtPrez = nullptr;
    TEdit* ELiczbaPowtPrez = nullptr;
    TUpDown* UDLiczbaPowtPrez = nullptr;
    TEdit* EMinLiczbaZadan = nullptr; // only with rowMinLiczbaZadan
    TUpDown* UDMinLiczbaZadan = nullptr;
    TComboBox* CBInfoPanel = nullptr;
    TLabel* LSzybkosc = nullptr;
    TComboBox* CBSzybkosc = nullptr;

    // The difficulty thresholds.
    TPanel* PRegulacjaPoziomuTrudnosci = nullptr;
    TEdit* EPoziomWyzszy = nullptr;
    TUpDown* UDPoziomWyzszy = nullptr;
    TEdit* EPoziomNizszy = nullptr;
    TUpDown* UDPoziomNizszy = nullptr;
    TEdit* EPoziomAktualny = nullptr;

    // The input devices, the feedback and the error information.
    TCheckBox* CkKlawiatura = nullptr;
    TCheckBox* CkPanel = nullptr;
    TCheckBox* CkMysz = nullptr;
    TCheckBox* CkEkran = nullptr;
    TCheckBox* CkInformacjaWzrokowa = nullptr;
    TCheckBox* CkInformacjaSluchowa = nullptr;
    TCheckBox* CkInformacjaZmianyPoziomu = nullptr;
    TRadioButton* RBDetekcja = nullptr;
    TRadioButton* RBAnaliza = nullptr;

    TButton* applyButton() const { return m_applyButton; }
    TButton* cancelButton() const { return m_cancelButton; }

    struct RowSpec; // one number row of the basic group

protected:
    // The number field checks: remember the text on entering; on leaving, the standard check,
    // then accepted when the value passed, or else the remembered text put back (fallback
    // instead, when given: such a field remembers nothing). A read-only field is not checked.
    void attachChecks(TEdit& edit, TUpDown& range, std::function<void()> accepted = {}, const char* fallback = nullptr);

private:
    // The members that hold the controls of one number row.
    struct Row {
        TCheckBox*& check;
        TLabel*& label;
        TEdit*& edit;
        TUpDown*& upDown;
    };
    void buildRow(GroupBuilder& group, const RowSpec& design, int top, bool switchable, Row& row);
    void buildMinTasksRow(GroupBuilder& group, int top);
    void buildListRows(GroupBuilder& group, int pitch);
    TEdit* buildThresholdRow(GroupBuilder& group, int row, const char* caption, const char* name, int width,
        const std::string& hint, TLabel** rowLabel = nullptr);
    void thresholdUpperClicked();
    void thresholdLowerClicked();
    void thresholdUpperAccepted();
    void thresholdLowerAccepted();
    void showThresholdRange();
    void deviceClicked(TCheckBox& box);

    TButton* m_applyButton = nullptr;
    TButton* m_cancelButton = nullptr;
};
