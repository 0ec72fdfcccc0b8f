// The checks of tavik-pack over a material's folder, one mistake at a time, as an author meets
// them: the exact finding, the exit status of --check, and whether packing still writes.
#include "resources/Resdatfile.h"
#include "tests/common/TempDir.h"
#include "tests/tools/RunProgram.h"
#include "tools/pack/Skeleton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the parent folders as needed and replaces an existing file.
void writeFile(const fs::path& path, const std::string& contents)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Changes the first occurrence only.
void replaceIn(const fs::path& path, const std::string& from, const std::string& to)
{
    std::string text = readFile(path);
    size_t at = text.find(from);
    // Guards against a case that changes nothing because the skeleton's text differs. A failed
    // ASSERT leaves only this function, so the calling test runs on.
    ASSERT_NE(at, std::string::npos) << from;
    writeFile(path, text.replace(at, from.size(), to));
}

const char* const kVerbs = "lxr_Tav_ik_Czasowniki.txt";
const char* const kExpressions = "lxr_Tav_ik_Wyrazenia.txt";
const char* const kSentences = "lxr_Tav_ik_Zdania.txt";

// The skeleton is made once; each case starts from a copy of it.
const fs::path& pristineSkeleton()
{
    // Declared before the path and kept until the program ends, so the folder outlives all tests
    // that copy from it.
    static TempDir dir;
    static fs::path path = [] {
        fs::path folder = fs::path(dir.path()) / "skeleton";
        std::string error;
        // EXPECT is needed here: ASSERT returns without a value, which a lambda returning a path
        // does not allow.
        EXPECT_TRUE(skeleton::create(folder, error)) << error;
        return folder;
    }();
    return path;
}

class MaterialCheckTest : public ::testing::Test {
protected:
    // The copy creates the material folder. It does not overwrite, so a second call needs the old
    // folder removed first, as the loop over the mistakes does.
    void SetUp() override { fs::copy(pristineSkeleton(), src(), fs::copy_options::recursive); }

    fs::path src() const { return fs::path(m_dir.path()) / "material"; }
    // The path of a file in the form in which the findings begin.
    std::string at(const std::string& file) const { return (src() / file).string(); }
    std::string out() const { return m_dir.file("out.dat"); }

    TempDir m_dir;
};

} // namespace

TEST_F(MaterialCheckTest, TheSkeletonPacksAuditsCleanAndTrainsSixPhotoScreens)
{
    ProgramResult check = runProgram("tavik-pack", { "--check", "--text-utf8", src().string() });
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.err, "");
    // The summary with the counts goes to standard output, while findings go to the error stream,
    // which is empty for a clean material.
    EXPECT_EQ(check.out, src().string() + ": błędów: 0, ostrzeżeń: 0\n");

    ProgramResult packed = runProgram("tavik-pack", { "--text-utf8", src().string(), out() });
    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    // The archive holds names in Windows-1250, so the name is spelled in those bytes: B3 is ł and
    // 9C is ś.
    EXPECT_GE(RESDATFILE(out()).FindEntry("std\\_g\xB3o\x9Cnik.bmp"), 0) << "the control bar's speaker";
    ProgramResult audit = runProgram("tavik-inspect", { "audit", out() });
    EXPECT_EQ(audit.exitCode, 0) << audit.out;
    EXPECT_EQ(audit.out, "");

    // A training of each kind on six photos: every screen of it is filled from one level.
    for (const char* kind : { "RBWyrazenia", "RBZdania", "RBCzasownik" }) {
        ProgramResult screens = runProgram("tavik-inspect",
            { "screens", out(), "--seed", "7", "--screens", "4", "--set", "CkZestawy=1", "--set",
                std::string(kind) + "=1", "--set", "UDNoElements=6" });
        ASSERT_EQ(screens.exitCode, 0) << kind << screens.err;
        // Without a first record the loop below would pass with nothing checked.
        EXPECT_NE(screens.out.find("screen\t"), std::string::npos) << kind << screens.out;
        // Later searches include the line break, so only a record at the start of a line counts.
        // From then on the position is that of the break itself, and the search for the record's
        // end starts one further.
        for (size_t line = screens.out.find("screen\t"); line != std::string::npos;
             line = screens.out.find("\nscreen\t", line + 1)) {
            std::string record = screens.out.substr(line, screens.out.find('\n', line + 1) - line);
            // The tabs on both sides demand a whole field equal to 6, so 16 or 60 would not do.
            EXPECT_NE(record.find("\t6\t"), std::string::npos) << kind << record;
        }
    }

    // The folder exists and has files in it, so making a new skeleton there must be refused rather
    // than overwrite an author's material.
    ProgramResult again = runProgram("tavik-pack", { "--new", src().string() });
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("już istnieje i nie jest pustym folderem"), std::string::npos) << again.err;
}

TEST_F(MaterialCheckTest, EachMistakeGivesItsFindingAndErrorsStopPacking)
{
    // One mistake with its expected outcome. The exit code holds for checking and for packing: 1
    // when the finding is an error, 0 when it is only a warning. An empty finding marks the photo
    // that does not decode, whose message is matched only in part.
    struct Case {
        const char* mistake;
        std::function<void()> make;
        std::vector<std::string> args; // besides the folder
        std::string finding;           // a whole line of the report
        int exitCode;
    };
    const std::vector<std::string> utf8 = { "--text-utf8" };
    std::vector<Case> cases = {
        { "a level header in other letters", [&] { replaceIn(src() / kVerbs, "POZIOM 1", "Poziom 1"); }, utf8,
            at(kVerbs)
                + ":1: błąd: „Poziom 1” nie zaczyna poziomu: nagłówek to słowo POZIOM wielkimi literami, "
                  "spacja i numer, np. „POZIOM 1”",
            1 },
        { "a list with no level", [&] { replaceIn(src() / kVerbs, "POZIOM 1\n", ""); }, utf8,
            at(kVerbs)
                + ": błąd: nie znaleziono żadnego poziomu: każdy poziom zaczyna wiersz „POZIOM 1”, „POZIOM "
                  "2”… (wielkimi literami); moduł nie wczyta z tej listy nic",
            1 },
        { "a missing list", [&] { fs::remove(src() / kSentences); }, utf8,
            at(kSentences) + ": błąd: brak listy (zdania); bez niej moduł nie wczyta żadnego materiału", 1 },
        { "UTF-8 packed as Windows-1250", [] {}, {},
            at(kVerbs)
                + ":2: błąd: tekst zapisany w UTF-8: pakuj z opcją --text-utf8, inaczej polskie litery na "
                  "ekranie będą zniekształcone",
            1 },
        { "a character outside Windows-1250", [&] { replaceIn(src() / kVerbs, "8. śpiewać", "8. śpiewać ♪"); }, utf8,
            at(kVerbs) + ":9: błąd: znak „♪” spoza Windows-1250", 1 },
        { "a missing photo", [&] { fs::remove(src() / "fot" / "pić.jpg"); }, utf8,
            at(kVerbs) + ":5: błąd: brak zdjęcia „fot/pić.jpg”", 1 },
        { "a missing recording", [&] { fs::remove(src() / "wav" / "Tavik" / "pies_szczeka.wav"); }, utf8,
            at(kExpressions) + ":2: błąd: brak nagrania „wav/Tavik/pies_szczeka.wav”", 1 },
        { "a missing prompt", [&] { fs::remove(src() / "Proszę pokazać właściwe zdjęcie.wav"); }, utf8,
            at("Proszę pokazać właściwe zdjęcie.wav")
                + ": błąd: brak pliku „Proszę pokazać właściwe zdjęcie.wav” (polecenie odtwarzane przed każdym "
                  "ekranem)",
            1 },
        { "a photo that does not decode", [&] { writeFile(src() / "fot" / "spać.jpg", "\xFF\xD8 not a picture"); },
            utf8, "", 1 },
        { "a recording the module cannot play", [&] { writeFile(src() / "wav" / "Tavik" / "spać.wav", "RIFF"); }, utf8,
            at("wav/Tavik/spać.wav")
                + ": błąd: moduł nie odtworzy tego nagrania: potrzebny plik WAVE z dźwiękiem "
                  "PCM (8, 16, 24 lub 32 bity)",
            1 },
        { "a byte order mark", [&] { writeFile(src() / kSentences, "\xEF\xBB\xBF" + readFile(src() / kSentences)); },
            utf8, at(kSentences) + ":1: ostrzeżenie: znacznik BOM na początku pliku usunięto", 0 },
        { "a repeated item number", [&] { replaceIn(src() / kVerbs, "3. jeść", "2. jeść"); }, utf8,
            at(kVerbs) + ":4: ostrzeżenie: numer 2 powtarza się (pierwszy raz w wierszu 3)", 0 },
        { "a number left out", [&] { replaceIn(src() / kVerbs, "3. jeść", "33. jeść"); }, utf8,
            at(kVerbs) + ":1: ostrzeżenie: poziom 1: brak pozycji o numerach 3, 13, 14, 15, 16, 17, 18, 19, 20, 21, …",
            0 },
        { "too few items for six photos",
            [&] { writeFile(src() / kExpressions, "POZIOM 1\n1. pies szczeka\n2. kot śpi\n3. ptak śpiewa\n"); }, utf8,
            at(kExpressions) + ":1: ostrzeżenie: poziom 1 ma pozycji: 3; ekran z 6 zdjęciami potrzebuje co najmniej 6",
            0 },
        { "a group of six items short", [&] { replaceIn(src() / kVerbs, "12. szyć\n", ""); }, utf8,
            at(kVerbs)
                + ":1: ostrzeżenie: poziom 1: ostatnia grupa ma pozycji: 5; ekran z 6 zdjęciami bierze je z "
                  "jednej grupy 6 kolejnych pozycji, więc poziom powinien mieć 6, 12, 18… pozycji",
            0 },
        { "too few designators",
            [&] {
                // Three designators become #1, which brings the number of different ones down to
                // 5, one short of a screen with six photos.
                for (const char* designator : { "#2", "#3", "#4" })
                    replaceIn(src() / kSentences, designator, "#1");
            },
            utf8,
            at(kSentences)
                + ":1: ostrzeżenie: poziom 1: różnych oznaczeń „#” jest 5; ekran z 6 zdjęciami potrzebuje "
                  "6 zdań o różnych oznaczeniach",
            0 },
        { "a file nothing refers to", [&] { fs::copy_file(src() / "fot" / "pić.jpg", src() / "fot" / "stary.jpg"); },
            utf8, at("fot/stary.jpg") + ": ostrzeżenie: plik nie jest używany przez żaden materiał", 0 },
    };
    for (const Case& c : cases) {
        // Names the mistake in each failure message of this round, also in those from replaceIn.
        SCOPED_TRACE(c.mistake);
        // Start again from the unchanged skeleton, otherwise files removed or added by the last
        // case would give findings in this one.
        fs::remove_all(src());
        SetUp();
        c.make();
        std::vector<std::string> args = c.args;
        // The order becomes --check, the case's options, the folder. Without --text-utf8, the
        // skeleton's own text is the mistake.
        args.insert(args.begin(), "--check");
        args.push_back(src().string());
        ProgramResult check = runProgram("tavik-pack", args);
        EXPECT_EQ(check.exitCode, c.exitCode) << check.err;
        // Line breaks are put around both texts so that the finding must fill a whole line, the
        // first line of the report included.
        if (!c.finding.empty())
            EXPECT_NE(("\n" + check.err).find("\n" + c.finding + "\n"), std::string::npos) << check.err;
        else
            EXPECT_NE(check.err.find("spać.jpg: błąd: zdjęcie nie daje się odczytać jako JPEG ("), std::string::npos)
                << check.err;

        // Dropping --check and adding the output path turns the same arguments into a packing run.
        args.erase(args.begin());
        args.push_back(out());
        // An archive left by an earlier case would otherwise pass for this one's. Removing a file
        // that does not exist is no error.
        fs::remove(out());
        ProgramResult packed = runProgram("tavik-pack", args);
        EXPECT_EQ(packed.exitCode, c.exitCode) << packed.err;
        // Packing must report exactly what the check reported, plus one closing line when an error
        // stops it.
        EXPECT_EQ(packed.err, check.err + (c.exitCode ? "tavik-pack: archiwum nie zostało zapisane\n" : ""));
        // Warnings still let the archive be written; after an error no file may appear.
        EXPECT_EQ(fs::exists(out()), c.exitCode == 0);
    }
}
