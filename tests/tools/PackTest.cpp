/*
 * Runs tavik-pack on folder trees built in a temporary directory and judges it by its exit code,
 * its messages and the archive it leaves. Typically a test writes files under src(), calls pack()
 * and, after a successful run, opens the result with RESDATFILE, so the packer is checked through
 * the reader's own lookup. Names go in as UTF-8 and come out as Windows-1250, hence the byte
 * escapes in the expected strings. Exit code 1 means the tree could not be packed, 2 means bad
 * arguments.
 */
#include "resources/Resdatfile.h"
#include "tests/common/TempDir.h"
#include "tests/tools/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& contents)
{
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the contents are written out
    // before a program reads them. Binary mode keeps "\r\n" as given.
    std::ofstream(path, std::ios::binary) << contents;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string entryText(const RESDATFILE& archive, const std::string& name)
{
    std::string bytes;
    int32_t index = archive.FindEntry(name);
    // A marker rather than an empty string, because an empty file such as pusty.txt is a valid
    // entry.
    if (index < 0)
        return "<missing>";
    archive.ReadEntry(index, bytes);
    return bytes;
}

class PackTest : public ::testing::Test {
protected:
    fs::path src() const { return fs::path(m_dir.path()) / "src"; }
    std::string out() const { return m_dir.file("out.dat"); }
    ProgramResult pack(std::vector<std::string> args) { return runProgram("tavik-pack", args); }

    // A failed run names the file at fault, writes no archive and leaves no temporary file.
    void expectFailureWithoutArchive(const ProgramResult& r, const std::string& named)
    {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out()));
        // Nothing but src may lie in the temporary folder, so a test that puts something else
        // beside it, such as an earlier archive, has to do its own checks.
        for (const auto& item : fs::directory_iterator(m_dir.path()))
            EXPECT_EQ(item.path().filename(), "src") << item.path();
    }

    TempDir m_dir;
};

} // namespace

TEST_F(PackTest, PacksATreeWithPolishNamesAndConvertsTextsFromUtf8)
{
    writeFile(src() / "Zdjęcia" / "Żółw.JPG", "\xFF\xD8jpeg");
    // A BOM, a CRLF and a bare LF in one text: the BOM goes, both line ends stay as they are.
    writeFile(src() / "lista.txt", "\xEF\xBB\xBFzażółć gęślą\r\njaźń\n");
    writeFile(src() / "dane.bin", "zażółć");
    writeFile(src() / "wav" / "Tavik" / "minął czas.wav", "RIFF");
    writeFile(src() / "pusty.txt", "");
    ProgramResult r = pack({ "--no-check", "--text-utf8", src().string(), out() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("lista.txt:1: ostrzeżenie: znacznik BOM na początku pliku usunięto"), std::string::npos)
        << r.err;

    RESDATFILE archive(out());
    ASSERT_EQ(archive.error, 0);
    ASSERT_EQ(archive.header.size(), 5u);
    // Differs in letter case from the file on disk, so the lookup must ignore case for Polish
    // letters too. The literal is split after \xCA because the C that follows would be read as
    // another hex digit.
    EXPECT_EQ(entryText(archive,
                  "ZDJ\xCA"
                  "CIA\\\xAF\xD3\xA3W.jpg"),
        "\xFF\xD8jpeg");
    EXPECT_EQ(entryText(archive, "lista.txt"), "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9\r\nja\x9F\xF1\n");
    EXPECT_EQ(entryText(archive, "dane.bin"), "zażółć"); // only .txt contents are converted
    EXPECT_EQ(entryText(archive, "wav\\tavik\\min\xB9\xB3 czas.wav"), "RIFF");
    EXPECT_EQ(entryText(archive, "pusty.txt"), "");
    // The result of FindEntry is used as an index unchecked below, so list only names that were
    // packed above.
    struct Type {
        const char* name;
        int type;
    } types[] = { { "zdj\xEA"
                    "cia\\\xBF\xF3\xB3w.jpg",
                      2 },
        { "lista.txt", 1 }, { "dane.bin", 255 }, { "wav\\tavik\\min\xB9\xB3 czas.wav", 3 } };
    for (const Type& t : types)
        EXPECT_EQ(archive.header[archive.FindEntry(t.name)].type, t.type) << t.name;
}

TEST_F(PackTest, WithoutTheOptionAUtf8TextIsAnErrorUnlessChecksAreOff)
{
    writeFile(src() / "lista.txt", "jeden\nzażółć\n");
    expectFailureWithoutArchive(pack({ src().string(), out() }),
        (src() / "lista.txt").string() + ":2: błąd: tekst zapisany w UTF-8: pakuj z opcją --text-utf8");
    ASSERT_EQ(pack({ "--no-check", src().string(), out() }).exitCode, 0);
    RESDATFILE archive(out());
    EXPECT_EQ(entryText(archive, "lista.txt"), "jeden\nzażółć\n");
}

TEST_F(PackTest, TheSameTreeAlwaysGivesTheSameArchiveWithTheDirectoryFirst)
{
    for (const char* name : { "b.txt", "a/x.txt", "C/d.bmp", "a/y.wav", "ą.txt" })
        writeFile(src() / name, name);
    ASSERT_EQ(pack({ "--no-check", src().string(), out() }).exitCode, 0);
    std::string first = readFile(out());
    ASSERT_EQ(pack({ "--no-check", src().string(), m_dir.file("again.dat") }).exitCode, 0) << "second run";
    EXPECT_EQ(readFile(m_dir.file("again.dat")), first);

    RESDATFILE archive(out());
    ASSERT_EQ(archive.header.size(), 5u);
    // The directory takes 4 bytes, plus 17 and the name's length for each entry. The five names
    // have 31 bytes (ą is one byte in Windows-1250), so 4 + 5 * 17 + 31 = 120 and no file data may
    // start before offset 120.
    int32_t directoryEnd = 4;
    for (const FILEENTRY& e : archive.header)
        directoryEnd += static_cast<int32_t>(e.name.size()) + 17;
    for (const FILEENTRY& e : archive.header)
        EXPECT_GE(e.offset, directoryEnd) << e.name;
}

TEST_F(PackTest, ANameTheArchiveCannotHoldIsAnErrorAndWritesNoArchive)
{
    // A backslash separates folders inside the archive, so one in a file name would read as a
    // folder. A lone \xB3 is a UTF-8 continuation byte with no lead byte.
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        { "fot/日本.jpg", "fot/日本.jpg: błąd: nazwa zawiera znaki spoza Windows-1250" },
        { "fot/a\\b.jpg", "fot/a\\b.jpg: błąd: nazwa zawiera ukośnik wsteczny" },
        { "fot/bad\xB3.jpg", "fot/bad\xB3.jpg: błąd: nazwa zawiera znaki spoza" }, // not UTF-8
    };
    for (const Case& c : cases) {
        // Starting over leaves one bad name per run, so each message comes from its own case.
        fs::remove_all(src());
        writeFile(src() / "ok.txt", "x");
        writeFile(src() / c.file, "x");
        SCOPED_TRACE(c.file);
        expectFailureWithoutArchive(pack({ src().string(), out() }), c.message);
    }
}

TEST_F(PackTest, AFailedRunLeavesAnEarlierArchiveAsItWas)
{
    writeFile(out(), "earlier archive");
    writeFile(src() / "lista.txt", "pi\xB3ka\n"); // Windows-1250, not UTF-8
    ProgramResult r = pack({ "--text-utf8", src().string(), out() });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("lista.txt:1: błąd: to nie jest tekst UTF-8"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(out()), "earlier archive");
}

TEST_F(PackTest, ATextWithACharacterWindows1250CannotHoldNamesItsLine)
{
    writeFile(src() / "lista.txt", "jeden\ndwa\ntrzy €\ncztery ☺\n");
    ProgramResult r = pack({ "--text-utf8", src().string(), out() });
    expectFailureWithoutArchive(r, "lista.txt:4: błąd: znak „☺” spoza Windows-1250");
    EXPECT_EQ(r.err.find("lista.txt:3:"), std::string::npos) << "the euro sign is in the code page\n" << r.err;
}

TEST_F(PackTest, NamesThatDifferOnlyInLetterCaseAreAnError)
{
    // The two files can exist side by side only on a case-sensitive file system. Lookup in the
    // archive ignores case, so either name would match both entries.
    writeFile(src() / "fot" / "Ala.jpg", "1");
    writeFile(src() / "fot" / "ALA.JPG", "2");
    expectFailureWithoutArchive(pack({ src().string(), out() }), "Ala.jpg: błąd: różni się od „");
}

// Counting from 10000 keeps every number at five digits, so each name has 231 + 5 + 4 = 240 bytes.
TEST_F(PackTest, ADirectoryLargerThanTheReadersWindowIsAnError)
{
    // 1100 entries of 240-byte names take 1100 * 257 + 4 = 282,704 bytes of directory.
    for (int i = 0; i < 1100; ++i)
        writeFile(src() / (std::string(231, 'n') + std::to_string(10000 + i) + ".txt"), "");
    ProgramResult r = pack({ src().string(), out() });
    expectFailureWithoutArchive(r, "spis 1100 plików zajmuje 282704 bajtów, więcej niż 262144");
}

TEST_F(PackTest, ATreeOverTheArchiveLimitIsRefusedBeforeAnyFileIsRead)
{
    writeFile(src() / "a.txt", "a");
    writeFile(src() / "wav" / "huge.wav", "");
    // Sparse: the size is listed, no byte of it is ever stored or read.
    fs::resize_file(src() / "wav" / "huge.wav", uintmax_t(1) << 31);
    ProgramResult r = pack({ "--no-check", src().string(), out() });
    // The total includes the directory: 4 + (5 + 17) + (12 + 17) = 55 bytes, then 1 byte of a.txt
    // and 2147483648 of huge.wav make 2147483704.
    expectFailureWithoutArchive(r, "błąd: archiwum miałoby 2147483704 bajtów, więcej niż 2147483647 (2 GiB)");
}

TEST_F(PackTest, ShowsProgressWhenAskedAndNotOnAPipeOtherwise)
{
    // File i holds i * 32 KiB, together 780 * 32 KiB = 24.375 MiB, which the last progress line
    // shows as 24.
    for (int i = 0; i < 40; ++i)
        writeFile(src() / ("f" + std::to_string(i) + ".txt"), std::string(size_t(i) << 15, 'x'));
    ProgramResult quiet = pack({ "--no-check", src().string(), out() });
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    ProgramResult shown = pack({ "--no-check", "--progress", src().string(), out() });
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.err.find("tavik-pack: pakowanie: 2 z 40 plików (0 MiB)\n"), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("tavik-pack: pakowanie: 40 z 40 plików (24 MiB)\n"), std::string::npos) << shown.err;
}

TEST_F(PackTest, FollowsLinksToFilesAndSkipsOtherSpecialFilesWithAWarning)
{
    writeFile(src() / "real.txt", "real");
    writeFile(m_dir.file("outside/folder.txt"), "outside");
    fs::create_symlink(src() / "real.txt", src() / "link.txt");
    fs::create_directory_symlink(m_dir.file("outside"), src() / "linked-folder");
    // Opening a pipe for reading normally blocks until something opens it for writing, so a packer
    // that tried to read this one would hang.
    ASSERT_EQ(::mkfifo((src() / "pipe").c_str(), 0600), 0);
    ProgramResult r = pack({ "--no-check", src().string(), out() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("pipe: ostrzeżenie: pominięty: to nie jest zwykły plik"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("linked-folder: ostrzeżenie: pominięty"), std::string::npos) << r.err;
    RESDATFILE archive(out());
    // A link to a file becomes an entry under the link's own name; the linked folder adds nothing.
    ASSERT_EQ(archive.header.size(), 2u);
    EXPECT_EQ(entryText(archive, "link.txt"), "real");
    EXPECT_EQ(entryText(archive, "real.txt"), "real");
}

TEST_F(PackTest, AnArchiveWrittenInsideTheTreeIsNotPackedIntoItself)
{
    writeFile(src() / "a.txt", "a");
    std::string inside = (src() / "material.dat").string();
    ASSERT_EQ(pack({ "--no-check", src().string(), inside }).exitCode, 0);
    // By now material.dat lies in the tree, so this run has to leave out its own output path.
    ASSERT_EQ(pack({ "--no-check", src().string(), inside }).exitCode, 0) << "second run over its own output";
    RESDATFILE archive(inside);
    ASSERT_EQ(archive.header.size(), 1u);
    EXPECT_EQ(archive.header[0].name, "a.txt");
}

TEST_F(PackTest, BadArgumentsAndAMissingFolder)
{
    EXPECT_EQ(pack({}).exitCode, 2);
    EXPECT_EQ(pack({ "--bogus", src().string(), out() }).exitCode, 2);
    EXPECT_EQ(pack({ "--check" }).exitCode, 2);
    EXPECT_EQ(pack({ "--new" }).exitCode, 2);
    // Nothing has created src() in this test, so the folder is missing.
    expectFailureWithoutArchive(pack({ src().string(), out() }), "src: błąd: to nie jest folder");
}
