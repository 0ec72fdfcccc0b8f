#include "support/Log.h"

#include "support/Clock.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "support/ProcessInfo.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr double kKeepDays = 92;
constexpr off_t kMaxDailyBytes = 10 << 20; // of one day's file; what would pass it is dropped
const char* const kDroppedLine = "Dziennik tego dnia osiągnął 10 MB; dalsze wpisy pominięto."; // UTF-8, as written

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

// Removes every occurrence of code, comparing in lower case as the code page defines it. The
// text is compared byte by byte through the code page's table, never copied in lower case.
std::string removeIgnoringCase(const std::string& text, const std::string& code)
{
    if (code.empty())
        return text;
    static const std::array<unsigned char, 256> lower = [] {
        std::array<unsigned char, 256> table {};
        for (int c = 0; c < 256; ++c)
            table[size_t(c)] = cp1250::toLower(static_cast<unsigned char>(c));
        return table;
    }();
    auto low = [&](char c) { return lower[static_cast<unsigned char>(c)]; };
    std::string lowerCode = cp1250::toLower(code);
    auto matchesAt = [&](size_t at) {
        for (size_t k = 0; k < lowerCode.size(); ++k)
            if (low(text[at + k]) != static_cast<unsigned char>(lowerCode[k]))
                return false;
        return true;
    };
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = 0; at + lowerCode.size() <= text.size();) {
        if (!matchesAt(at)) {
            ++at;
            continue;
        }
        out.append(text, start, at - start);
        at += lowerCode.size();
        start = at;
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Whether the file's last bytes are the line that says the rest of the day was dropped.
bool endsWithDroppedLine(int fd, off_t size)
{
    std::string tail = std::string(" > ") + kDroppedLine + "\n";
    if (size < off_t(tail.size()))
        return false;
    std::string read(tail.size(), '\0');
    return ::pread(fd, read.data(), read.size(), size - off_t(read.size())) == ssize_t(read.size()) && read == tail;
}

// Appends the line to the file, or, once the file of the day would pass its limit, one line
// that says so instead, and nothing after that line.
void appendCapped(const std::string& fileName, const std::string& time, const std::string& line)
{
    int fd = ::open(fileName.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat st { };
    bool full = ::fstat(fd, &st) == 0 && st.st_size + off_t(line.size()) > kMaxDailyBytes;
    if (!endsWithDroppedLine(fd, st.st_size)) {
        std::string text = full ? time + " > " + kDroppedLine + "\n" : line;
        [[maybe_unused]] ssize_t written = ::write(fd, text.data(), text.size());
    }
    ::close(fd);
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

bool LogIsWritten(const std::string& module)
{
    return g_mode != LogMode::off && isDirectory(moduleFolder(module));
}

void LogWrite(std::string module, std::string text)
{
    // Nothing is rewritten or converted for an entry that is not going to be written.
    if (!LogIsWritten(module))
        return;
    double now = logNow();
    std::string fileName = logFileName(module, now);
    text = replaceAll(std::move(text), "; ", ";");
    if (module.size() > 4)
        text = removeIgnoringCase(text, module.substr(4));
    std::string time = formatLongTime(now);
    std::string line;
    line.reserve(time.size() + 4 + text.size() + text.size() / 4);
    line.append(time).append(" > ").append(cp1250::toUtf8(text)).append("\n");
    appendCapped(fileName, time, line);
}
