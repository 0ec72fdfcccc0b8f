/*
 * Runs the tavik-inspect program on small archives and checks its output, error text and exit
 * code. One archive is laid out byte by byte, which tests the reader independently of the
 * project's writer; the others come from ArchiveWriter. The files lie in the fixture's temporary
 * folder, and their paths are passed to the subcommands that list, find or print entries.
 */
#include "tests/common/TempDir.h"
#include "tests/tools/RunProgram.h"
#include "tools/archive/ArchiveWriter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Bytes = std::vector<unsigned char>;

void putInt32(Bytes& out, int32_t value)
{
    // Low byte first: 3 becomes 03 00 00 00. The unsigned cast gives negative values a defined
    // shift.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(static_cast<uint32_t>(value) >> shift));
}

// An entry is four reserved bytes, the name with a closing zero, then offset, size and type, so it
// takes 17 bytes more than its name.
void putEntry(Bytes& out, const std::string& name, int32_t offset, int32_t size, int32_t type)
{
    putInt32(out, 0x5A5A5A5A); // reserved bytes of another writer
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
    putInt32(out, offset);
    putInt32(out, size);
    putInt32(out, type);
}

class InspectTest : public ::testing::Test {
protected:
    std::string save(const Bytes& bytes)
    {
        std::string path = m_dir.file("test.dat");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the program opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    ProgramResult inspect(std::vector<std::string> args) { return runProgram("tavik-inspect", args); }

    TempDir m_dir;
};

} // namespace

// Written by hand, not by the project's writer: data ahead of the directory's end is not
// required, entries come in any order, two share their data, type codes are stored.
TEST_F(InspectTest, ListsFindsAndReadsAnArchiveOfAnyWriter)
{
    Bytes b;
    putInt32(b, 3);
    putEntry(b, "Fot\\\xAF\xF3\xB3w.JPG", 200, 4, 255);
    putEntry(b, "b.txt", 100, 3, 0x12345601); // only the low byte is the type
    putEntry(b, "a.wav", 100, 0, 255);
    // The directory takes 4 + 29 + 22 + 22 = 77 bytes. Zeros fill the gap so that the data starts
    // at the offset 100 written in the entries.
    b.resize(100, 0);
    b.insert(b.end(), { 'a', '\n', 'b' });
    b.resize(200, 0);
    b.insert(b.end(), { 0xFF, 0xD8, 0x00, 0xD9 });
    std::string archive = save(b);

    ProgramResult entries = inspect({ "entries", archive });
    EXPECT_EQ(entries.exitCode, 0) << entries.err;
    // The index is the place in the order sorted by lower-case name, not in the file: the photo is
    // stored first but listed as 2. A stored type of 255 is listed as 3 for the .wav and 2 for the
    // .jpg.
    EXPECT_EQ(entries.out,
        "0\ta.wav\t100\t0\t3\n"
        "1\tb.txt\t100\t3\t1\n"
        "2\tfot\\\\żółw.jpg\t200\t4\t2\n");
    // Lookup ignores case, Polish letters included, but a slash does not match a backslash, and
    // neither a question mark nor a foreign character matches anything here. A miss prints -1 and
    // still exits with 0.
    struct Find {
        const char* name;
        const char* printed;
    } finds[] = { { "FOT\\ŻÓŁW.jpg", "2\n" }, { "b.TXT", "1\n" }, { "fot/żółw.jpg", "-1\n" },
        { "fot\\żółw.jpg\xE2\x98\xBA", "-1\n" }, { "fot\\?\xC3\xB3\xC5\x82w.jpg", "-1\n" } };
    for (const Find& f : finds) {
        ProgramResult r = inspect({ "find", archive, f.name });
        EXPECT_EQ(r.exitCode, 0) << f.name;
        EXPECT_EQ(r.out, f.printed) << f.name;
    }
    ProgramResult photo = inspect({ "cat", archive, "Fot\\Żółw.jpg" });
    EXPECT_EQ(photo.exitCode, 0);
    // The length is given because the data holds a zero byte, where a plain C string would end.
    EXPECT_EQ(photo.out, std::string("\xFF\xD8\x00\xD9", 4));
    EXPECT_EQ(inspect({ "cat", archive, "b.txt" }).out, "a\nb");
    ProgramResult empty = inspect({ "cat", archive, "a.wav" });
    // An empty entry succeeds without output; only the exit code tells it from a missing one.
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
}

TEST_F(InspectTest, EscapesTabsLineBreaksAndBackslashesInNames)
{
    ArchiveWriter w;
    w.add("a\tb", "1");
    w.add("c\nd\re", "2");
    w.add("f\\g\\\\h", "3");
    std::string archive = m_dir.file("names.dat");
    ASSERT_TRUE(w.writeFile(archive));
    ProgramResult r = inspect({ "entries", archive });
    EXPECT_EQ(r.exitCode, 0);
    // The data follows the directory directly: 4 for the count, 3 × 17 for the entries and 3 + 5 +
    // 6 for the names make offset 69.
    EXPECT_EQ(r.out,
        "0\ta\\tb\t69\t1\t255\n"
        "1\tc\\nd\\re\t70\t1\t255\n"
        "2\tf\\\\g\\\\\\\\h\t71\t1\t255\n");
}

TEST_F(InspectTest, CatOfAMissingEntryPrintsNothingAndFails)
{
    ArchiveWriter w;
    w.add("a.txt", "a");
    std::string archive = m_dir.file("one.dat");
    ASSERT_TRUE(w.writeFile(archive));
    // The second name is an existing one plus a character outside Windows-1250; dropping that
    // character would wrongly find a.txt.
    for (const char* name : { "b.txt", "a.txt☺" }) {
        ProgramResult r = inspect({ "cat", archive, name });
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_EQ(r.out, "") << name;
    }
}

TEST_F(InspectTest, AMissingOrUnreadableArchiveIsAClearErrorForEverySubcommand)
{
    std::string missing = m_dir.file("missing.dat");
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        { { "entries", missing }, "No such file or directory" },
        { { "find", missing, "a.txt" }, "No such file or directory" },
        { { "cat", missing, "a.txt" }, "No such file or directory" },
        { { "entries", m_dir.path() }, "to jest katalog" },
    };
    for (const Case& c : cases) {
        ProgramResult r = inspect(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
        EXPECT_NE(r.err.find("nie można otworzyć archiwum „" + c.args[1] + "”: " + c.reason), std::string::npos)
            << r.err;
    }
    // Wrong arguments give 2, an archive that cannot be opened gives 1. The second call has both
    // problems and still gives 2, so arguments are checked first.
    EXPECT_EQ(inspect({ "entries" }).exitCode, 2);
    EXPECT_EQ(inspect({ "find", missing }).exitCode, 2);
    ProgramResult help = inspect({ "cat", "--help" });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, "użycie: tavik-inspect cat ARCHIWUM NAZWA\n");
}
