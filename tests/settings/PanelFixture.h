#pragma once

#include "settings/PolishText.h"
#include "settings/TTavikPanelForm.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh settings form, shown on its own headless backend, driven as a user drives it:
// clicks on controls and on up-down arrows, typing into fields and moving the focus away.
class PanelFixture : public ::testing::Test {
protected:
    explicit PanelFixture(int pixelsPerInch = 96)
        : headless(1024, 768, pixelsPerInch)
        , m_scope(headless)
        , m_previousApplication(installApplication(&application))
        , m_previousScreen(installScreen(&screen))
    {
        EventLoop::resetTerminated();
        form = std::make_unique<TTavikPanelForm>(nullptr);
        form->show();
    }
    ~PanelFixture() override
    {
        form.reset();
        installScreen(m_previousScreen);
        installApplication(m_previousApplication);
    }

    void click(TControl& control) { ASSERT_TRUE(Input::click(control)) << control.name() << " cannot be clicked"; }
    void clickArrow(TUpDown& upDown, TUDBtnType button, int times = 1)
    {
        int y = button == TUDBtnType::btNext ? 3 : upDown.height() - 3;
        TPoint at = upDown.clientToForm({ upDown.width() / 2, y });
        for (int i = 0; i < times; ++i)
            Input::clickAt(*form, at.x, at.y);
    }
    // Focuses the field (which selects its text), replaces the text by typing and leaves it.
    void enter(TEdit& edit, const std::string& text)
    {
        Input::focus(edit);
        ASSERT_TRUE(edit.focused()) << edit.name();
        Input::pressKey(vk::Delete);
        Input::typeText(text);
        leave();
    }
    void leave() { Input::focus(*form->applyButton()); }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : headless.messageBoxes())
            texts.push_back(box.request.text);
        return texts;
    }

    HeadlessBackend headless;
    TApplication application { "/opt/lexoria/host" };
    TScreen screen;
    std::unique_ptr<TTavikPanelForm> form;

private:
    BackendScope m_scope;
    TApplication* m_previousApplication;
    TScreen* m_previousScreen;
};
