#pragma once

#include "support/Clock.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "support/Log.h"
#include "tests/common/TempDir.h"
#include "tools/archive/ArchiveWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Windows-1250 of a UTF-8 literal, so that test data reads as Polish.
inline std::string cp(const std::string& utf8)
{
    return cp1250::fromUtf8(utf8);
}

// The three lists (Windows-1250 text) and any further entries, as an archive in dir.
inline std::string writeMaterialArchive(const TempDir& dir, const std::string& expressions,
    const std::string& sentences, const std::string& verbs, const std::vector<std::string>& extraNames = {})
{
    ArchiveWriter w;
    w.add("lxr_Tav_ik_Wyrazenia.txt", expressions);
    w.add("lxr_Tav_ik_Zdania.txt", sentences);
    w.add("lxr_Tav_ik_Czasowniki.txt", verbs);
    for (const std::string& name : extraNames)
        w.add(name, "x");
    static int serial = 0;
    std::string path = dir.file("material" + std::to_string(++serial) + ".dat");
    EXPECT_TRUE(w.writeFile(path));
    return path;
}

// Points the module's log at a fresh folder with a standing clock and reads back its entries.
class LogCapture {
public:
    LogCapture()
    {
        std::setlocale(LC_ALL, "C");
        ::setenv("APPDATA", m_dir.path().c_str(), 1);
        std::filesystem::create_directories(m_dir.path() + "/Kalmor/Lexoria");
        LogCreateFolders("lxr_Tavik");
        m_previous = installClock(&m_clock);
        m_clock.set(encodeDate(2026, 12, 31) + encodeTime(10, 20, 30));
    }
    ~LogCapture()
    {
        installClock(m_previous);
        ::unsetenv("APPDATA");
    }

    // The entries written so far (UTF-8), without their time prefix; an entry with line
    // breaks in its text comes back whole. Programs run by a test log on the system clock, so
    // every file of the folder is read and any "hh:mm:ss > " starts an entry.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> files;
        for (const auto& f : std::filesystem::directory_iterator(m_dir.path() + "/Kalmor/Lexoria/Log/lxr_Tavik"))
            files.push_back(f.path().string());
        std::sort(files.begin(), files.end());
        std::vector<std::string> out;
        for (const std::string& file : files) {
            std::ifstream in(file, std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                if (startsWithTime(line))
                    out.push_back(line.substr(11));
                else if (!out.empty())
                    out.back() += "\n" + line;
            }
        }
        return out;
    }

    const TempDir& dir() const { return m_dir; }

private:
    static bool startsWithTime(const std::string& line)
    {
        const char* pattern = "99:99:99 > ";
        for (size_t i = 0; pattern[i]; ++i) {
            bool digit = i < line.size() && line[i] >= '0' && line[i] <= '9';
            if (pattern[i] == '9' ? !digit : (i >= line.size() || line[i] != pattern[i]))
                return false;
        }
        return true;
    }

    TempDir m_dir;
    ManualClock m_clock;
    Clock* m_previous = nullptr;
};
