// The material and audit subcommands of tavik-inspect, run as a material author runs them.
#include "tests/material/MaterialFixture.h"

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

// The status is -1 when no pipe could be opened or a signal ended the run.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the tool through the shell: standard output comes back over the pipe, standard error
// through a file that each run overwrites. args is pasted in unquoted, so paths in it must hold no
// spaces.
ToolRun inspect(const TempDir& dir, const std::string& args)
{
    const char* bin = std::getenv("TAVIK_BIN");
    std::string command = std::string(bin ? bin : ".") + "/tavik-inspect " + args + " 2>" + dir.file("stderr.txt");
    ToolRun r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buffer[4096];
    // Read to the end before pclose(), so the tool does not wait on a full pipe.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        r.out.append(buffer, n);
    int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after pclose(), when the file is complete.
    r.err = readAll(dir.file("stderr.txt"));
    return r;
}

} // namespace

TEST(Inspect, MaterialPrintsLevelsInRealOrderWithTheirSetsAndCounts)
{
    TempDir dir;
    std::string path = writeMaterialArchive(dir, cp("POZIOM\n1. pies szczeka\nPOZIOM\n"),
        cp("POZIOM\n1. Chłopiec <kopie> piłkę ? [obraz] kopie_pilke {kopie} #12\n"),
        cp("POZIOM\n1. pisać\\list\t(x) / p\n"));
    ToolRun r = inspect(dir, "material " + path);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // A level row holds the real level from 0, its place from 1 in the verbs-first order, the
    // kind, and its number from 1 within the kind. The verb level is loaded last, as 3, but takes
    // place 1. The second expression level has no sets, hence a level row alone. Tabs and
    // backslashes inside a field are printed escaped.
    EXPECT_EQ(r.out,
        "level\t0\t2\t0\t1\n"
        "set\t0\t0\tpies szczeka\tszczeka\tpies\t\t\tszczeka pies\tpies szczeka\t\t1\t\n"
        "level\t1\t3\t0\t2\n"
        "level\t2\t4\t1\t1\n"
        "set\t2\t0\tkopie\tkopie\tChłopiec\tpiłkę ?\tobraz\tkopie_pilke\tChłopiec kopie piłkę\tkopie\t12\t"
        "Chłopiec kopie piłkę ?\n"
        "level\t3\t1\t2\t1\n"
        "set\t3\t0\tpisać\\\\list\\t(x) \tpisać\\\\list\t\tx\t\tp\tpisać\\\\list\t\t1\t\n"
        "counts\t2\t1\t1\n");
}

TEST(Inspect, AuditPrintsTheMissingListExitsOneAndBothWriteTheModuleLog)
{
    // Sets APPDATA, which the tool inherits, so its log lands in this folder.
    LogCapture log;
    std::string path = writeMaterialArchive(
        log.dir(), "POZIOM\n1. a b\n", "", "POZIOM\n1. c\n", { "fot\\b_a.jpg", "wav\\Tavik\\a_b.wav" });
    ToolRun r = inspect(log.dir(), "audit " + path);
    EXPECT_EQ(r.status, 1) << r.err;
    // Only the verb lacks its photo and sound. Levels are numbered from 1 in real order here, so
    // the verb is level 2 although verbs come first in the map.
    EXPECT_EQ(r.out,
        "Poziom: 2\t1:\tfot\\\\c.jpg\nPoziom: 2\t1:\twav\\\\Tavik\\\\c.wav\n"
        "warning: Poziom 1: za mało zestawów na ekran 6 zdjęć (zestawów: 1)\n"
        "warning: Poziom 2: za mało zestawów na ekran 6 zdjęć (zestawów: 1)\n");
    std::vector<std::string> entries = log.entries();
    // Two loading entries for each of the three lists, then the missing files as one entry with
    // line breaks.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0], "Rozpoczęcie ładowania zasobów (Wyrażenia).");
    EXPECT_EQ(entries[6], "Lista brakujących zasobów:\nPoziom: 2\t1:\tfot\\c.jpg\nPoziom: 2\t1:\twav\\\\c.wav");

    // A second run through the material subcommand adds the six loading entries again.
    EXPECT_EQ(inspect(log.dir(), "material " + path).status, 0);
    EXPECT_EQ(log.entries().size(), 13u);

    std::string complete
        = writeMaterialArchive(log.dir(), "POZIOM\n1. a b\n", "", "", { "fot\\b_a.jpg", "wav\\Tavik\\a_b.wav" });
    ToolRun clean = inspect(log.dir(), "audit " + complete);
    EXPECT_EQ(clean.status, 0) << clean.err;
    // The colon matters: warnings read "Poziom 1:", rows of missing files "Poziom: 1". Warnings
    // alone leave the exit code at 0.
    EXPECT_EQ(clean.out.find("Poziom: "), std::string::npos) << "nothing missing, only warnings\n" << clean.out;
}

TEST(Inspect, LoadingFailureGoesToStderrWithExitCodeOne)
{
    TempDir dir;
    ArchiveWriter w;
    w.add("lxr_Tav_ik_Wyrazenia.txt", "POZIOM\n");
    std::string path = dir.file("partial.dat");
    ASSERT_TRUE(w.writeFile(path));
    for (const char* command : { "material ", "audit " }) {
        ToolRun r = inspect(dir, command + path);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.out, "") << command;
        EXPECT_EQ(r.err, "Wystąpił błąd przy ładowaniu zasobów.\n") << command;
    }
    ToolRun missingFile = inspect(dir, "material " + dir.file("none.dat"));
    EXPECT_EQ(missingFile.status, 1);
    EXPECT_EQ(missingFile.err.rfind("tavik-inspect: nie można otworzyć archiwum", 0), 0u) << missingFile.err;
    // A wrong number of arguments exits with 2, a failed load with 1.
    EXPECT_EQ(inspect(dir, "material").status, 2);
    EXPECT_EQ(inspect(dir, "audit a b").status, 2);
}

// A damaged list with one line of 50 MB: the line is cut before anything copies it, so the
// load and audit stay small in memory and write a short log.
TEST(Inspect, AListWithAHugeLineStaysSmallInMemoryAndLog)
{
    LogCapture log;
    std::string huge = "POZIOM\n1. " + std::string(50 << 20, 'a') + " (b) / c\n2. pisa\xE6\n";
    std::string path = writeMaterialArchive(log.dir(), "", "", huge);
    huge = std::string();
    ToolRun r = inspect(log.dir(), "audit " + path);
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.err; // 1: the material is too small for a screen
    // Covers children already waited for, as pclose() has done. ru_maxrss is in kB on Linux, so
    // the limit is 200 MB, less than four copies of the line.
    rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 200L * 1024) << "kB at the peak";
    uintmax_t logBytes = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(log.dir().path() + "/Kalmor"))
        logBytes += f.is_regular_file() ? f.file_size() : 0;
    // 5 MB is a tenth of the line, so the line cannot have been logged whole.
    EXPECT_LT(logBytes, 5u << 20);
}
