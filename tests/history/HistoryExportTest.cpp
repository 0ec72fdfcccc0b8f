#include "host/HistoryExport.h"
#include "host/report/CsvExport.h"
#include "support/Cp1250.h"
#include "tests/common/TempDir.h"
#include "tests/report/HistoryFixture.h"
#include "tests/widgets/HeadlessFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The exports of the patient's page with the home folder in a temporary folder (no documents
// folder configured there, so the files go to the home folder) and the dialogs answered by
// script: Enter takes the path as suggested.
class HistoryExportTest : public HeadlessFixture {
protected:
    HistoryExportTest()
    {
        m_savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        patient.name = HistoryFixture::name(1);
        patient.note = HistoryFixture::note(1);
        for (int i = 0; i < 8; ++i) {
            records.push_back(HistoryFixture::record(1, i));
            records.back().id = i + 1;
        }
        headless.messageBoxResponder = [this](const MessageBoxRequest& box) {
            asked.push_back(box.text);
            return box.buttons & mbYes ? overwrite : mrOk;
        };
        pressWhenIdle([] { return vk::Return; });
    }
    // Each time the dialog waits for the therapist, the key that next() gives is pressed.
    void pressWhenIdle(std::function<uint16_t()> next)
    {
        headless.onIdle = [this, next] {
            uint16_t key = next();
            headless.after(0.1, [key] { Input::pressKey(key); });
        };
    }
    ~HistoryExportTest() override
    {
        ::setenv("HOME", m_savedHome.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    std::string expectedCsv() const
    {
        return home.file(std::string(HistoryFixture::name(1)) + " – historia 2026-12-31.csv");
    }
    bool askedAbout(const std::string& part) const
    {
        for (const std::string& text : asked)
            if (text.find(cp1250::fromUtf8(part)) != std::string::npos)
                return true;
        return false;
    }

    TempDir home;
    Patient patient;
    std::vector<TrainingRecord> records;
    std::vector<std::string> asked;
    TModalResult overwrite = mrNo;
    const double today = encodeDate(2026, 12, 31) + 0.5;

private:
    std::string m_savedHome;
};

TEST_F(HistoryExportTest, TheFirstExportWritesTheSecondAsksBeforeReplacing)
{
    ASSERT_TRUE(historyexport::exportCsv(nullptr, patient, records, today));
    EXPECT_EQ(contentsOf(expectedCsv()), trainingsCsv(patient, records));
    EXPECT_TRUE(askedAbout("Zapisano historię (8 treningów)"));

    // Asked again for the same file: "no" keeps the old one and the dialog open; Esc then
    // gives up without writing.
    std::vector<TrainingRecord> fewer(records.begin(), records.begin() + 3);
    asked.clear();
    int presses = 0;
    pressWhenIdle([&] { return presses++ == 0 ? vk::Return : vk::Escape; });
    EXPECT_FALSE(historyexport::exportCsv(nullptr, patient, fewer, today));
    EXPECT_TRUE(askedAbout("już istnieje. Zastąpić go nowym?"));
    EXPECT_TRUE(askedAbout("Plik nie został zastąpiony"));
    EXPECT_EQ(contentsOf(expectedCsv()), trainingsCsv(patient, records));

    overwrite = mrYes;
    pressWhenIdle([] { return vk::Return; });
    EXPECT_TRUE(historyexport::exportCsv(nullptr, patient, fewer, today));
    EXPECT_EQ(contentsOf(expectedCsv()), trainingsCsv(patient, fewer));
}

TEST_F(HistoryExportTest, TheReportGoesBesideItWithThePeriodOfTheFilter)
{
    std::vector<TrainingSummary> shown;
    for (const TrainingRecord& r : records)
        shown.push_back(summarize(r));
    HistoryFilter last30 = HistoryFilter::forPeriod(HistoryPeriod::last30Days, today);
    ASSERT_TRUE(historyexport::exportReport(nullptr, patient, shown, last30, today));
    std::string pdf = home.file(std::string(HistoryFixture::name(1)) + " – raport 2026-12-31.pdf");
    EXPECT_EQ(contentsOf(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(askedAbout("Zapisano raport (8 treningów)"));
}

} // namespace
