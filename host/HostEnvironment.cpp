#include "host/HostEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace hostenv {

namespace {

std::string valueOf(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string noDataHome()
{
    return "no folder for the module's log: APPDATA is unset or empty, XDG_DATA_HOME is no absolute path, HOME is "
           "unset or empty and the password database has no home folder for user "
        + std::to_string(::getuid()) + " (set APPDATA or HOME)";
}

} // namespace

// A home folder from the password database stands in for an unset HOME, as a login shell
// would have set it.
std::string dataHome()
{
    std::string xdg = valueOf("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/')
        return xdg;
    std::string home = valueOf("HOME");
    if (home.empty())
        home = passwordDatabaseHome();
    return home.empty() ? "" : home + "/.local/share";
}

std::string passwordDatabaseHome()
{
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    while (
        ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || found->pw_dir[0] != '/')
        return "";
    return found->pw_dir;
}

std::string prepareAppData(std::string* whyNot)
{
    std::string appData = valueOf("APPDATA");
    if (appData.empty()) {
        appData = dataHome();
        if (appData.empty()) {
            if (whyNot)
                *whyNot = noDataHome();
            return "";
        }
        setenv("APPDATA", appData.c_str(), 1);
    }
    std::filesystem::path folder = std::filesystem::path(appData) / "Kalmor" / "Lexoria";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return appData;
    if (whyNot)
        *whyNot = "no folder for the module's log: cannot create " + folder.string() + " (" + error.message() + ")";
    return "";
}

} // namespace hostenv
