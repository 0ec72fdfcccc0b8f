#include "tests/common/TempDir.h"
#include "tests/widgets_sdl/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

std::string programFolder()
{
    const char* bin = std::getenv("TAVIK_BIN");
    return bin && *bin ? bin : "bin";
}

class HostOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (findProgram("Xvfb").empty() || findProgram("xdotool").empty())
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup.sh installs them)";
        m_server = std::make_unique<ChildProcess>(
            std::vector<std::string> { "Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp" });
        std::optional<std::string> number = m_server->readLine(15000);
        ASSERT_TRUE(number && !number->empty()) << "Xvfb did not start";
        m_display = "DISPLAY=:" + *number;
    }

    std::vector<std::string> env() const
    {
        return { m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "APPDATA=" + m_temp.path() };
    }

    // Whether a window of the host shows. Searched by class: under a UTF-8 locale the host's
    // window names carry an encoding that xdotool's name search does not read.
    bool hostWindowShows()
    {
        for (int i = 0; i < 100; ++i) {
            std::string found;
            runToEnd({ "xdotool", "search", "--onlyvisible", "--classname", "^tavik-host$" }, env(), &found);
            if (!found.empty())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    void key(const std::string& name) { ASSERT_EQ(runToEnd({ "xdotool", "key", name }, env()), 0); }

    TempDir m_temp;
    std::unique_ptr<ChildProcess> m_server;
    std::string m_display;
};

TEST_F(HostOnScreen, ATrainingFromTheSettingsWindowDeliversItsRecord)
{
    ChildProcess host({ programFolder() + "/tavik-host" }, env());
    ASSERT_TRUE(host.waitForLine("module: Tavik - Pojmowanie (Pojmowanie, Tavik)", 15000)) << host.output();
    ASSERT_TRUE(hostWindowShows()) << "no settings window";

    key("Return"); // the default button starts a training
    std::this_thread::sleep_for(std::chrono::seconds(3));
    key("Escape"); // the user breaks it off
    ASSERT_TRUE(host.waitForLine("training 1: ShowExerForm returned 0", 30000)) << host.output();
    EXPECT_NE(host.output().find("results: hostValue1=1 hostValue2=-1 "), std::string::npos) << host.output();
    EXPECT_NE(host.output().find(" UsrBreak=1"), std::string::npos) << host.output();

    ASSERT_TRUE(hostWindowShows()) << "the settings window did not come back";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    key("Escape"); // "Zamknij"
    EXPECT_EQ(host.waitExit(10000), 0) << host.output();
}

} // namespace
