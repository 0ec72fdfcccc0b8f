/*
 * Runs the lexoria program as separate processes on one database file and compares what it prints,
 * its exit status and the files it leaves with the records read back through Store. The fixture
 * sets the environment before a run, since child processes inherit it, and gives each test a
 * scratch folder of its own. Runs within one test share the database path, so whatever a later run
 * knows of an earlier one has passed through files on disk.
 */
#include "host/store/Store.h"
#include "tests/common/TempDir.h"
#include "tests/tools/RunProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The "results:" lines of a run as NAME=VALUE; the settings text (Props) whole.
std::map<std::string, std::string> resultsOf(const std::string& out)
{
    std::map<std::string, std::string> fields;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // The settings text has equals signs of its own, so it is kept whole before the splitting
        // below can cut it up. 15 is the length of "results: Props=".
        if (line.rfind("results: Props=", 0) == 0) {
            fields["Props"] = line.substr(15);
            continue;
        }
        if (line.rfind("results: ", 0) != 0 || line.rfind("results: Script=", 0) == 0)
            continue;
        std::istringstream words(line.substr(9));
        for (std::string word; words >> word;) {
            // Splits at the first equals sign and drops words without one. A value with a space
            // therefore keeps its first word: of a start time printed as date and time only the
            // date remains.
            size_t equals = word.find('=');
            if (equals != std::string::npos)
                fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    return fields;
}

// lexoria --headless in separate processes on one database, with the module's log and the
// default data folder (where a record goes when the database's own folder cannot take it) in
// a scratch folder.
class LexoriaRunTest : public ::testing::Test {
protected:
    LexoriaRunTest()
    {
        setenv("APPDATA", m_dir.path().c_str(), 1);
        setenv("XDG_DATA_HOME", m_dir.path().c_str(), 1);
    }

    ProgramResult lexoria(std::vector<std::string> args)
    {
        // The common arguments go in front, so a test's own arguments follow them. A run without
        // --headless has to call runProgram directly.
        args.insert(args.begin(), { "--headless", "--db", database });
        return runProgram("lexoria", args);
    }

    // Opens the database anew after the runs and returns the newest training first. A patient the
    // store does not know gives an empty list, so a size check fails instead of the test crashing.
    std::vector<TrainingRecord> trainingsOf(const std::string& name)
    {
        std::unique_ptr<Store> store = Store::open(database);
        std::optional<Patient> patient = store->findPatient(name);
        return patient ? store->trainings(patient->id) : std::vector<TrainingRecord> {};
    }

    TempDir m_dir;
    // Has to be declared after m_dir, since members are initialised in the order of their
    // declaration and this one uses the folder.
    std::string database = m_dir.file("lexoria.db");
    // The Polish letters make each run carry non-ASCII text through the command line and on to the
    // database or the fallback file.
    const std::string name = "Zofia Żółć-Ąę";
};

TEST_F(LexoriaRunTest, SettingsAndEveryFieldOfTheRecordSurviveARestart)
{
    ProgramResult first
        = lexoria({ "--patient", name, "--set", "UDNoElements=6", "--set", "CkPodpis=0", "--answers", "6" });
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("stored: training 1\n"), std::string::npos) << first.out;
    const std::map<std::string, std::string> delivered = resultsOf(first.out);

    // No --set this time: the values expected below can come only from what the first run stored.
    ProgramResult second = lexoria({ "--patient", name, "--answers", "0" });
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_NE(second.out.find("TavikUDNoElements=6;"), std::string::npos) << "restored on the panel: " << second.out;
    EXPECT_NE(second.out.find("TavikCkPodpis=0;"), std::string::npos) << second.out;
    EXPECT_EQ(second.err.find("message:"), std::string::npos) << second.err;

    std::vector<TrainingRecord> history = trainingsOf(name);
    // The second run gave no answers and is stored all the same.
    ASSERT_EQ(history.size(), 2u);
    const TrainingRecord& r = history.back(); // the oldest
    // at() throws for a field that was not printed, so a missing result fails the test instead of
    // being read as 0.
    auto number = [&](const char* field) { return std::stod(delivered.at(field)); };
    // hostValue1 carries the patient's id and hostValue2 the number of the training for that
    // patient, counted from 1.
    EXPECT_EQ(r.hostValue1, history.back().patientId);
    EXPECT_EQ(r.hostValue2, 1);
    EXPECT_EQ(history.front().hostValue2, 2) << "the patient's second training";
    EXPECT_EQ(std::to_string(r.hostValue1), delivered.at("hostValue1"));
    EXPECT_EQ(r.LevelStart, number("LevelStart"));
    EXPECT_EQ(r.LevelStop, number("LevelStop"));
    EXPECT_EQ(r.Correct, number("Correct"));
    EXPECT_EQ(r.Incorrect, number("Incorrect"));
    EXPECT_EQ(r.Total, number("Total"));
    EXPECT_GT(r.Total, 0);
    EXPECT_EQ(r.TimeExp, number("TimeExp"));
    EXPECT_EQ(r.Pauses, number("Pauses"));
    EXPECT_EQ(r.RepetUsed, number("RepetUsed"));
    EXPECT_EQ(r.CorrectionUsed, number("CorrectionUsed"));
    // The printed score and reaction times are compared within a thousandth, because text may hold
    // fewer digits than the stored number.
    EXPECT_NEAR(r.score, number("score"), 1e-3);
    EXPECT_EQ(r.Percent, number("Percent"));
    EXPECT_EQ(r.UsrBreak, delivered.at("UsrBreak") == "1");
    EXPECT_NEAR(r.minReaction, number("minReaction"), 1e-3);
    EXPECT_NEAR(r.maxReaction, number("maxReaction"), 1e-3);
    EXPECT_NEAR(r.avgReaction, number("avgReaction"), 1e-3);
    EXPECT_EQ(r.Props, delivered.at("Props"));
    EXPECT_NE(r.Props.find("TavikUDNoElements=6;"), std::string::npos);
    // Times: the start to the second (the printed form has no more), the duration whole.
    const std::string& clock = delivered.at("startTime"); // "MM/DD/YY HH:MM:SS" printed as two words
    EXPECT_NE(r.startedAt.find("T"), std::string::npos);
    // Compares the two-digit years: characters 2 and 3 of "2026-12-31T..." and characters 6 and 7
    // of "12/31/26" are both "26".
    EXPECT_EQ(r.startedAt.substr(2, 2), clock.substr(6, 2)) << r.startedAt << " / " << clock;
    const std::string& work = delivered.at("workTime");
    // Turns HH:MM:SS into seconds: "00:01:05" gives 0 + 60 + 5 = 65. The second of tolerance below
    // covers the fraction that the printed form lacks.
    const int workSeconds
        = std::stoi(work.substr(0, 2)) * 3600 + std::stoi(work.substr(3, 2)) * 60 + std::stoi(work.substr(6, 2));
    EXPECT_NEAR(r.workSeconds, workSeconds, 1.0);
    EXPECT_EQ(r.producer.moduleCode, "lxr_Tavik");
}

TEST_F(LexoriaRunTest, AStoredSettingThePanelRefusesFallsBackWithAMessageNamingIt)
{
    {
        // The block closes the store before the program opens the same file. Of the four settings
        // 99 is the one the panel refuses; the others must still be applied.
        std::unique_ptr<Store> store = Store::open(database);
        int64_t id = store->addPatient("Jan");
        store->saveSettings(id,
            { { "TavikCkZestawy", "1" }, { "TavikRBZdania", "1" }, { "TavikUDPoziomMaterial", "99" },
                { "TavikUDNoElements", "6" } });
    }
    ProgramResult r = lexoria({ "--patient", "Jan", "--answers", "0" });
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("message: Nie wszystkie zapisane ustawienia"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("„Poziom trudności”"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Liczba elementów"), std::string::npos) << "only the refused one is named: " << r.err;
    EXPECT_NE(r.out.find("TavikRBZdania=1;"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TavikUDNoElements=6;"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("TavikUDPoziomMaterial=99;"), std::string::npos) << r.out;
}

TEST_F(LexoriaRunTest, ALockedDatabaseSendsTheRecordToTheFallbackFileImportedOnceAtTheNextStart)
{
    // Creates the database and the patient first, so that the lock below falls on a complete file
    // and the next run fails at writing.
    ASSERT_EQ(lexoria({ "--patient", name, "--answers", "1" }).exitCode, 0);
    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &lock), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first change. Other
    // connections can still read but cannot write until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ProgramResult locked = lexoria({ "--patient", name, "--answers", "2" });
    // Released before the checks, so a failed assertion does not leave the lock held, and the next
    // run can write again.
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);
    ASSERT_EQ(locked.exitCode, 0) << locked.out << locked.err;
    const std::string fallbackFile = database + ".fallback.jsonl";
    EXPECT_TRUE(std::filesystem::exists(fallbackFile));
    EXPECT_NE(locked.err.find("message: "), std::string::npos);
    EXPECT_NE(locked.err.find(fallbackFile), std::string::npos)
        << "the message says where the record went: " << locked.err;
    EXPECT_NE(locked.out.find("stored: not in the database"), std::string::npos) << locked.out;

    // This start finds the database free, imports the waiting record and removes the file.
    ProgramResult next = lexoria({ "--patient", name, "--answers", "0" });
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_FALSE(std::filesystem::exists(fallbackFile));
    // One more start shows that the record is not imported again: 1 stored, 1 imported and 2 runs
    // without answers make 4.
    ASSERT_EQ(lexoria({ "--patient", name, "--answers", "0" }).exitCode, 0);
    std::vector<TrainingRecord> history = trainingsOf(name);
    EXPECT_EQ(history.size(), 4u) << "the first, the imported one and two more, none twice";
}

TEST_F(LexoriaRunTest, AFileThatIsNoDatabaseStillRunsTheTrainingAndSaysWhereTheRecordWent)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program starts.
    std::ofstream(database) << "no database here\n";
    ProgramResult r = lexoria({ "--patient", name, "--set", "UDNoElements=6", "--answers", "1" });
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("TavikUDNoElements=6;"), std::string::npos) << "the --set values hold: " << r.out;
    EXPECT_NE(r.err.find("nie jest bazą danych"), std::string::npos) << r.err;
    std::ifstream saved(database + ".fallback.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(saved, line)) << r.err;
    // The search is for the raw UTF-8 bytes, so the name must be written with its letters as they
    // are and not as JSON escapes.
    EXPECT_NE(line.find(name), std::string::npos) << "the record carries the patient's name: " << line;
}

TEST_F(LexoriaRunTest, ARejectedArgumentNamesItselfWithStatus2)
{
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // In turn: a value that is no number, a size that is refused, a setting without "=value", a
    // setting that does not exist and an unknown option. The message must name the culprit.
    const Case cases[] = {
        { { "--answers", "many" }, "--answers" },
        { { "--size", "10x10" }, "--size" },
        { { "--set", "CkPodpis" }, "--set" },
        { { "--patient", "Jan", "--set", "CkNieMa=1" }, "--set: nie ma ustawienia „CkNieMa”" },
        { { "--bogus" }, "bogus" },
    };
    for (const Case& c : cases) {
        ProgramResult r = lexoria(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.named << ": " << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
    ProgramResult help = runProgram("lexoria", { "--help" });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--patient NAZWISKO"), std::string::npos) << help.out;
    // Started without the helper, which would add --headless and make the argument valid.
    EXPECT_EQ(runProgram("lexoria", { "--patient", "Jan" }).exitCode, 2) << "--patient is for headless runs";
}

} // namespace
