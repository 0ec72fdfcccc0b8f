#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One directory entry of the archive.
struct FILEENTRY {
    std::string name;   // lower case, Windows-1250, "\" between folders
    int32_t size = 0;   // bytes of data
    int32_t offset = 0; // absolute position of the data in the file
    uint8_t type = 255; // 1 text, 2 JPEG, 3 WAV, 4 BMP, 255 unknown, or the code stored
};

// The directory, sorted ascending by name (byte-wise unsigned, a prefix first).
using RESDATFILEHDR = std::vector<FILEENTRY>;

// The read-only archive that holds every file of the material. The file stays open from
// construction to destruction; each read positions it anew.
class RESDATFILE {
public:
    static constexpr int32_t kDirectoryWindow = 0x40000; // bytes that hold the directory

    explicit RESDATFILE(std::string path);
    ~RESDATFILE();
    RESDATFILE(const RESDATFILE&) = delete;
    RESDATFILE& operator=(const RESDATFILE&) = delete;

    // The index of the entry named name (letter case ignored), or -1.
    int32_t FindEntry(const std::string& name) const;

    // Makes destination exactly the entry's size (0 for a negative size) and reads the
    // entry's bytes straight into it with one positioned read. False for an index outside
    // the directory (destination is left empty) or a read that came up short (the rest is
    // zero-filled).
    bool ReadEntry(int32_t index, std::vector<unsigned char>& destination) const;
    bool ReadEntry(int32_t index, std::string& destination) const;

    // The same read into memory the caller made of exactly entrySize(index) bytes.
    bool ReadEntry(int32_t index, void* destination) const;

    // The entry's size with a negative size counted as 0; 0 for an index outside the directory.
    int32_t entrySize(int32_t index) const;

    std::string fileName;
    RESDATFILEHDR header;
    int32_t error = -1; // 0 open, -1 opening failed
    // The one buffer sounds are played from; present only while the file is open.
    std::unique_ptr<std::vector<unsigned char>> soundStream;

    // Runs just before a reader frees its sound buffer, so that the sound output can stop a
    // sound still playing from it. The media access installs it; returns the previous hook.
    using SoundBufferRelease = void (*)(const std::vector<unsigned char>& buffer);
    static SoundBufferRelease setSoundBufferRelease(SoundBufferRelease hook);

    // How many entry reads this reader has done (for tests that prove a path reads nothing).
    int64_t readCount() const { return m_readCount; }

private:
    void readDirectory();
    bool readAt(int64_t offset, unsigned char* destination, size_t size) const;

    int m_fd = -1;
    int64_t m_fileSize = 0;
    mutable int64_t m_readCount = 0;
};

// The type code of a lower-case entry name by its extension: 1 .txt, 2 .jpg/.jpeg,
// 3 .wav, 4 .bmp, else 255.
uint8_t typeFromName(const std::string& lowerName);
