/*
 * Runs report and export requests twice over: by calling runReportRequest directly, and by
 * starting the lexoria program with command line arguments. Both ways are checked for exit status,
 * message and the file written. The patients come from one small database shared by the suite,
 * while output goes to a folder of each test's own. A separate test covers the default export
 * folder and the suggested file names.
 */
#include "host/report/ReportCommand.h"
#include "host/report/ExportLocation.h"
#include "tests/common/RunCommand.h"
#include "tests/report/HistoryFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class ReportCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new TempDir;
        // Twelve trainings per patient instead of 60, which is where the counts expected in the
        // messages come from.
        HistoryFixture::fill(folder->file("caseload.db"), 12);
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }
    // Leaves from and to unset, which means no limit on the period; a test that needs one sets it
    // afterwards.
    static ReportRequest request(ReportRequest::Kind kind, const std::string& patient, const std::string& out)
    {
        ReportRequest r;
        r.kind = kind;
        r.database = folder->file("caseload.db");
        r.patient = patient;
        r.out = out;
        return r;
    }
    static inline TempDir* folder = nullptr;
    TempDir dir;
};

TEST_F(ReportCommandTest, WritesTheFileOrSaysWhatIsWrong)
{
    struct Case {
        const char* patient;
        const char* from;
        const char* to;
        int status;
        const char* inMessage;
    };
    // Status 0 means written, 1 that the patient was not found, 2 that the request itself is
    // wrong. In the second case the two dates use different notations on purpose, and the next
    // training, on 10 October at 10:00, falls just outside.
    const Case cases[] = {
        { "Zofia Żółć-Gęślak", "", "", 0, "12 treningów" },
        { "Zofia Żółć-Gęślak", "05.10.2026", "2026-10-09", 0, "3 treningów" }, // 5, 7 and 8 October
        { "Nikt", "", "", 1, "Nie ma pacjenta „Nikt”" },
        { "Zofia Żółć-Gęślak", "32.10.2026", "", 2, "„32.10.2026” nie jest datą" },
        { "Zofia Żółć-Gęślak", "10.10.2026", "01.10.2026", 2, "kończy się przed" },
    };
    for (const Case& c : cases) {
        ReportRequest r = request(ReportRequest::Kind::pdf, c.patient, dir.file("report.pdf"));
        r.from = c.from;
        r.to = c.to;
        // The cases share one output path, so a file left by the case before would hide a failure
        // or look like a wrong success.
        std::filesystem::remove(r.out);
        ReportOutcome outcome = runReportRequest(r, encodeDate(2026, 12, 31));
        EXPECT_EQ(outcome.exitStatus, c.status) << outcome.message;
        EXPECT_NE(outcome.message.find(c.inMessage), std::string::npos) << outcome.message;
        // A refused request must leave no file.
        EXPECT_EQ(std::filesystem::exists(r.out), c.status == 0) << c.patient << c.from;
    }
    ReportRequest csv = request(ReportRequest::Kind::csv, "Anna Kowalska", dir.file("anna.csv"));
    ReportOutcome written = runReportRequest(csv, encodeDate(2026, 12, 31));
    EXPECT_EQ(written.exitStatus, 0) << written.message;
    std::ifstream in(csv.out);
    int lines = 0;
    // Counting physical lines works for this patient because her note is empty; a note with a line
    // break, such as Zofia's, would add lines.
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, 13); // the header and 12 trainings

    ReportRequest noDatabase = request(ReportRequest::Kind::csv, "Anna Kowalska", dir.file("x.csv"));
    // The folder of this database does not exist either, so it cannot be opened.
    noDatabase.database = dir.file("missing/caseload.db");
    EXPECT_EQ(runReportRequest(noDatabase, 0).exitStatus, 1);
}

TEST(ExportLocation, DocumentsFolderElseHomeAndASafeName)
{
    TempDir home;
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    // Both variables point into the temporary home, so the folder settings of whoever runs the
    // tests cannot affect the result.
    EXPECT_EQ(defaultExportFolder(), home.path()); // no documents folder configured
    std::filesystem::create_directories(home.file("config"));
    std::filesystem::create_directories(home.file("Dokumenty"));
    std::ofstream(home.file("config/user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
    // Checked only where the xdg-user-dir tool can be run; it inherits the changed environment and
    // reads the file written above.
    if (runCommand({ "xdg-user-dir", "DOCUMENTS" }).exitCode == 0) {
        EXPECT_EQ(defaultExportFolder(), home.file("Dokumenty"));
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    // A variable that was unset has to be removed again, as an empty value is not the same as
    // none.
    if (savedConfig.empty())
        ::unsetenv("XDG_CONFIG_HOME");
    else
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);

    // A slash would split the name into folders, so it and the line break each become an
    // underscore.
    EXPECT_EQ(suggestedExportName("Jan/Janek\nW.", "historia", encodeDate(2026, 12, 31), "csv"),
        "Jan_Janek_W. – historia 2026-12-31.csv");
    // A leading dot would hide the file, so it is replaced too.
    EXPECT_EQ(
        suggestedExportName(".ukryty", "raport", encodeDate(2027, 1, 2), "pdf"), "_ukryty – raport 2027-01-02.pdf");
}

} // namespace

namespace {

TEST_F(ReportCommandTest, TheProgramWritesReportsFromItsCommandLine)
{
    const char* bin = std::getenv("TAVIK_BIN");
    // TAVIK_BIN, when set and not empty, takes the place of the folder compiled into the test.
    std::string lexoria = std::string(bin && *bin ? bin : TAVIK_BIN_FOLDER) + "/lexoria";
    std::string db = folder->file("caseload.db"), pdf = dir.file("z.pdf"), csv = dir.file("a.csv");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* inError;
    };
    // The first four cases are wrong combinations of options: a report without --out, --out with
    // nothing to write, a period for a CSV export, and both kinds at once. An empty inError is
    // found in any text, so the successful cases check the status alone.
    const Case cases[] = {
        { { "--report", "Zofia Żółć-Gęślak", "--db", db }, 2, "--report: wymaga --out PLIK" },
        { { "--out", pdf, "--db", db }, 2, "--out" },
        { { "--export-csv", "Anna Kowalska", "--from", "01.10.2026", "--out", csv, "--db", db }, 2, "--from" },
        { { "--report", "Anna Kowalska", "--export-csv", "Anna Kowalska", "--out", csv, "--db", db }, 2,
            "--report i --export-csv wykluczają się" },
        { { "--report", "Nikt", "--out", pdf, "--db", db }, 1, "Nie ma pacjenta" },
        { { "--report", "Zofia Żółć-Gęślak", "--from", "2026-10-05", "--to", "09.10.2026", "--out", pdf, "--db", db },
            0, "" },
        { { "--export-csv", "Anna Kowalska", "--out", csv, "--db", db }, 0, "" },
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = { lexoria };
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        CommandResult r = runCommand(argv);
        EXPECT_EQ(r.exitCode, c.status) << c.args[0] << ": " << r.err;
        EXPECT_NE(r.err.find(c.inError), std::string::npos) << r.err;
    }
    // Reads the PDF left by the one successful --report case, so it has to follow the loop.
    // Without pdftotext the text is not checked.
    CommandResult text = runCommand({ "pdftotext", pdf, "-" });
    if (text.exitCode == 0) {
        EXPECT_NE(text.out.find("Okres: 05.10.2026 – 09.10.2026"), std::string::npos) << text.out.substr(0, 400);
        EXPECT_NE(text.out.find("Zofia Żółć-Gęślak"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::exists(csv));
}

} // namespace
