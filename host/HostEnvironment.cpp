#include "host/HostEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace hostenv {

namespace {

std::string valueOf(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string dataHome()
{
    std::string xdg = valueOf("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/')
        return xdg;
    std::string home = valueOf("HOME");
    return home.empty() ? "" : home + "/.local/share";
}

} // namespace

std::string prepareAppData()
{
    std::string appData = valueOf("APPDATA");
    if (appData.empty()) {
        appData = dataHome();
        if (appData.empty())
            return "";
        setenv("APPDATA", appData.c_str(), 1);
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(appData) / "Kalmor" / "Lexoria", error);
    return error ? "" : appData;
}

} // namespace hostenv
