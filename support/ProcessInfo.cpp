#include "support/ProcessInfo.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::function<std::string()>& provider()
{
    static std::function<std::string()> installed;
    return installed;
}

std::string procSelfExe()
{
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace

std::string executablePath()
{
    return provider() ? provider()() : procSelfExe();
}

std::string executableFolder()
{
    std::string path = executablePath();
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::function<std::string()> setExecutablePathProvider(std::function<std::string()> next)
{
    auto previous = std::move(provider());
    provider() = std::move(next);
    return previous;
}

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
