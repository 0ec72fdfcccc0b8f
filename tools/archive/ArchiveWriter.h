#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Builds archives in the module's format: the entry count, the directory right after it and
// then the data of each entry in the order added. The packer uses it for material authors,
// the tests for their fixtures.
class ArchiveWriter {
public:
    struct Entry {
        std::string name; // Windows-1250, "\" between folders, stored as given
        std::vector<unsigned char> data;
        uint8_t type = 255; // 255 lets the reader derive the code from the extension
    };

    void add(std::string name, std::string_view data, uint8_t type = 255);
    void add(std::string name, std::vector<unsigned char> data, uint8_t type = 255);
    const std::vector<Entry>& entries() const { return m_entries; }

    // Bytes the directory takes (count included); it must fit the reader's window.
    int64_t directorySize() const;

    // The whole archive as bytes; throws std::length_error when it cannot be addressed with
    // 32-bit offsets.
    std::vector<unsigned char> bytes() const;

    // Writes the archive to a temporary file beside path and renames it into place, so a
    // failed write never leaves half an archive. False with *error set when it fails.
    bool writeFile(const std::string& path, std::string* error = nullptr) const;

    // One entry of an archive written piece by piece: its data comes from a callback.
    struct Announced {
        std::string name; // Windows-1250, "\" between folders
        int64_t size = 0; // bytes the callback will write
        uint8_t type = 255;
    };
    // Writes exactly the announced size of entry index to out; false with error set otherwise.
    using DataWriter = std::function<bool(size_t index, std::FILE* out, std::string& error)>;

    // The largest archive the reader's 32-bit offsets and sizes address.
    static constexpr int64_t kSizeLimit = 0x7FFFFFFF;

    // Writes an archive of the announced entries, holding no entry's data itself: the
    // directory first, then each entry's data as the callback writes it, into a temporary file
    // beside path that is renamed into place only when everything went well.
    static bool writeStreamed(const std::string& path, const std::vector<Announced>& entries, const DataWriter& data,
        std::string* error = nullptr);

private:
    std::vector<Entry> m_entries;
};
