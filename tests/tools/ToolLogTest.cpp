#include "support/Clock.h"
#include "support/DateTime.h"
#include "tests/common/TempDir.h"
#include "tests/tools/RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The tools run the module's code on headless backends, whose clocks start at a fixed date:
// tavik-inspect still logs with the real date, tavik-gallery does not log at all.
class ToolLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_dir.path() + "/Kalmor/Lexoria");
        ::setenv("APPDATA", m_dir.path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("APPDATA"); }

    std::vector<std::string> logFiles() const
    {
        std::vector<std::string> names;
        fs::path folder = m_dir.path() + "/Kalmor/Lexoria/Log/lxr_Tavik";
        if (fs::is_directory(folder))
            for (const fs::directory_entry& e : fs::directory_iterator(folder))
                names.push_back(e.path().filename().string());
        return names;
    }
    static std::string demoArchive()
    {
        const char* bin = std::getenv("TAVIK_BIN");
        return std::string(bin ? bin : TAVIK_PROGRAM_FOLDER) + "/lxr_Tavik.dat";
    }

    TempDir m_dir;
};

TEST_F(ToolLogTest, InspectLogsWithTheRealDate)
{
    ProgramResult r = runProgram("tavik-inspect", { "settings", demoArchive() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The tool formats the date under the locale of the environment, as this test does.
    std::setlocale(LC_ALL, "");
    std::string today = formatShortDate(SystemClock().now());
    std::setlocale(LC_ALL, "C");
    std::replace(today.begin(), today.end(), '/', '-');
    EXPECT_EQ(logFiles(), std::vector<std::string> { today + ".log" });
}

TEST_F(ToolLogTest, TheGalleryWritesNoLog)
{
    ProgramResult r = runProgram("tavik-gallery", { "--page", "screen", "--png", m_dir.path() + "/screen.png" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(m_dir.path() + "/screen.png"));
    EXPECT_FALSE(fs::exists(m_dir.path() + "/Kalmor/Lexoria/Log"));
}

} // namespace
