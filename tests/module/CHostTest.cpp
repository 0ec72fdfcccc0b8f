// The host written in C (tavik-c-host), built against the public header: without a display the
// module refuses at once and says why in its log; on a real X server it runs a training with
// null host objects, broken off with Esc through xdotool, and the C host checks the record's
// bytes. SDL's dummy audio driver stands for a machine without sound output.
#include "tests/common/TempDir.h"
#include "tests/widgets_sdl/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string programFolder()
{
    const char* bin = std::getenv("TAVIK_BIN");
    return bin && *bin ? bin : "bin";
}

size_t count(const std::string& text, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}

class CHostTest : public ::testing::Test {
protected:
    CHostTest() { fs::create_directories(m_appData.path() + "/Kalmor/Lexoria"); }

    std::vector<std::string> command(const char* mode = nullptr) const
    {
        std::vector<std::string> argv { programFolder() + "/tavik-c-host", programFolder() + "/lxr_Tavik.so" };
        if (mode)
            argv.push_back(mode);
        return argv;
    }
    // Everything the module logged, all days together.
    std::string log() const
    {
        std::string all;
        fs::path folder = m_appData.path() + "/Kalmor/Lexoria/Log/lxr_Tavik";
        if (!fs::is_directory(folder))
            return all;
        for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
            std::ifstream in(e.path());
            std::stringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }
    void clearLog() const { fs::remove_all(m_appData.path() + "/Kalmor/Lexoria/Log"); }

    TempDir m_appData;
};

TEST_F(CHostTest, WithoutADisplayInitialisationFailsAtOnceAndSaysWhy)
{
    ChildProcess host(command(),
        { "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy", "APPDATA=" + m_appData.path() });
    ASSERT_TRUE(host.waitForLine("initialize: -1", 10000)) << host.output();
    EXPECT_EQ(host.waitExit(5000), 3) << host.output();
    EXPECT_EQ(count(log(), "Brak ekranu: bez obiektów programu nadrzędnego moduł nie może pokazać swoich okien."), 1u)
        << log();
}

class CHostOnScreen : public CHostTest {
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
        return { m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "APPDATA=" + m_appData.path() };
    }

    // Waits until the training window shows, then breaks the training off as the user would.
    void pressEscOnTheTraining()
    {
        bool shows = false;
        for (int i = 0; i < 100 && !shows; ++i) {
            std::string found;
            runToEnd({ "xdotool", "search", "--onlyvisible", "--classname", "^tavik-c-host$" }, env(), &found);
            shows = !found.empty();
            if (!shows)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(shows) << "no training window";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_EQ(runToEnd({ "xdotool", "key", "Escape" }, env()), 0);
    }

    std::unique_ptr<ChildProcess> m_server;
    std::string m_display;
};

// Both ends of a host's life: finalised and unloaded, or simply ended with the module still
// loaded and its windows still there. Neither crashes; each logs the missing sound once.
TEST_F(CHostOnScreen, ATrainingWithNullHostObjectsDeliversItsRecord)
{
    for (const char* mode : { static_cast<const char*>(nullptr), "--keep-loaded" }) {
        SCOPED_TRACE(mode ? mode : "finalised and unloaded");
        clearLog();
        ChildProcess host(command(mode), env());
        ASSERT_TRUE(host.waitForLine("training: shown", 15000)) << host.output();
        EXPECT_NE(host.output().find("initialize: 0"), std::string::npos) << host.output();
        EXPECT_NE(host.output().find("sound: 0"), std::string::npos) << host.output();
        pressEscOnTheTraining();
        EXPECT_TRUE(host.waitForLine("show: 0", 30000)) << host.output();
        EXPECT_TRUE(host.waitForLine("ok", 10000)) << host.output();
        EXPECT_EQ(host.waitExit(10000), 0) << host.output();
        EXPECT_EQ(count(log(), "Brak wyjścia dźwięku: nagrania nie będą odtwarzane."), 1u) << log();
        EXPECT_EQ(count(log(), "ShowExerForm wywołane w trakcie treningu: odrzucone."), 1u) << log();
    }
}

} // namespace
