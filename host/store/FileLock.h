#pragma once

#include <string>

// A file held open under an exclusive advisory lock (flock), so that an append and an import of
// the same fallback file never interleave. The lock is taken on the file the path names when
// the lock is granted: one removed or replaced meanwhile is opened again.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;

    // Opens path with flags (O_CLOEXEC added, 0600 when created) and locks it; false when the
    // file cannot be opened (errno tells why).
    bool openAndLock(const std::string& path, int flags);

    int fd() const { return m_fd; }
    void close();

private:
    int m_fd = -1;
};
