#pragma once

#include "engine/SettingsControls.h"

#include <functional>
#include <string>

class TComponent;

// The settings controls of a form, found among the components it owns by their run-time
// names: the prefix (the module code the panel puts in front of every name) followed by the
// component name the engine asks for. Message boxes are the widget layer's.
class FormControls : public SettingsControls {
public:
    using Capture = std::function<void(LPAR& list)>;

    FormControls(const TComponent& form, std::string prefix, Capture capture = {});

    std::optional<std::string> text(std::string_view name) const override;
    bool isChecked(std::string_view name) const override;
    int32_t itemIndex(std::string_view name) const override;
    int32_t position(std::string_view name) const override;
    void setText(std::string_view name, const std::string& text) override;
    void setPosition(std::string_view name, int32_t position) override;
    void selectItem(std::string_view name, int32_t index) override;
    void capture(LPAR& list) const override;
    void showMessage(const std::string& text) override;
    bool checkFocusedField() override;

private:
    template <class T> T* find(std::string_view name) const;

    const TComponent& m_form;
    std::string m_prefix;
    Capture m_capture;
};
