#pragma once

#include "tools/archive/ArchiveWriter.h"
#include "tools/pack/Findings.h"
#include "tools/pack/Progress.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Turns a folder tree into an archive: each regular file's path below the folder becomes its
// entry name, in Windows-1250 with "\" between folders; the type code comes from the
// extension. Entries are sorted by name so that the same tree always gives the same archive.
// Texts are read (and converted) when the tree is scanned; every other file is read only
// while the archive is written, a piece at a time, so no archive is ever held in memory.
class TreePacker {
public:
    enum class TextContents { AsStored, Utf8 };

    struct Options {
        TextContents text = TextContents::AsStored; // Utf8: .txt contents UTF-8 -> Windows-1250
        std::filesystem::path skip;                 // a file never packed (the archive being written)
        std::FILE* diagnostics = stderr;            // progress
        Progress::Mode progress = Progress::Mode::Terminal;
        int64_t sizeLimit = ArchiveWriter::kSizeLimit; // bytes of the whole archive
        bool checkEncoding = true;                     // texts stored as they are must be Windows-1250, not UTF-8
    };

    struct File {
        std::filesystem::path path; // on disk
        std::string shown;          // the path for messages, as the user gave the folder
        std::string name;           // entry name, Windows-1250
        std::string lowerName;      // what the reader's lookup compares
        uint8_t type = 255;
        int64_t size = 0; // of the entry's data
        bool isText = false;
        std::string text; // a text's contents as they are packed (no BOM, converted)
    };

    explicit TreePacker(Options options)
        : m_options(std::move(options))
    {
    }

    // Lists the tree and reads its texts. Errors: not a folder, a name the code page cannot
    // hold, two names that differ only in letter case, a directory too large for the reader's
    // window, an archive over the size limit (found from the sizes listed, before anything is
    // read), a file that cannot be read, a text in the wrong encoding or with characters the
    // code page cannot hold. A byte order mark is removed with a warning.
    void scan(const std::filesystem::path& source, Findings& findings);

    const std::filesystem::path& source() const { return m_source; }
    // The path of an entry below the folder for messages, whether the file exists or not.
    std::string shownPath(const std::string& utf8Name) const { return (m_source / utf8Name).string(); }
    const std::vector<File>& files() const { return m_files; }
    const File* find(const std::string& cp1250Name) const; // by the reader's lookup rule

    // Writes the scanned tree as an archive to out (a temporary file renamed into place).
    // False with the reason in findings.
    bool write(const std::string& out, Findings& findings) const;

private:
    bool collect(const std::filesystem::path& source, Findings& findings);
    void admit(const std::filesystem::directory_entry& item, const std::filesystem::path& source, Findings& findings);
    bool checkUnique(Findings& findings) const;
    bool checkSizes(const std::filesystem::path& source, Findings& findings) const;
    void readText(File& file, Findings& findings) const;
    bool copyData(const File& file, std::FILE* out, std::string& error) const;

    Options m_options;
    std::filesystem::path m_source;
    std::vector<File> m_files;
};
