/*
 * Proposes a folder and a file name for an export. The folder is found by running xdg-user-dir as
 * a child process and reading its output through a pipe, with the home and the current folder as
 * fallbacks; the name is built from the patient, the subject and the date.
 */
#include "host/report/ExportLocation.h"

#include "support/DateTime.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The first line xdg-user-dir prints for DOCUMENTS, or "" when it cannot be run.
std::string xdgDocuments()
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    // These actions run in the child in the order added: input from /dev/null, output into the
    // pipe, errors discarded.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // argv takes pointers to non-const char, so the words are arrays and not literals.
    char program[] = "xdg-user-dir", folder[] = "DOCUMENTS";
    char* argv[] = { program, folder, nullptr };
    pid_t pid = 0;
    bool started = posix_spawnp(&pid, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // The parent's write end is already closed here; while it stayed open, read would never see
    // the end of the output.
    std::string out;
    char buffer[512];
    for (ssize_t n; started && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0 && out.size() < 4096;)
        out.append(buffer, size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    // Waiting also reaps the child, so no zombie stays behind. Output counts only after a normal
    // exit with status 0.
    if (!started || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return out.substr(0, out.find('\n'));
}

bool isFolder(const std::string& path)
{
    // With an error code is_directory does not throw; a path that cannot be examined counts as no
    // folder.
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_directory(path, ignored);
}

} // namespace

std::string defaultExportFolder()
{
    if (std::string documents = xdgDocuments(); isFolder(documents))
        return documents;
    if (const char* home = std::getenv("HOME"); home && isFolder(home))
        return home;
    return ".";
}

std::string suggestedExportName(
    const std::string& patientName, const std::string& what, double today, const std::string& extension)
{
    DateTimeParts d = decodeDateTime(today);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
    std::string name = patientName + " – " + what + " " + date + "." + extension;
    for (char& c : name)
        if (c == '/' || (static_cast<unsigned char>(c) < 0x20))
            c = '_';
    // A leading dot would make the file hidden. The name is never empty, as the dash and the date
    // are always in it.
    if (name.front() == '.')
        name.front() = '_';
    return name;
}
