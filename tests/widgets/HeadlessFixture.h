#pragma once

#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <gtest/gtest.h>

// Every widget test runs on its own headless backend, application and screen, so virtual
// time, recorded message boxes and sounds start fresh.
class HeadlessFixture : public ::testing::Test {
protected:
    HeadlessFixture()
        : m_backendScope(headless)
        , m_previousApplication(installApplication(&application))
        , m_previousScreen(installScreen(&screen))
    {
        EventLoop::resetTerminated();
    }
    ~HeadlessFixture() override
    {
        installScreen(m_previousScreen);
        installApplication(m_previousApplication);
    }

    HeadlessBackend headless;
    TApplication application { "/opt/lexoria/host" };
    TScreen screen;

private:
    BackendScope m_backendScope;
    TApplication* m_previousApplication;
    TScreen* m_previousScreen;
};
