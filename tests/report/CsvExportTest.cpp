/*
 * Exports trainings from a store to CSV and has an outside Python script compare each file with
 * the database it came from. One fixture database is filled for the suite; the tests open it
 * afresh and only read from it, so their order does not matter. Exact bytes, file permissions and
 * failed writes are checked here directly, since the script reports only an exit code and a row
 * count.
 */
#include "host/report/CsvExport.h"
#include "host/report/AtomicFile.h"
#include "tests/common/RunCommand.h"
#include "tests/report/HistoryFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One caseload for the whole suite (filling it is the slow part); each test writes its own
// files in a folder of its own.
class CsvExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A raw pointer, because the folder must outlive the single test objects: it is made
        // before the first test and deleted after the last.
        database = new TempDir;
        ids = HistoryFixture::fill(database->file("caseload.db"));
    }
    static void TearDownTestSuite()
    {
        delete database;
        database = nullptr;
    }
    void SetUp() override { store = Store::open(database->file("caseload.db")); }
    CommandResult check(const std::string& csv, int64_t patientId)
    {
        return runCommand(
            { "python3", CHECK_CSV_SCRIPT, csv, database->file("caseload.db"), std::to_string(patientId) });
    }
    static inline TempDir* database = nullptr;
    static inline std::vector<int64_t> ids;
    TempDir dir;
    std::unique_ptr<Store> store;
};

TEST_F(CsvExportTest, EveryFieldReadsBackAsStoredForEachPatient)
{
    for (int p = 0; p < HistoryFixture::patients; ++p) {
        std::string path = dir.file("patient" + std::to_string(p) + ".csv");
        writeTrainingsCsv(path, store->patient(ids[size_t(p)]), store->trainings(ids[size_t(p)]));
        CommandResult r = check(path, ids[size_t(p)]);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out, "rows: 60\n");
        struct stat st { };
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mask drops the file type bits. 0600 means that only the owner can read a patient's
        // exported data.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST_F(CsvExportTest, QuotesCommasAndNewlinesInTextsStayInTheirField)
{
    // The name has a comma and quotes, the note a comma, quotes and a line break.
    Patient jan = store->patient(ids[2]);
    Patient zofia = store->patient(ids[1]);
    std::string csv = trainingsCsv(zofia, store->lastTrainings(ids[1], 1));
    // Inside a quoted field a quote is doubled while a comma and a line break stay as they are, so
    // this record covers two physical lines.
    EXPECT_NE(csv.find("\"Zofia Żółć-Gęślak\",\"Afazja, \"\"ruchowa\"\"\npo udarze\""), std::string::npos);
    // The header starts at byte 0, with no byte order mark before it.
    EXPECT_EQ(csv.substr(0, 16), "patient,patient_");
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    std::string path = dir.file("jan.csv");
    writeTrainingsCsv(path, jan, store->trainings(ids[2]));
    CommandResult r = check(path, ids[2]);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    CommandResult none = check(dir.file("none.csv"), ids[0]);
    EXPECT_NE(none.exitCode, 0); // the checker itself fails on a missing export
}

TEST_F(CsvExportTest, AFileIsReplacedWholeOrNotAtAll)
{
    std::string path = dir.file("export.csv");
    writeFileAtomically(path, "old contents");
    Patient anna = store->patient(ids[0]);
    writeTrainingsCsv(path, anna, store->trainings(ids[0]));
    EXPECT_EQ(check(path, ids[0]).exitCode, 0);

    std::string locked = dir.file("locked");
    // Mode 0500 lets the owner enter and list the folder but create nothing in it.
    ASSERT_EQ(::mkdir(locked.c_str(), 0500), 0);
    if (::geteuid() != 0) { // root writes anywhere
        EXPECT_THROW(writeTrainingsCsv(locked + "/export.csv", anna, {}), ReportError);
        // A failed export must not leave a temporary file behind either.
        EXPECT_TRUE(std::filesystem::is_empty(locked));
    }
    try {
        writeTrainingsCsv(dir.file("missing/export.csv"), anna, {});
        // Reached only when the export did not throw.
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const ReportError& e) {
        EXPECT_NE(std::string(e.what()).find("folder nie istnieje"), std::string::npos) << e.what();
    }
    // The export reports a missing folder and does not create it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

} // namespace
