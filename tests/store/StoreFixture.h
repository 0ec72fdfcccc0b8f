#pragma once

#include "engine/TRN_RESULTS.h"
#include "host/store/TrainingRecord.h"
#include "tests/common/TempDir.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A temporary folder for the database, with the data home and the home folder inside it, so
// that no fallback file reaches the real home of whoever runs the tests.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_dir.path().empty());
        // Open to everyone: some tests act as an unprivileged user inside it.
        ::chmod(m_dir.path().c_str(), 0777);
        m_savedXdg = valueOf("XDG_DATA_HOME");
        m_savedHome = valueOf("HOME");
        ::mkdir(file("data").c_str(), 0777);
        ::mkdir(file("home").c_str(), 0777);
        ::chmod(file("data").c_str(), 0777);
        ::chmod(file("home").c_str(), 0777);
        ::setenv("XDG_DATA_HOME", file("data").c_str(), 1);
        ::setenv("HOME", file("home").c_str(), 1);
    }

    void TearDown() override
    {
        ::setenv("XDG_DATA_HOME", m_savedXdg.c_str(), 1);
        ::setenv("HOME", m_savedHome.c_str(), 1);
    }

    std::string file(const std::string& name) const { return m_dir.file(name); }
    std::string dbPath() const { return file("caseload.db"); }

    static std::string valueOf(const char* name)
    {
        const char* v = std::getenv(name);
        return v ? v : "";
    }

private:
    TempDir m_dir;
    std::string m_savedXdg;
    std::string m_savedHome;
};

// A results record with a distinct value in every field, its texts in Windows-1250
// ("Poziom ż" and a script with "ó").
inline TRN_RESULTS sampleResults()
{
    TRN_RESULTS r;
    r.startTime = 46387.5 + 1.0 / 86400 * 3.25; // 2026-12-31 12:00:03.250
    r.workTime = 754.5 / 86400;
    r.pauseTime = 61.0 / 86400;
    r.hostValue1 = 7;
    r.hostValue2 = 12;
    r.LevelStart = 3;
    r.LevelStop = 5;
    r.Correct = 17;
    r.Incorrect = 4;
    r.Total = 22;
    r.TimeExp = 1;
    r.Pauses = 2;
    r.RepetUsed = 6;
    r.CorrectionUsed = 3;
    r.score = 42.5f;
    r.minReaction = 1.25f;
    r.maxReaction = 9.75f;
    r.avgReaction = 3.5f;
    r.Script = "skrypt \xf3 1";
    r.Props = "Poziom \xbf; RBZdania=1";
    r.Percent = 99;
    r.UsrBreak = 1;
    return r;
}

inline TrainingRecord sampleRecord()
{
    return trainingRecordFromResults(sampleResults(), { "lxr_Tavik", "1.2", "0.9" });
}

// Runs body in a child process, as an unprivileged user when the tests run as root (root passes
// every permission check, so a read-only file would not be read-only to it). The child's text
// result comes back through a pipe; "" when the child died.
inline std::string runUnprivileged(const std::function<std::string()>& body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        std::string result;
        try {
            result = body();
        } catch (...) {
            ::_exit(3);
        }
        size_t done = 0;
        while (done < result.size()) {
            ssize_t n = ::write(pipeFds[1], result.data() + done, result.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "";
}
