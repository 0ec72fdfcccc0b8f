#pragma once

#include "material/LevelCountsReceiver.h"
#include "settings/CThisPanelCont.h"

#include <string>
#include <string_view>

// The module's settings form. The host program shows its content panel Panel_Tavik inside its
// own settings window; the engine and the exercise window read the controls when a training
// starts, and the material loader tells it the level counts as it finds the levels.
class TTavikPanelForm : public CThisPanelCont, public LevelCountsReceiver {
public:
    explicit TTavikPanelForm(TComponent* owner);

    TPanel* Panel_Tavik = nullptr;

    // The loader's news: the global level up-down reaches maximum; kind has count levels.
    void setLevelMaximum(int32_t maximum) override;
    void setLevelCount(int32_t kind, int32_t count) override;

    // The control of a component name, given with or without the module code in front
    // ("CkPoziom" or "TavikCkPoziom"); nullptr when the panel has none of that name.
    TControl* control(std::string_view name) const;
    // The settings as the results record keeps them: every setting control captured and
    // written as sorted name=value pairs.
    std::string settingsText() const;
};
