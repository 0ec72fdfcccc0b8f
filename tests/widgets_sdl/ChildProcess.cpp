/*
 * Starts a program with fork and exec, its standard output joined to a pipe, and lets a test wait
 * for its lines and its end. Bytes from the pipe collect in a buffer that readLine cuts into
 * lines; waitForLine and runToEnd are loops over readLine. Time-outs become fixed end points on a
 * steady clock, so repeated waits within a call share one limit. The destructor ends a child that
 * waitExit has not yet reaped.
 */
#include "tests/widgets_sdl/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

// Never negative, because poll takes a negative time-out as "wait for ever".
int msLeft(SteadyClock::time_point end)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Runs only in the forked child. putenv keeps the pointer instead of copying, so the strings in
// env must live until execvp replaces the process.
[[noreturn]] void execChild(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    for (const std::string& e : env)
        putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // _exit skips the exit handlers and stdio buffers copied from the parent. The parent sees a
    // failed exec as exit code 127.
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    int fds[2];
    // Close-on-exec keeps the pipe out of programs started later; the copy that dup2 makes for
    // standard output does not inherit the flag. On failure both members stay -1.
    if (argv.empty() || pipe2(fds, O_CLOEXEC) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        execChild(argv, env);
    }
    // While the parent held this end open, read would never report the end of output.
    close(fds[1]);
    m_out = fds[0];
    if (m_pid < 0) {
        close(m_out);
        m_out = -1;
    }
}

ChildProcess::~ChildProcess()
{
    // Once reaped, the process number may belong to another process and must not be signalled.
    if (m_pid > 0 && !m_reaped) {
        // Asked first, so that a server removes its lock files; forced when it does not go.
        kill(m_pid, SIGTERM);
        if (!waitExit(2000)) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    if (m_out >= 0)
        close(m_out);
}

std::optional<std::string> ChildProcess::readLine(int timeoutMs)
{
    auto end = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The buffer comes before the clock, so a line already received is returned even with a
        // time-out of 0.
        size_t newline = m_buffer.find('\n');
        if (newline != std::string::npos) {
            std::string line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            m_seen += line + "\n";
            return line;
        }
        pollfd p { m_out, POLLIN, 0 };
        if (m_out < 0 || poll(&p, 1, msLeft(end)) <= 0)
            return std::nullopt;
        char chunk[4096];
        ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n <= 0)
            return std::nullopt;
        // A chunk may hold part of a line or several: after "ab\ncd" the caller gets "ab" and "cd"
        // waits for the rest.
        m_buffer.append(chunk, size_t(n));
    }
}

// Lines that do not match are used up too, so waits must follow the order in which the program
// prints.
std::optional<std::string> ChildProcess::waitForLine(const std::string& needle, int timeoutMs)
{
    auto end = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::optional<std::string> line = readLine(msLeft(end)))
        if (line->find(needle) != std::string::npos)
            return line;
    return std::nullopt;
}

std::optional<int> ChildProcess::waitExit(int timeoutMs)
{
    auto end = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        // Tried before the deadline is checked, so a time-out of 0 still asks once.
        if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_reaped = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (m_pid <= 0 || msLeft(end) == 0)
            return std::nullopt;
        usleep(10000);
    }
}

std::string findProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // The <= lets a trailing empty entry count: "/bin:" has size 5 and gives a second round at
    // start 5, which means the current folder.
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string full = (dir.empty() ? "." : dir) + "/" + name;
        if (access(full.c_str(), X_OK) == 0)
            return full;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return "";
}

int runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string* out, int timeoutMs)
{
    ChildProcess child(argv, env);
    std::string text;
    auto end = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    // Output is drained before the wait for the exit; a child blocked on a full pipe would never
    // end.
    while (std::optional<std::string> line = child.readLine(msLeft(end)))
        text += *line + "\n";
    if (out)
        *out = text;
    std::optional<int> code = child.waitExit(msLeft(end));
    return code ? *code : -1;
}
