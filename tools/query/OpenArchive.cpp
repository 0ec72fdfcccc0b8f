/*
 * Opens an archive for a subcommand and turns a failure into a message on stderr and an exit code,
 * with openArchive reporting through failWith.
 */
#include "tools/query/OpenArchive.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the reader could not open path: it keeps no reason itself, so the opening is retried here.
std::string reasonFor(const std::string& path)
{
    struct stat st { };
    // open() with O_RDONLY succeeds on a directory, so without this test a directory would get the
    // vaguer answer below.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return "to jest katalog";
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        // The retry succeeded, so errno holds no reason and a general text has to do.
        return "nie można go odczytać";
    }
    return std::strerror(errno);
}

} // namespace

std::unique_ptr<RESDATFILE> openArchive(const std::string& path)
{
    auto archive = std::make_unique<RESDATFILE>(path);
    if (archive->error == 0)
        return archive;
    failWith("nie można otworzyć archiwum „" + path + "”: " + reasonFor(path));
    return nullptr;
}

int failWith(const std::string& message)
{
    std::fprintf(stderr, "tavik-inspect: %s\n", message.c_str());
    return 1;
}

int usageOf(const char* name, const char* arguments)
{
    std::fprintf(stderr, "użycie: tavik-inspect %s %s\nPomoc: „tavik-inspect --help”.\n", name, arguments);
    return 2;
}
