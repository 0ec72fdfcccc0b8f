/*
 * Checks how the host finds its data folder from environment variables, and what it reports when a
 * folder cannot be made. The expected home comes from the getent program, a source independent of
 * the code under test. ScopedVariable changes the environment for one case and restores it
 * afterwards.
 */
#include "host/HostEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// The home folder of this user as getent reads the password database, or "".
std::string homeFromGetent()
{
    std::string command = "getent passwd " + std::to_string(::getuid());
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "";
    char line[4096] = {};
    bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ::pclose(pipe);
    if (!read)
        return "";
    std::string entry = line;
    // name:password:uid:gid:gecos:home:shell
    size_t field = 0;
    // Stops on the fifth colon, the one before the home folder. In
    // "ala:x:1000:1000:Ala:/home/ala:/bin/sh" that is position 19; the next colon is at 29, so 29
    // - 19 - 1 = 9 characters are taken.
    for (int i = 0; i < 5 && field != std::string::npos; ++i)
        field = entry.find(':', field + 1);
    if (field == std::string::npos)
        return "";
    size_t end = entry.find(':', field + 1);
    return entry.substr(field + 1, end - field - 1);
}

// Sets or unsets a variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value)
        : m_name(name)
    {
        // Copied, because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Not copied: the name must outlive the object, as the literals used here do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(HostEnvironment, DataHomeFallsBackFromXdgToHomeToThePasswordDatabase)
{
    std::string databaseHome = homeFromGetent();
    if (databaseHome.empty())
        GTEST_SKIP() << "getent knows no home folder for this user";
    // A relative XDG path is passed over, and an empty variable counts as an unset one.
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    } cases[] = {
        { "/data/xdg", "/home/ala", "/data/xdg" },
        { "relative/xdg", "/home/ala", "/home/ala/.local/share" },
        { std::nullopt, "/home/ala", "/home/ala/.local/share" },
        { std::nullopt, std::nullopt, databaseHome + "/.local/share" },
        { "", "", databaseHome + "/.local/share" },
    };
    for (const Case& c : cases) {
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(hostenv::dataHome(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

TEST(HostEnvironment, AFolderThatCannotBeMadeIsNamedInTheReason)
{
    // No folder can be created under /proc, not even by root.
    ScopedVariable appData("APPDATA", "/proc/no-such-folder");
    std::string whyNot;
    EXPECT_EQ(hostenv::prepareAppData(&whyNot), "");
    EXPECT_NE(whyNot.find("nie można utworzyć /proc/no-such-folder/Kalmor/Lexoria"), std::string::npos) << whyNot;
}

} // namespace
