#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// A program started for a test, with its standard output read line by line. The program is
// searched in PATH when its name has no "/". Whatever is still running when the object goes
// away is stopped (SIGTERM, then SIGKILL after two seconds) and reaped.
class ChildProcess {
public:
    // env: extra "NAME=value" entries on top of this process's environment.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // The next line of output (without the newline); nullopt on time-out or end of output.
    std::optional<std::string> readLine(int timeoutMs);
    // Reads lines until one contains needle; nullopt when none came in time.
    std::optional<std::string> waitForLine(const std::string& needle, int timeoutMs);
    // The exit code once the program has ended (-1 for a signal), nullopt if still running.
    std::optional<int> waitExit(int timeoutMs);
    const std::string& output() const { return m_seen; } // every line read so far

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
    std::string m_seen;
    bool m_reaped = false;
};

// The full path of a program found in PATH, or "".
std::string findProgram(const std::string& name);

// Runs a program to its end (at most timeoutMs) and returns its exit code (-1 when it failed
// to run or ran too long); its output goes to *out when given.
int runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string* out = nullptr,
    int timeoutMs = 10000);
