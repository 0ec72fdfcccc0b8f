#include "resources/Resdatfile.h"

#include "support/Cp1250.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A damaged archive is read as far as it is sound, and nothing outside it is trusted:
// - the directory is parsed only from the bytes the one read of the window returned; parsing
//   stops at the first entry that does not fit whole in them (a name without its zero byte,
//   or the three integers after it cut off), so a count larger than the entries present or a
//   directory that runs past the window or the file keeps the entries before it;
// - an entry whose data (offset, and size counted as 0 when negative) does not lie wholly
//   inside the file as it was when opened is dropped, so every entry kept can be read whole;
// - a read that still comes up short (the file shrank) zero-fills the rest and reports false.
// The archive as a whole stays open, so a partly damaged file still serves what it holds.

namespace {

int32_t readInt32(const unsigned char* p)
{
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}

bool nameLess(const FILEENTRY& a, const FILEENTRY& b)
{
    return a.name < b.name; // char_traits<char> compares as unsigned bytes
}

} // namespace

uint8_t typeFromName(const std::string& lowerName)
{
    size_t componentStart = lowerName.find_last_of('\\');
    componentStart = componentStart == std::string::npos ? 0 : componentStart + 1;
    size_t dot = lowerName.find_last_of('.');
    if (dot == std::string::npos || dot < componentStart)
        return 255;
    std::string_view extension(lowerName.data() + dot, lowerName.size() - dot);
    if (extension == ".txt")
        return 1;
    if (extension == ".jpg" || extension == ".jpeg")
        return 2;
    if (extension == ".wav")
        return 3;
    if (extension == ".bmp")
        return 4;
    return 255;
}

RESDATFILE::RESDATFILE(std::string path)
    : fileName(std::move(path))
{
    m_fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    struct stat st { };
    if (::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_fileSize = st.st_size;
    error = 0;
    readDirectory();
    soundStream = std::make_unique<std::vector<unsigned char>>();
}

namespace {

RESDATFILE::SoundBufferRelease g_soundBufferRelease = nullptr;

} // namespace

RESDATFILE::SoundBufferRelease RESDATFILE::setSoundBufferRelease(SoundBufferRelease hook)
{
    SoundBufferRelease previous = g_soundBufferRelease;
    g_soundBufferRelease = hook;
    return previous;
}

RESDATFILE::~RESDATFILE()
{
    if (soundStream && g_soundBufferRelease)
        g_soundBufferRelease(*soundStream);
    if (m_fd >= 0)
        ::close(m_fd);
}

void RESDATFILE::readDirectory()
{
    std::vector<unsigned char> window(kDirectoryWindow);
    ssize_t got = ::pread(m_fd, window.data(), window.size(), 0);
    size_t have = got > 0 ? static_cast<size_t>(got) : 0;
    header.clear();
    if (have < 4)
        return;
    int32_t count = readInt32(window.data());
    size_t cursor = 4;
    for (int32_t i = 0; i < count; ++i) {
        if (cursor + 4 >= have)
            break;
        const unsigned char* nameStart = window.data() + cursor + 4;
        const void* zero = std::memchr(nameStart, 0, have - cursor - 4);
        if (!zero)
            break;
        size_t n = static_cast<size_t>(static_cast<const unsigned char*>(zero) - nameStart);
        size_t fields = cursor + 4 + n + 1;
        if (fields + 12 > have)
            break;
        FILEENTRY entry;
        entry.name = cp1250::toLower(std::string_view(reinterpret_cast<const char*>(nameStart), n));
        entry.offset = readInt32(window.data() + fields);
        entry.size = readInt32(window.data() + fields + 4);
        entry.type = window[fields + 8];
        cursor = fields + 12;
        if (entry.type == 255)
            entry.type = typeFromName(entry.name);
        int64_t end = int64_t(entry.offset) + std::max<int32_t>(entry.size, 0);
        if (entry.offset < 0 || end > m_fileSize)
            continue;
        header.push_back(std::move(entry));
    }
    std::sort(header.begin(), header.end(), nameLess);
}

int32_t RESDATFILE::FindEntry(const std::string& name) const
{
    std::string key = cp1250::toLower(name);
    size_t lo = 0, hi = header.size(), mid = 0;
    while (lo < hi) {
        mid = (lo + hi) / 2;
        int order = header[mid].name.compare(key);
        if (order == 0)
            return static_cast<int32_t>(mid);
        if (order > 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    if (mid < header.size() && header[mid].name == key)
        return static_cast<int32_t>(mid);
    return -1;
}

int32_t RESDATFILE::entrySize(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= header.size())
        return 0;
    return std::max<int32_t>(header[index].size, 0);
}

bool RESDATFILE::readAt(int64_t offset, unsigned char* destination, size_t size) const
{
    ++m_readCount;
    size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(m_fd, destination + done, size - done, offset + static_cast<int64_t>(done));
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    if (done == size)
        return true;
    std::memset(destination + done, 0, size - done);
    return false;
}

bool RESDATFILE::ReadEntry(int32_t index, void* destination) const
{
    if (index < 0 || static_cast<size_t>(index) >= header.size() || m_fd < 0)
        return false;
    return readAt(
        header[index].offset, static_cast<unsigned char*>(destination), static_cast<size_t>(entrySize(index)));
}

bool RESDATFILE::ReadEntry(int32_t index, std::vector<unsigned char>& destination) const
{
    destination.resize(static_cast<size_t>(entrySize(index)));
    return ReadEntry(index, destination.data());
}

bool RESDATFILE::ReadEntry(int32_t index, std::string& destination) const
{
    destination.resize(static_cast<size_t>(entrySize(index)));
    return ReadEntry(index, destination.data());
}
