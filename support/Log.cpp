#include "support/Log.h"

#include "support/Clock.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "support/ProcessInfo.h"

#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr double kKeepDays = 92;

LogMode g_mode = LogMode::installedClock;

double logNow()
{
    return g_mode == LogMode::systemClock ? SystemClock().now() : Now();
}

std::string logFolder()
{
    return LogBaseFolder() + "/Log";
}

std::string moduleFolder(const std::string& module)
{
    return logFolder() + "/" + module;
}

bool isDirectory(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void createOneLevel(const std::string& path)
{
    if (!isDirectory(path))
        ::mkdir(path.c_str(), 0777);
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    std::string out;
    size_t start = 0;
    for (size_t hit; (hit = text.find(from, start)) != std::string::npos; start = hit + from.size())
        out.append(text, start, hit - start).append(to);
    out.append(text, start, std::string::npos);
    return out;
}

// Removes every occurrence of code, comparing in lower case as the code page defines it.
std::string removeIgnoringCase(const std::string& text, const std::string& code)
{
    if (code.empty())
        return text;
    std::string lowerText = cp1250::toLower(text);
    std::string lowerCode = cp1250::toLower(code);
    std::string out;
    size_t start = 0;
    for (size_t hit; (hit = lowerText.find(lowerCode, start)) != std::string::npos; start = hit + code.size())
        out.append(text, start, hit - start);
    out.append(text, start, std::string::npos);
    return out;
}

std::string logFileName(const std::string& module, double now)
{
    std::string date = replaceAll(formatShortDate(now), "/", "-");
    return moduleFolder(module) + "/" + date + ".log";
}

bool endsWith(const std::string& name, const char* suffix)
{
    std::string s(suffix);
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
}

} // namespace

void LogSetMode(LogMode mode)
{
    g_mode = mode;
}

std::string LogBaseFolder()
{
    std::string appData = environmentValue("APPDATA");
    // The variable was read into a buffer of 1000 characters; longer values are cut the same way.
    if (appData.size() > 999)
        appData.resize(999);
    if (!appData.empty())
        return appData + "/Kalmor/Lexoria";
    return executableFolder();
}

void LogCreateFolders(const std::string& module)
{
    if (g_mode == LogMode::off)
        return;
    createOneLevel(logFolder());
    createOneLevel(moduleFolder(module));
}

void LogDeleteOld(const std::string& module)
{
    if (g_mode == LogMode::off)
        return;
    std::string folder = moduleFolder(module);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    double today = std::floor(logNow());
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        // Hidden files (a leading dot) and anything that is not a plain file are left alone.
        if (name.empty() || name[0] == '.' || !endsWith(name, ".log"))
            continue;
        std::string path = folder + "/" + name;
        struct stat st { };
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (today - dateTimeFromTimeT(st.st_mtime) > kKeepDays)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

void LogWrite(std::string module, std::string text)
{
    if (g_mode == LogMode::off)
        return;
    double now = logNow();
    std::string fileName = logFileName(module, now);
    text = replaceAll(std::move(text), "; ", ";");
    if (module.size() > 4)
        text = removeIgnoringCase(text, module.substr(4));
    if (!isDirectory(moduleFolder(module)))
        return;
    std::FILE* file = std::fopen(fileName.c_str(), "a");
    if (!file)
        return;
    std::string line = formatLongTime(now) + " > " + cp1250::toUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}
