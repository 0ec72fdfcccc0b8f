/*
 * Opens a file and waits for its exclusive lock, then checks that the path still names the locked
 * file, because the import removes or replaces fallback files while holding their locks.
 */
#include "host/store/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileLock::~FileLock()
{
    close();
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

void FileLock::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FileLock::openAndLock(const std::string& path, int flags)
{
    close();
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat held { };
        struct stat named { };
        // Device and inode together identify a file. If they differ, the path was unlinked or
        // replaced during the wait, and a line appended here would vanish with the old file.
        if (locked == 0 && ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino) {
            m_fd = fd;
            return true;
        }
        ::close(fd);
        if (locked != 0)
            return false;
        // Without O_CREAT a file removed meanwhile stays removed.
        if (!(flags & O_CREAT) && ::access(path.c_str(), F_OK) != 0)
            return false;
    }
    return false;
}
