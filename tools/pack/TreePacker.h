#pragma once

#include "tools/archive/ArchiveWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Turns a folder tree into archive entries: each regular file's path below the folder becomes
// its entry name, in Windows-1250 with "\" between folders; the type code comes from the
// extension. Entries are sorted by name so that the same tree always gives the same archive.
class TreePacker {
public:
    enum class TextContents { AsStored, Utf8 };

    struct Options {
        TextContents text = TextContents::AsStored; // Utf8: .txt contents UTF-8 -> Windows-1250
        std::filesystem::path skip;                 // a file never packed (the archive being written)
        std::FILE* diagnostics = stderr;            // warnings and progress
        size_t progressFiles = 1000;                // from this many files progress is shown,
        uintmax_t progressBytes = 64 << 20;         // or from this many bytes of files
    };

    explicit TreePacker(Options options)
        : m_options(std::move(options))
    {
    }

    // Collects and reads the tree into writer. False with a message naming the file at fault:
    // a name the code page cannot hold, two names that differ only in letter case, a file that
    // cannot be read, a text that is not UTF-8 or holds characters the code page cannot hold,
    // a directory too large for the reader's window.
    bool pack(const std::filesystem::path& source, ArchiveWriter& writer, std::string& error);

private:
    struct File {
        std::filesystem::path path; // on disk
        std::string name;           // entry name, Windows-1250
        std::string lowerName;      // what the reader's lookup compares
    };

    bool collect(const std::filesystem::path& source, std::string& error);
    bool admit(const std::filesystem::directory_entry& item, const std::filesystem::path& source, std::string& error);
    bool checkUnique(std::string& error);
    bool checkDirectorySize(std::string& error) const;
    bool read(const File& file, ArchiveWriter& writer, std::string& error) const;
    void showProgress(size_t done, uintmax_t bytes) const;
    void warn(const std::string& text) const;

    Options m_options;
    std::vector<File> m_files;
    uintmax_t m_totalBytes = 0; // of the files collected, as listed
};
