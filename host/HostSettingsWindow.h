#pragma once

#include "widgets/Widgets.h"

#include <functional>
#include <string>

// The host's settings window: the module's settings panel placed inside it, a button that
// starts a training and one that closes the window. The panel is only borrowed: give it back
// (returnPanel) before the module destroys its forms.
class HostSettingsWindow : public TForm {
public:
    HostSettingsWindow(TComponent* owner, const std::string& title, TPanel* panel);
    ~HostSettingsWindow() override;

    TButton* startButton() const { return m_start; }
    TButton* closeButton() const { return m_close; }
    // Puts the panel back into the form it came from.
    void returnPanel();

    std::function<void()> onStart; // the start button was pressed

protected:
    void notification(TComponent* destroyed) override;

private:
    TPanel* m_panel = nullptr;
    TWinControl* m_panelHome = nullptr;
    TButton* m_start = nullptr;
    TButton* m_close = nullptr;
};
