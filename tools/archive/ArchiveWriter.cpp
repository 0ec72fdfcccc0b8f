#include "tools/archive/ArchiveWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace {

void putInt32(std::vector<unsigned char>& out, int64_t value)
{
    auto v = static_cast<uint32_t>(static_cast<int32_t>(value));
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

} // namespace

void ArchiveWriter::add(std::string name, std::string_view data, uint8_t type)
{
    add(std::move(name), std::vector<unsigned char>(data.begin(), data.end()), type);
}

void ArchiveWriter::add(std::string name, std::vector<unsigned char> data, uint8_t type)
{
    m_entries.push_back({ std::move(name), std::move(data), type });
}

int64_t ArchiveWriter::directorySize() const
{
    int64_t size = 4;
    for (const Entry& e : m_entries)
        size += static_cast<int64_t>(e.name.size()) + 17;
    return size;
}

std::vector<unsigned char> ArchiveWriter::bytes() const
{
    int64_t offset = directorySize();
    int64_t total = offset;
    for (const Entry& e : m_entries)
        total += static_cast<int64_t>(e.data.size());
    if (total > std::numeric_limits<int32_t>::max())
        throw std::length_error("archive larger than 2 GiB");
    std::vector<unsigned char> out;
    out.reserve(static_cast<size_t>(total));
    putInt32(out, static_cast<int64_t>(m_entries.size()));
    for (const Entry& e : m_entries) {
        putInt32(out, 0); // reserved
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.push_back(0);
        putInt32(out, offset);
        putInt32(out, static_cast<int64_t>(e.data.size()));
        putInt32(out, e.type);
        offset += static_cast<int64_t>(e.data.size());
    }
    for (const Entry& e : m_entries)
        out.insert(out.end(), e.data.begin(), e.data.end());
    return out;
}

bool ArchiveWriter::writeFile(const std::string& path, std::string* error) const
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    std::vector<unsigned char> data;
    try {
        data = bytes();
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::string temporary = path + ".tmp." + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return fail("cannot create " + temporary + ": " + std::strerror(errno));
    bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    written = std::fflush(file) == 0 && written;
    written = ::fsync(::fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::remove(temporary.c_str());
        return fail("cannot write " + temporary + ": " + std::strerror(errno));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        std::remove(temporary.c_str());
        return fail("cannot rename " + temporary + " to " + path + ": " + why);
    }
    return true;
}
