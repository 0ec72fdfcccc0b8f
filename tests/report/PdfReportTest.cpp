/*
 * Writes progress reports as PDF files and reads them back with the poppler command line tools:
 * pdftotext for the words, pdfinfo for the page count and pdftoppm for the colours of the chart.
 * The input is built from the fixture's records without a database. Each test writes into its own
 * temporary folder, and the tests are skipped where pdftotext cannot be run.
 */
#include "host/report/PdfReport.h"
#include "tests/common/RunCommand.h"
#include "tests/report/HistoryFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

class PdfReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running.
        if (runCommand({ "pdftotext", "-v" }).exitCode != 0)
            GTEST_SKIP() << "poppler-utils is not installed (scripts/setup.sh installs it)";
    }
    static ReportInput input(int p, int trainings)
    {
        ReportInput in;
        in.patient.name = HistoryFixture::name(p);
        in.patient.note = HistoryFixture::note(p);
        for (int i = 0; i < trainings; ++i) {
            // Past 60 trainings the fixture's figures repeat, but the start is set again from the
            // unwrapped i. Training 61 has the figures of training 1 and starts 91.5 days after
            // training 0, so no two trainings share a start.
            TrainingRecord r = HistoryFixture::record(p, i % HistoryFixture::trainingsEach);
            r.startedAt = isoFromDateTime(HistoryFixture::startOf(p, i));
            in.trainings.push_back(summarize(r));
        }
        // A fixed date, so that the report's date line can be compared as text.
        in.createdAt = encodeDate(2026, 12, 31);
        return in;
    }
    std::string write(const ReportInput& in, const std::string& name)
    {
        std::string path = dir.file(name);
        writeProgressReport(path, in);
        return path;
    }
    static int pages(const std::string& pdf)
    {
        CommandResult info = runCommand({ "pdfinfo", pdf });
        size_t at = info.out.find("Pages:");
        // Gives -1 when pdfinfo printed no page count, which no expected number matches. stoi
        // skips the blanks after the label.
        return at == std::string::npos ? -1 : std::stoi(info.out.substr(at + 6));
    }
    // -layout keeps a table row on one line of text, which the search for a training's row relies
    // on; the last "-" sends the text to standard output.
    static std::string textOf(const std::string& pdf) { return runCommand({ "pdftotext", "-layout", pdf, "-" }).out; }
    static size_t occurrences(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    TempDir dir;
};

TEST_F(PdfReportTest, TheReportNamesThePatientWithPolishLettersAndHisFigures)
{
    std::string pdf = write(input(1, 60), "zofia.pdf");
    std::string text = textOf(pdf);
    EXPECT_NE(text.find("Zofia Żółć-Gęślak"), std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find("Raport postępów"), std::string::npos);
    EXPECT_NE(text.find("Data raportu: 31.12.2026"), std::string::npos);
    // No period is set in the input, so the dates are those of the first and last training:
    // training 59 starts 88.5 days after 1 October 10:00, on 28 December at 22:00.
    EXPECT_NE(text.find("Okres: wszystkie treningi (01.10.2026 – 28.12.2026)"), std::string::npos)
        << text.substr(0, 900);
    EXPECT_NE(text.find("Łączny czas"), std::string::npos);
    // Training 0 of this patient: 1 October, 10:00, verbs, 4 photos, levels 1 to 1.
    std::istringstream lines(text);
    std::string line;
    // The empty loop stops with the first line that holds the start time still in line.
    while (std::getline(lines, line) && line.find("01.10.2026 10:00") == std::string::npos) { }
    EXPECT_NE(line.find("Czasowniki"), std::string::npos) << line;
    // Photos, levels and the 10 answers of training 0, in column order. The blanks round the arrow
    // are optional because text extraction may drop them.
    EXPECT_TRUE(std::regex_search(line, std::regex("\\b4 +1 ?→ ?1 +10\\b"))) << line;
}

TEST_F(PdfReportTest, ALongHistorySpreadsOverPagesWithEveryTrainingOnce)
{
    const int trainings = 400;
    std::string pdf = write(input(0, trainings), "long.pdf");
    ReportPagination pagination = reportPagination();
    // The first page has its own row count and the rest is divided by rowsPerPage, rounded up.
    // With 20 rows on the first page and 40 on the others, 400 trainings would give 1 + (380 + 39)
    // / 40 = 11 pages.
    int expected = 1 + (trainings - pagination.firstPageRows + pagination.rowsPerPage - 1) / pagination.rowsPerPage;
    // Guards the test itself: with only a few pages it would say little about page breaks.
    ASSERT_GT(expected, 5);
    EXPECT_EQ(pages(pdf), expected);
    std::string text = textOf(pdf);
    // Every seventh training is looked up. Its date with the time is unique, so a row lost or
    // repeated at a page break changes the count.
    for (int i = 0; i < trainings; i += 7)
        EXPECT_EQ(occurrences(text, polishDateTime(HistoryFixture::startOf(0, i))), 1u) << i;
    EXPECT_EQ(occurrences(text, "Odpowiedzi"), size_t(expected)); // the headings on every page
    EXPECT_NE(text.find("Strona " + std::to_string(expected) + " z " + std::to_string(expected)), std::string::npos);
}

TEST_F(PdfReportTest, TheFirstPageShowsTheChartInTheScoreBlue)
{
    std::string pdf = write(input(2, 60), "chart.pdf");
    std::string prefix = dir.file("page");
    // Draws page 1 only, at 50 dots per inch; pdftoppm adds the page number to the prefix.
    ASSERT_EQ(runCommand({ "pdftoppm", "-r", "50", "-f", "1", "-l", "1", pdf, prefix }).exitCode, 0);
    std::ifstream in(prefix + "-1.ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // Exactly one whitespace byte separates the PPM header from the pixels. Left unread, it would
    // shift the colours by one byte and break the size check below.
    in.get();
    ASSERT_EQ(magic, "P6");
    EXPECT_NEAR(double(height) / width, 297.0 / 210.0, 0.01); // A4
    std::string pixels((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(pixels.size(), size_t(width) * size_t(height) * 3);
    int blue = 0, orange = 0;
    for (size_t at = 0; at + 2 < pixels.size(); at += 3) {
        // Plain char may be signed, and then bytes above 127 would turn negative and fail the
        // comparisons.
        auto r = (unsigned char)pixels[at], g = (unsigned char)pixels[at + 1], b = (unsigned char)pixels[at + 2];
        // Each true condition adds 1. Ranges are used instead of exact colours because smoothed
        // edges blend with the background.
        blue += r < 40 && g > 90 && g < 140 && b > 150;
        orange += r > 200 && g > 130 && g < 180 && b < 60;
    }
    EXPECT_GT(blue, 100);
    EXPECT_GT(orange, 50);
}

TEST_F(PdfReportTest, AnEmptyPeriodGivesOnePageThatSaysSo)
{
    ReportInput in = input(0, 0);
    // Without trainings the period cannot be taken from their dates, so both ends are given here.
    in.from = encodeDate(2027, 1, 1);
    in.to = encodeDate(2027, 1, 31);
    std::string pdf = write(in, "empty.pdf");
    EXPECT_EQ(pages(pdf), 1);
    std::string text = textOf(pdf);
    EXPECT_NE(text.find("Za mało treningów"), std::string::npos);
    EXPECT_NE(text.find("Okres: 01.01.2027 – 31.01.2027"), std::string::npos);
    EXPECT_NE(text.find("Brak treningów w tym okresie."), std::string::npos);
}

} // namespace
