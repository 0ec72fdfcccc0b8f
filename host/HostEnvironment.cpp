/*
 * Finds a writable place for the module's log and publishes it through the APPDATA variable.
 * prepareAppData() keeps an APPDATA that has a value, else asks dataHome(), which falls back to
 * passwordDatabaseHome() when HOME is empty. As it changes the process environment, call it before
 * other threads read that.
 */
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
    return "brak folderu na dziennik modułu: APPDATA nie jest ustawione lub jest puste, XDG_DATA_HOME nie jest "
           "ścieżką bezwzględną, HOME nie jest ustawione lub jest puste, a baza użytkowników nie podaje folderu "
           "domowego użytkownika "
        + std::to_string(::getuid()) + " (ustaw APPDATA lub HOME)";
}

} // namespace

// A home folder from the password database stands in for an unset HOME, as a login shell
// would have set it.
std::string dataHome()
{
    std::string xdg = valueOf("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification demands, and HOME is tried
    // next.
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
    // sysconf gives -1 when it knows no limit; 16384 bytes is then the first try.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    // ERANGE means the buffer was too small. It doubles until it holds 1 MiB, so from 16384 at
    // most six times.
    while (
        ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || found->pw_dir[0] != '/')
        return "";
    // pw_dir points into buffer; the returned string copies it before buffer goes away.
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
        // Overwriting is needed because APPDATA may be set but empty. It stays set even if
        // creating the folder fails below.
        setenv("APPDATA", appData.c_str(), 1);
    }
    std::filesystem::path folder = std::filesystem::path(appData) / "Kalmor" / "Lexoria";
    std::error_code error;
    // Folders that already exist are no error, so this can run at each start.
    std::filesystem::create_directories(folder, error);
    if (!error)
        return appData;
    if (whyNot)
        *whyNot
            = "brak folderu na dziennik modułu: nie można utworzyć " + folder.string() + " (" + error.message() + ")";
    return "";
}

} // namespace hostenv
