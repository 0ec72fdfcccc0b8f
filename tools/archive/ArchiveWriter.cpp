/*
 * Builds an archive made of a directory followed by the entries' data in the same order. The
 * directory holds absolute offsets, so every size must be known before the first byte is written.
 * bytes() assembles the whole image in memory, while writeFile() passes the collected entries to
 * writeStreamed(), which fetches each entry's data through a callback. That path writes a
 * temporary file and renames it to the target only once everything has succeeded.
 */
#include "tools/archive/ArchiveWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace {

// Stores the low 32 bits, lowest byte first: 300 becomes 2C 01 00 00. Larger values lose their
// upper bits silently, so callers check the total size against the limit.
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

// 4 bytes for the entry count, then for each entry its name, a terminating zero and four 32-bit
// fields, hence 17. A single entry "a.txt" gives 4 + 5 + 17 = 26, which is also where its data
// starts.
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
    // Offsets are stored as signed 32-bit numbers, so this check has to come before any of them is
    // written.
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
    // Must run in the directory's order, because the offsets above were summed that way.
    for (const Entry& e : m_entries)
        out.insert(out.end(), e.data.begin(), e.data.end());
    return out;
}

bool ArchiveWriter::writeFile(const std::string& path, std::string* error) const
{
    std::vector<Announced> announced;
    announced.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        announced.push_back({ e.name, static_cast<int64_t>(e.data.size()), e.type });
    return writeStreamed(
        path, announced,
        [this](size_t index, std::FILE* out, std::string& why) {
            const std::vector<unsigned char>& data = m_entries[index].data;
            // An empty entry has no buffer to hand to fwrite.
            if (data.empty() || std::fwrite(data.data(), 1, data.size(), out) == data.size())
                return true;
            why = std::strerror(errno);
            return false;
        },
        error);
}

namespace {

// Produces the same directory layout as bytes(), from announced sizes instead of data; a change of
// format has to be made in both. Also returns through total the size of the finished archive.
std::vector<unsigned char> directoryBytes(const std::vector<ArchiveWriter::Announced>& entries, int64_t& total)
{
    std::vector<unsigned char> out;
    putInt32(out, static_cast<int64_t>(entries.size()));
    int64_t offset = 4;
    for (const ArchiveWriter::Announced& e : entries)
        offset += static_cast<int64_t>(e.name.size()) + 17;
    for (const ArchiveWriter::Announced& e : entries) {
        putInt32(out, 0); // reserved
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.push_back(0);
        putInt32(out, offset);
        putInt32(out, e.size);
        putInt32(out, e.type);
        offset += e.size;
    }
    total = offset;
    return out;
}

} // namespace

bool ArchiveWriter::writeStreamed(
    const std::string& path, const std::vector<Announced>& entries, const DataWriter& data, std::string* error)
{
    // Returns false so that a caller can report and leave in one statement; a null error pointer
    // drops the message.
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    int64_t total = 0;
    std::vector<unsigned char> directory = directoryBytes(entries, total);
    // Checked before the file is opened, so an oversized archive leaves nothing on disk.
    if (total > kSizeLimit)
        return fail("archiwum większe niż 2 GiB");
    // Lies beside the target, since rename can't cross file systems, and the process id keeps two
    // processes from sharing it.
    std::string temporary = path + ".tmp." + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return fail("nie można utworzyć " + temporary + ": " + std::strerror(errno));
    std::string why;
    bool written = std::fwrite(directory.data(), 1, directory.size(), file) == directory.size();
    if (!written)
        why = std::strerror(errno);
    for (size_t i = 0; written && i < entries.size(); ++i) {
        long before = std::ftell(file);
        written = data(i, file, why);
        // The directory is already written, so a callback that delivers 8 bytes where 10 were
        // announced would shift all later entries away from their offsets.
        if (written && std::ftell(file) - before != entries[i].size) {
            why = "dane wpisu " + entries[i].name + " mają inną długość niż zapowiedziana";
            written = false;
        }
    }
    // fflush hands the stdio buffer to the system and fsync then forces it to disk; the order
    // matters, and both come before the rename so that the target name never refers to unsaved
    // data.
    if (written && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)) {
        why = std::strerror(errno);
        written = false;
    }
    // fclose stands first so that it runs even after a failure; the other way round, && would skip
    // it and leak the file.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::remove(temporary.c_str());
        return fail("nie można zapisać " + temporary + ": " + why);
    }
    // Replaces an existing archive in one step, so readers see either the old file or the complete
    // new one.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        std::remove(temporary.c_str());
        return fail("nie można zmienić nazwy " + temporary + " na " + path + ": " + why);
    }
    return true;
}
