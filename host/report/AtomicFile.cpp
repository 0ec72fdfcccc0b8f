/*
 * Replaces a file in one step by writing a temporary neighbour and renaming it over the target,
 * and turns system errors into Polish messages. The order matters: the data is flushed before the
 * rename, and the folder afterwards, where a failure is ignored because the new file is already in
 * place.
 */
#include "host/report/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const std::string& path, int error)
{
    std::string reason = std::strerror(error);
    if (error == EACCES || error == EPERM || error == EROFS)
        reason = "brak uprawnień do zapisu w tym folderze";
    else if (error == ENOSPC || error == EDQUOT)
        reason = "dysk jest pełny";
    else if (error == ENOENT || error == ENOTDIR)
        reason = "folder nie istnieje";
    throw ReportError("Nie można zapisać pliku " + path + ": " + reason + ". Wybierz inny folder lub nazwę pliku.");
}

// A write may take only part of the bytes or be interrupted by a signal, so it goes on from where
// the last one stopped.
bool writeAll(int fd, const std::string& bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

void writeFileAtomically(const std::string& path, const std::string& bytes)
{
    std::filesystem::path target(path);
    if (path.empty() || target.filename().empty())
        fail(path, ENOENT);
    // The temporary file must be in the target's own folder because rename cannot cross file
    // systems. A bare file name has no parent path, hence ".".
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // Replaces the six X's in pattern itself, so pattern afterwards holds the real name for rename
    // and unlink.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        fail(path, errno);
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept before close and unlink, which may change errno.
    int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(pattern.c_str(), path.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        fail(path, error ? error : EIO);
    }
    // The rename is on the disk once the folder is.
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
