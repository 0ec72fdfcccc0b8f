/*
 * Builds small archives, opens them with RESDATFILE and checks lookup by name, type codes, reading
 * of entries and the treatment of damaged files. Good archives come from ArchiveWriter; damaged
 * ones are its bytes with single fields changed, or bytes made by hand. The reader is expected to
 * report trouble through its error field, an index of -1 or a false result, and to keep the
 * entries that are still whole. memistream is tested on top of it as a stream over one entry.
 */
#include "resources/Resdatfile.h"
#include "resources/Memistream.h"
#include "tests/common/TempDir.h"
#include "tools/archive/ArchiveWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
std::string writeArchive(const TempDir& dir, const ArchiveWriter& writer)
{
    std::string path = dir.file("test.dat");
    EXPECT_TRUE(writer.writeFile(path));
    return path;
}

// Each call overwrites the same raw.dat, so an archive opened on earlier bytes has to be checked
// before the next call. The temporary stream is closed at the end of its statement, so the file is
// complete when the path is returned.
std::string writeBytes(const TempDir& dir, const std::vector<unsigned char>& bytes)
{
    std::string path = dir.file("raw.dat");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// Reads through the stream buffer, so whitespace and zero bytes are kept.
std::string streamText(const memistream& m)
{
    return std::string(std::istreambuf_iterator<char>(*m.stream), {});
}

} // namespace

TEST(Resdatfile, FindsNamesIgnoringCaseInAnyStoredOrder)
{
    TempDir dir;
    ArchiveWriter w;
    w.add("b.txt", "B");
    w.add("A.txt", "A");
    w.add("Fot\\Ala.JPG", "jpeg");
    w.add("MIN\xA5\xA3 CZAS.WAV", "wave");
    w.add("fot\\a.jpg2", "2");
    w.add("fot\\a.jpg", "1");
    RESDATFILE archive(writeArchive(dir, w));
    ASSERT_EQ(archive.error, 0);
    ASSERT_EQ(archive.header.size(), 6u);
    // The bytes A5 A3 and B9 B3 are upper and lower case of the same two Polish letters in
    // Windows-1250, so ignoring case must reach beyond ASCII. A slash does not stand for a
    // backslash, and the beginning of a name is not a match.
    struct Case {
        const char* name;
        const char* data; // nullptr: not found
    } cases[] = {
        { "a.txt", "A" },
        { "B.TXT", "B" },
        { "fot\\ala.jpg", "jpeg" },
        { "FOT\\ALA.jpg", "jpeg" },
        { "fot/ala.jpg", nullptr },
        { "min\xB9\xB3 czas.wav", "wave" },
        { "fot\\a.jpg", "1" },
        { "fot\\a.jpg2", "2" },
        { "fot\\a.jp", nullptr },
        { "", nullptr },
        { "zzz", nullptr },
    };
    for (const Case& c : cases) {
        int32_t index = archive.FindEntry(c.name);
        if (!c.data) {
            EXPECT_EQ(index, -1) << c.name;
            continue;
        }
        ASSERT_GE(index, 0) << c.name;
        std::string bytes;
        EXPECT_TRUE(archive.ReadEntry(index, bytes));
        EXPECT_EQ(bytes, c.data) << c.name;
    }
    // A name that is the beginning of another comes before it.
    EXPECT_LT(archive.FindEntry("fot\\a.jpg"), archive.FindEntry("fot\\a.jpg2"));
    // The directory is in strictly ascending order although the entries were added out of order.
    for (size_t i = 1; i < archive.header.size(); ++i)
        EXPECT_LT(archive.header[i - 1].name, archive.header[i].name);
}

TEST(Resdatfile, TypeCodes)
{
    TempDir dir;
    ArchiveWriter w;
    // The third argument is the type code. 255 asks for a code from the extension, whatever its
    // case: .jpeg gives 2 and .txt gives 1, while .gif has none and stays 255. Other codes, such
    // as 7 for x.bmp, are kept as given.
    w.add("x.JPEG", "", 255);
    w.add("x.gif", "", 255);
    w.add("x.wav", "", 2);
    // The dot belongs to the folder, so this name has no extension.
    w.add("dir.jpg\\noext", "", 255);
    w.add("x.Txt", "", 255);
    w.add("x.bmp", "", 7);
    RESDATFILE archive(writeArchive(dir, w));
    // Works only for names that are in the archive: a result of -1 would index outside header.
    auto type = [&](const char* name) { return archive.header[archive.FindEntry(name)].type; };
    EXPECT_EQ(type("x.jpeg"), 2);
    EXPECT_EQ(type("x.gif"), 255);
    EXPECT_EQ(type("x.wav"), 2);
    EXPECT_EQ(type("dir.jpg\\noext"), 255);
    EXPECT_EQ(type("x.txt"), 1);
    EXPECT_EQ(type("x.bmp"), 7);
}

TEST(Resdatfile, EmptyAndNegativeCountsGiveAnEmptyDirectory)
{
    TempDir dir;
    // The last value is the smallest 32-bit integer, written as a difference because 2147483648
    // does not fit an int.
    for (int32_t count : { 0, -1, -2147483647 - 1 }) {
        // The filler after the count must not be read as entries.
        std::vector<unsigned char> bytes(64, 'x');
        // Writes the count with its lowest byte first; the cast to unsigned gives -1 as four bytes
        // of FF.
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<unsigned char>(uint32_t(count) >> (8 * i));
        RESDATFILE archive(writeBytes(dir, bytes));
        EXPECT_EQ(archive.error, 0);
        EXPECT_TRUE(archive.header.empty());
        EXPECT_EQ(archive.FindEntry("x"), -1);
    }
}

TEST(Resdatfile, MissingFileFailsQuietly)
{
    TempDir dir;
    RESDATFILE archive(dir.file("none.dat"));
    EXPECT_EQ(archive.error, -1);
    EXPECT_TRUE(archive.header.empty());
    EXPECT_FALSE(archive.soundStream);
    // An entry that cannot be found gives a stream of one zero byte, also when the archive itself
    // failed to open.
    memistream m(archive, "anything");
    EXPECT_EQ(m.size, 1);
    EXPECT_EQ(streamText(m), std::string(1, '\0'));
    // Linux lets a folder be opened for reading and fails only at the read, so a successful open
    // is not enough.
    RESDATFILE folder(dir.path());
    EXPECT_EQ(folder.error, -1);
}

TEST(Resdatfile, DamagedDirectoriesKeepOnlyWholeReadableEntries)
{
    TempDir dir;
    ArchiveWriter w;
    w.add("good.txt", "hello");
    w.add("second.txt", "world");
    std::vector<unsigned char> bytes = w.bytes();

    // A count larger than the entries present keeps the two that are there.
    std::vector<unsigned char> tooMany = bytes;
    // Lowest byte first, these four bytes make 0x7FFFFFFF, the largest count the field can hold.
    tooMany[0] = 0xFF;
    tooMany[1] = 0xFF;
    tooMany[2] = 0xFF;
    tooMany[3] = 0x7F;
    EXPECT_EQ(RESDATFILE(writeBytes(dir, tooMany)).header.size(), 2u);

    // The file cut inside the second entry's name keeps the first entry only if its data is
    // still there; here it is not, so nothing survives.
    std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 4 + 25 + 10);
    // The 39 bytes are the count (4), the whole first entry (25) and 10 bytes of the second: its
    // reserved field and the letters "second".
    EXPECT_EQ(RESDATFILE(writeBytes(dir, cut)).header.size(), 0u);

    // An entry whose data reaches past the end of the file is dropped; the other stays.
    std::vector<unsigned char> pastEnd = bytes;
    // An entry takes 16 bytes besides its name and the closing zero. This is position 21, the
    // lowest byte of the first entry's size.
    size_t sizeField = 4 + 4 + 9 + 4; // count, reserved, "good.txt\0", offset
    // Raises the size from 5 to 240 bytes.
    pastEnd[sizeField] = 0xF0;
    RESDATFILE archive(writeBytes(dir, pastEnd));
    ASSERT_EQ(archive.header.size(), 1u);
    EXPECT_EQ(archive.header[0].name, "second.txt");

    // A negative offset is dropped as well.
    std::vector<unsigned char> negative = bytes;
    // The byte before the size is the highest byte of the offset, and 0x80 there sets the sign
    // bit.
    negative[sizeField - 1] = 0x80;
    EXPECT_EQ(RESDATFILE(writeBytes(dir, negative)).header.size(), 1u);
}

TEST(Resdatfile, DirectoryPastTheWindowIsCutAtTheWindow)
{
    TempDir dir;
    ArchiveWriter w;
    // 20,000 entries of 27 bytes each make a directory of about 540 KB; only the ones whose
    // bytes lie inside the first 256 KiB can be read.
    for (int i = 0; i < 20000; ++i)
        w.add("e" + std::to_string(10000 + i) + ".txt", "");
    RESDATFILE archive(writeArchive(dir, w));
    // The count takes 4 bytes of the window: (262144 - 4) / 27 = 9708 whole entries, and the one
    // cut by the edge is left out. The numbers 10000 to 29999 all have five digits, which keeps
    // the entries equally long.
    EXPECT_EQ(archive.header.size(), size_t(RESDATFILE::kDirectoryWindow - 4) / 27);
}

TEST(Resdatfile, MemistreamGivesTheEntryBytesExactly)
{
    TempDir dir;
    ArchiveWriter w;
    // The length is given because the text holds a zero byte, where a plain C string would end.
    w.add("lines.txt", std::string("a\r\nb\0c", 6));
    w.add("empty.txt", "");
    RESDATFILE archive(writeArchive(dir, w));
    memistream lines(archive, "LINES.TXT");
    EXPECT_EQ(lines.size, 6);
    EXPECT_EQ(streamText(lines), std::string("a\r\nb\0c", 6));
    memistream empty(archive, "empty.txt");
    // An empty entry has size 0, unlike a missing one with its single zero byte.
    EXPECT_EQ(empty.size, 0);
    EXPECT_EQ(streamText(empty), "");
    memistream missing(archive, "missing.txt");
    EXPECT_EQ(streamText(missing), std::string(1, '\0'));
}

TEST(Resdatfile, ReadEntrySizesTheDestinationFirst)
{
    TempDir dir;
    ArchiveWriter w;
    w.add("a", "abc");
    RESDATFILE archive(writeArchive(dir, w));
    // Longer than the entry and filled with z, so leftovers would show if the destination were not
    // cut to 3 bytes.
    std::vector<unsigned char> destination(100, 'z');
    EXPECT_TRUE(archive.ReadEntry(0, destination));
    EXPECT_EQ(std::string(destination.begin(), destination.end()), "abc");
    EXPECT_FALSE(archive.ReadEntry(5, destination));
    // A failed read clears the destination, so old bytes cannot pass for the entry's data.
    EXPECT_TRUE(destination.empty());
    EXPECT_FALSE(archive.ReadEntry(-1, destination));
}

// An empty vector has no memory at all; reading an empty entry into it must touch none
// (the sanitizer build catches a zero-length fill of a null pointer).
TEST(Resdatfile, ReadingAnEmptyEntryIntoEmptyDestinationsSucceeds)
{
    TempDir dir;
    ArchiveWriter w;
    w.add("empty.wav", "");
    RESDATFILE archive(writeArchive(dir, w));
    std::vector<unsigned char> bytes;
    std::string text;
    EXPECT_TRUE(archive.ReadEntry(0, bytes));
    EXPECT_TRUE(archive.ReadEntry(0, text));
    // The cast picks the overload that writes into the caller's own memory. Null is acceptable
    // here because the entry has no bytes to copy.
    EXPECT_TRUE(archive.ReadEntry(0, static_cast<void*>(nullptr)));
    EXPECT_TRUE(bytes.empty() && text.empty());
}
