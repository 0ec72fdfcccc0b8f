#pragma once

#include "settings/CBasePanelCont.h"

#include <cstdint>

// The settings form of this module: the common groups plus "Pomoce", "Materiał ćwiczeniowy"
// and "Opcje zadania", with the choice of the starting level tied to the choice of material.
//
// Two modes: in level mode (CkPoziom checked) a training starts at the global level of
// UDPoziom, counted over all material with the verb levels first, then the expression and
// the sentence levels; in sets mode (CkZestawy checked) it starts at the level of
// UDPoziomMaterial within the chosen kind. The two check boxes are always opposite. Each kind
// remembers its own material level in a hidden edit.
class CThisPanelCont : public CBasePanelCont {
public:
    explicit CThisPanelCont(TComponent* owner);

    // The whole build: host panel look, every group, names, limits and the dialog frame.
    void BuildPanel(TPanel& host, TComponent* owner, TForm* form, bool keepColour, TColor groupColour);
    void BuildAidsGroup(TWinControl& host, TComponent* owner, TColor colour);
    void BuildMaterialGroup(TWinControl& host, TComponent* owner, TColor colour);
    void BuildTaskOptionsGroup(TWinControl& host, TComponent* owner, TColor colour);

    // The number of global levels (material false) or of levels of the selected kind.
    int32_t LevelLimit(bool material) const;
    void UpdateLevelLimits();
    void LoadMaterialLevel();
    void StoreMaterialLevel();
    void ApplyLevelMode();

    // Level counts of the loaded material; 0 until the material loader sets them.
    int32_t expressionLevels = 0;
    int32_t sentenceLevels = 0;
    int32_t verbLevels = 0;

    // "Pomoce".
    TCheckBox* CkPodpis = nullptr;
    TCheckBox* CkTextPrezentacji = nullptr;
    TCheckBox* CkPonownaPrez = nullptr;
    TLabel* LOpoznienie = nullptr;
    TEdit* EOpoznienie = nullptr;
    TUpDown* UDOpoznienie = nullptr;

    // "Materiał ćwiczeniowy".
    TLabel* LElementy = nullptr;
    TEdit* ENoElements = nullptr;
    TUpDown* UDNoElements = nullptr;
    TCheckBox* CkZestawy = nullptr;
    TRadioButton* RBCzasownik = nullptr;
    TRadioButton* RBWyrazenia = nullptr;
    TRadioButton* RBZdania = nullptr;
    TEdit* ECzasownik = nullptr;        // hidden: the stored material level of verbs
    TEdit* EWyrazenia = nullptr;        // hidden: of expressions
    TEdit* ECzasownikWZdaniu = nullptr; // hidden: of sentences
    TLabel* LPoziomMaterial = nullptr;
    TEdit* EPoziomMaterial = nullptr;
    TUpDown* UDPoziomMaterial = nullptr;
    TCheckBox* CkWykluczenia = nullptr;

    // "Opcje zadania".
    TRadioButton* RBZnikanie = nullptr;
    TRadioButton* RBUzupelnianie = nullptr;

private:
    void adjustBasicGroup();
    void setsRule();
    void kindRule();
    void setLevelMode();
    void setSetsMode();
    TEdit* storedLevelOfKind() const;
    void correctMaterialLevel();
    void correctElementCount();
};
