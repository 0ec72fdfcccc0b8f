#include "support/Log.h"
#include "support/Clock.h"
#include "support/DateTime.h"
#include "support/ProcessInfo.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ::setenv("APPDATA", m_dir.path().c_str(), 1);
        fs::create_directories(base());
        m_previous = installClock(&m_clock);
        m_clock.set(encodeDate(2026, 12, 31) + encodeTime(10, 20, 30));
    }
    void TearDown() override
    {
        installClock(m_previous);
        ::unsetenv("APPDATA");
    }
    std::string base() const { return m_dir.path() + "/Kalmor/Lexoria"; }
    std::string moduleFolder() const { return base() + "/Log/lxr_Tavik"; }
    // The C locale's short date is mm/dd/yy, which the log turns into mm-dd-yy.
    std::string todayFile() const { return moduleFolder() + "/12-31-26.log"; }

    TempDir m_dir;
    ManualClock m_clock;
    Clock* m_previous = nullptr;
};

} // namespace

TEST_F(LogTest, WritesOneUtf8LinePerEntryIntoTheFileOfTheDay)
{
    LogCreateFolders("lxr_Tavik");
    LogWrite("lxr_Tavik",
        "Rozpocz\xEA"
        "cie \xB3"
        "adowania zasob\xF3w (Wyra\xBF"
        "enia).");
    m_clock.set(encodeDate(2027, 1, 1) + encodeTime(0, 0, 5));
    LogWrite("lxr_Tavik", "drugi");
    EXPECT_EQ(readFile(todayFile()), "10:20:30 > Rozpoczęcie ładowania zasobów (Wyrażenia).\n");
    EXPECT_EQ(readFile(moduleFolder() + "/01-01-27.log"), "00:00:05 > drugi\n");
}

TEST_F(LogTest, RewritesSemicolonBlanksAndRemovesTheModuleCode)
{
    LogCreateFolders("lxr_Tavik");
    LogWrite("lxr_Tavik", "a=1; b=2;  c=3; Panel_Tavik TAVIK tavik TaViK.");
    EXPECT_EQ(readFile(todayFile()), "10:20:30 > a=1;b=2; c=3;Panel_   .\n");
}

TEST_F(LogTest, ShortModuleNamesRemoveNothing)
{
    fs::create_directories(base() + "/Log/abcd");
    LogWrite("abcd", "abcd and abc");
    EXPECT_EQ(readFile(base() + "/Log/abcd/12-31-26.log"), "10:20:30 > abcd and abc\n");
}

TEST_F(LogTest, NothingIsWrittenOrCreatedWithoutTheBaseFolder)
{
    fs::remove_all(base());
    LogCreateFolders("lxr_Tavik");
    LogWrite("lxr_Tavik", "lost");
    EXPECT_FALSE(fs::exists(base()));
}

TEST_F(LogTest, WithoutAppDataTheLogLiesBesideTheExecutable)
{
    ::unsetenv("APPDATA");
    auto previous = setExecutablePathProvider([this] { return m_dir.path() + "/host"; });
    EXPECT_EQ(LogBaseFolder(), m_dir.path());
    LogCreateFolders("lxr_Tavik");
    LogWrite("lxr_Tavik", "x");
    setExecutablePathProvider(previous);
    EXPECT_TRUE(fs::exists(m_dir.path() + "/Log/lxr_Tavik/12-31-26.log"));
}

TEST_F(LogTest, DeletesOnlyFilesOlderThan92Days)
{
    LogCreateFolders("lxr_Tavik");
    double today = encodeDate(2026, 12, 31);
    struct Case {
        const char* name;
        double written;
        bool kept;
    } cases[] = {
        { "exactly92.log", today - 92, true },
        { "late92.log", today - 92 + encodeTime(23, 59, 0), true },
        { "day93.log", today - 93 + encodeTime(23, 59, 59), false },
        { "old.log", today - 400, false },
        { "old.txt", today - 400, true },
        { ".hidden.log", today - 400, true },
    };
    for (const Case& c : cases) {
        std::string path = moduleFolder() + "/" + c.name;
        std::ofstream(path) << "x";
        // Back from the date-time value to a time_t through the local time of its fields.
        std::tm tm = toTm(c.written);
        utimbuf times { std::mktime(&tm), std::mktime(&tm) };
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    }
    LogDeleteOld("lxr_Tavik");
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(moduleFolder() + "/" + c.name), c.kept) << c.name;
}

namespace {

// Builds the named locales from the system's locale sources into a folder of the test's own
// and points the C library at it, so the test needs no locale installed on the machine.
// False when the machine has no localedef or no sources for one of them.
bool buildLocales(const std::string& folder, std::initializer_list<const char*> sources)
{
    if (::system("command -v localedef >/dev/null 2>&1") != 0)
        return false;
    for (const char* source : sources) {
        if (!fs::exists(std::string("/usr/share/i18n/locales/") + source))
            return false;
        std::string command
            = "localedef -i " + std::string(source) + " -f UTF-8 '" + folder + "/" + source + ".UTF-8' >/dev/null 2>&1";
        if (::system(command.c_str()) != 0)
            return false;
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    return true;
}

} // namespace

// The file name follows the user's short date: "/" becomes "-", "." and "-" stay. The line
// follows the long time format.
TEST_F(LogTest, FileNamesAndTimesFollowTheLocale)
{
    TempDir locales;
    if (!buildLocales(locales.path(), { "pl_PL", "nl_NL", "en_US" }))
        GTEST_SKIP() << "localedef or the locale sources are missing";
    struct Case {
        const char* locale;
        const char* file;
        const char* line;
    } cases[] = {
        { "pl_PL.UTF-8", "31.12.2026.log", "10:20:30 > x\n" },
        { "nl_NL.UTF-8", "31-12-26.log", "10:20:30 > x\n" },
        { "en_US.UTF-8", "12-31-2026.log", "10:20:30 AM > x\n" },
    };
    LogCreateFolders("lxr_Tavik");
    for (const Case& c : cases) {
        ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr) << c.locale;
        LogWrite("lxr_Tavik", "x");
        EXPECT_EQ(readFile(moduleFolder() + "/" + c.file), c.line) << c.locale;
    }
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
}

// A tool on virtual time logs with the real date or not at all: a clock far in the future
// neither names the file nor makes today's files look old.
TEST_F(LogTest, ToolModesIgnoreTheInstalledClockOrWriteNothing)
{
    m_clock.set(encodeDate(2031, 6, 1) + encodeTime(9, 0, 0));
    LogCreateFolders("lxr_Tavik");
    std::string realDate = formatShortDate(SystemClock().now());
    std::replace(realDate.begin(), realDate.end(), '/', '-');
    const std::string realFile = moduleFolder() + "/" + realDate + ".log";
    const std::string fakeFile = moduleFolder() + "/06-01-31.log";
    const std::string recent = moduleFolder() + "/recent.log";
    std::ofstream(recent) << "x";

    LogSetMode(LogMode::systemClock);
    LogDeleteOld("lxr_Tavik");
    LogWrite("lxr_Tavik", "x");
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_TRUE(fs::exists(realFile)) << realFile;
    EXPECT_FALSE(fs::exists(fakeFile));

    fs::remove(realFile);
    LogSetMode(LogMode::off);
    LogWrite("lxr_Tavik", "x");
    LogDeleteOld("lxr_Tavik");
    LogSetMode(LogMode::installedClock);
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_FALSE(fs::exists(realFile));
    EXPECT_FALSE(fs::exists(fakeFile));
    LogDeleteOld("lxr_Tavik"); // what the fake date does when nothing keeps it out
    EXPECT_FALSE(fs::exists(recent));

    fs::remove_all(base() + "/Log");
    LogSetMode(LogMode::off);
    LogCreateFolders("lxr_Tavik");
    LogSetMode(LogMode::installedClock);
    EXPECT_FALSE(fs::exists(base() + "/Log"));
}

// A day's file stops short of 10 MB: the entry that would pass the limit is replaced by one
// line saying so, later entries of that day add nothing, and the next day starts afresh.
TEST_F(LogTest, TheFileOfADayIsCappedWithOneLineSayingTheRestWasDropped)
{
    LogCreateFolders("lxr_Tavik");
    const std::string entry(100 * 1024, 'x');
    for (int i = 0; i < 110; ++i)
        LogWrite("lxr_Tavik", entry);
    std::string day = readFile(todayFile());
    EXPECT_LE(day.size(), 10u << 20);
    EXPECT_GT(day.size(), (10u << 20) - entry.size() - 100);
    const std::string dropped = "10:20:30 > Dziennik tego dnia osiągnął 10 MB; dalsze wpisy pominięto.\n";
    ASSERT_GE(day.size(), dropped.size());
    EXPECT_EQ(day.substr(day.size() - dropped.size()), dropped);
    EXPECT_EQ(day.find(dropped), day.size() - dropped.size()) << "said once";
    LogWrite("lxr_Tavik", "kr\xF3tki");
    EXPECT_EQ(readFile(todayFile()), day);

    m_clock.set(encodeDate(2027, 1, 1) + encodeTime(0, 0, 5));
    LogWrite("lxr_Tavik", "kr\xF3tki");
    EXPECT_EQ(readFile(moduleFolder() + "/01-01-27.log"), "00:00:05 > krótki\n");
}
