#include "host/store/Store.h"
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

std::string imageMagick(const std::string& name)
{
    std::string packaged = findProgram(name + "-im6.q16");
    return packaged.empty() ? name : packaged;
}

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class HostOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (findProgram("Xvfb").empty() || findProgram("xdotool").empty())
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup.sh installs them)";
        m_server = std::make_unique<ChildProcess>(
            std::vector<std::string> { "Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp" });
        std::optional<std::string> number = m_server->readLine(15000);
        ASSERT_TRUE(number && !number->empty()) << "Xvfb did not start";
        m_display = "DISPLAY=:" + *number;
    }

    std::vector<std::string> env() const
    {
        return { m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "APPDATA=" + m_temp.path(),
            "LANG=C.UTF-8" };
    }

    // The number of visible windows of the program. Searched by class: under a UTF-8 locale
    // the window names carry an encoding that xdotool's name search does not read.
    int windowsShown()
    {
        std::string found;
        runToEnd({ "xdotool", "search", "--onlyvisible", "--classname", "^lexoria$" }, env(), &found);
        int lines = 0;
        for (char c : found)
            lines += c == '\n';
        return lines;
    }

    // Waits until that many windows show (the main window, and a dialog above it).
    bool waitForWindows(int count)
    {
        for (int i = 0; i < 150; ++i) {
            if (windowsShown() == count) {
                pause(300); // and let it take the keyboard
                return true;
            }
            pause(100);
        }
        return false;
    }

    void key(const std::string& name)
    {
        ASSERT_EQ(runToEnd({ "xdotool", "key", name }, env()), 0);
        pause(500);
    }

    TempDir m_temp;
    std::string m_database = m_temp.file("lexoria.db");
    std::unique_ptr<ChildProcess> m_server;
    std::string m_display;
};

TEST_F(HostOnScreen, APatientWithAPolishNameIsAddedTrainedAndKept)
{
    const std::string name = "Zofia Żółć";
    ChildProcess program({ programFolder() + "/lexoria", "--db", m_database }, env());
    ASSERT_TRUE(program.waitForLine("module: Tavik - Pojmowanie (Pojmowanie, Tavik)", 15000)) << program.output();
    ASSERT_TRUE(waitForWindows(1)) << "no patients window";
    pause(500);

    key("ctrl+n"); // "Dodaj pacjenta"
    ASSERT_TRUE(waitForWindows(2)) << "no name dialog";
    ASSERT_EQ(runToEnd({ "xdotool", "type", "--delay", "50", name }, env()), 0);
    pause(300);
    key("Return"); // OK: added and selected
    ASSERT_TRUE(waitForWindows(1));
    key("Return"); // "Otwórz"
    key("Return"); // "Rozpocznij trening"
    // The dummy sound driver cannot be heard: the question comes first, Enter starts anyway.
    ASSERT_TRUE(waitForWindows(2)) << "no question about the missing sound";
    key("Return");
    pause(3000);
    key("Escape"); // the therapist breaks the training off
    ASSERT_TRUE(program.waitForLine("training 1: ShowExerForm returned 0", 30000)) << program.output();
    ASSERT_TRUE(program.waitForLine("stored: training 1", 5000)) << program.output();

    ASSERT_TRUE(waitForWindows(2)) << "no results window";
    pause(500);
    const std::string shot = std::string(TAVIK_BUILD_FOLDER) + "/lexoria-screen.png";
    EXPECT_EQ(runToEnd({ imageMagick("import"), "-window", "root", shot }, env()), 0);
    key("Return"); // OK
    ASSERT_TRUE(waitForWindows(1)) << "the results window stayed";
    key("Escape"); // "Wróć"
    key("Escape"); // "Zamknij"
    ASSERT_TRUE(waitForWindows(2)) << "no question before the program ends";
    key("Return"); // yes, end the program
    EXPECT_EQ(program.waitExit(10000), 0) << program.output();

    std::unique_ptr<Store> store = Store::open(m_database);
    std::optional<Patient> patient = store->findPatient(name);
    ASSERT_TRUE(patient) << "the name as typed";
    EXPECT_EQ(store->trainingCount(patient->id), 1);
}

} // namespace
