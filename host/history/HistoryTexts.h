/*
 * Supplies fixed labels as constants, and the messages about saving a file as small functions that
 * splice a folder, a path or a count into a sentence. Nothing here keeps state, and each function
 * returns a new string. All of it stays UTF-8, so code that shows a text in a Windows-1250 widget
 * has to convert it first, as the history view does.
 */
#pragma once

// The Polish texts of a patient's history and progress, each written once here (UTF-8).
namespace historytext {

inline constexpr const char* kMaterial = "Materiał:";
inline constexpr const char* kPeriod = "Okres:";
inline constexpr const char* kAllKinds = "Wszystkie";
inline constexpr const char* kLast30Days = "Ostatnie 30 dni";
inline constexpr const char* kLast90Days = "Ostatnie 90 dni";
inline constexpr const char* kAllTime = "Cały okres";
// Serves twice in the view: as the tick box's caption and as the name of the chart series that the
// box switches, so the two stay the same word for word.
inline constexpr const char* kReactionSeries = "Czas reakcji";
inline constexpr const char* kExportCsv = "Eksportuj CSV";
inline constexpr const char* kPdfReport = "Raport PDF";
inline constexpr const char* kNoTrainings = "Brak treningów w tym okresie";
// The view shows this for as long as the chart reports too few points, so the "two" named here has
// to agree with the chart's own threshold.
inline constexpr const char* kTooFewPoints = "Za mało treningów, by pokazać postęp (potrzebne co najmniej dwa)";

// Table headings.
inline constexpr const char* kDate = "Data";
inline constexpr const char* kDuration = "Czas";
inline constexpr const char* kKind = "Materiał";
inline constexpr const char* kPhotos = "Zdjęcia";
inline constexpr const char* kLevels = "Poziomy";
inline constexpr const char* kAnswers = "Odpowiedzi";
inline constexpr const char* kCorrect = "Poprawne";
inline constexpr const char* kScore = "Wynik";
inline constexpr const char* kReaction = "Reakcja";

// Chart series and axes.
inline constexpr const char* kScoreSeries = "Wynik (%)";
inline constexpr const char* kLevelSeries = "Poziom końcowy";
// Carries the unit, since the axis shows bare numbers; the table puts " s" into each cell instead.
inline constexpr const char* kReactionAxis = "Reakcja (s)";
inline constexpr const char* kLevelAxis = "Poziom";

} // namespace historytext

#include <string>

namespace historytext {

inline constexpr const char* kFilePrompt = "Plik (można zmienić folder i nazwę):";
inline constexpr const char* kHistoryFileWord = "historia";
inline constexpr const char* kReportFileWord = "raport";

inline std::string noFileName()
{
    return "Podaj nazwę pliku.";
}
inline std::string noFolder(const std::string& folder)
{
    return "Folder " + folder + " nie istnieje. Wybierz istniejący folder.";
}
inline std::string confirmOverwrite(const std::string& path)
{
    return "Plik " + path + " już istnieje. Zastąpić go nowym?";
}
inline std::string notOverwritten()
{
    return "Plik nie został zastąpiony. Podaj inną nazwę pliku.";
}
// With 12 trainings and the path a.csv this gives "Zapisano historię (12 treningów) w pliku
// a.csv."
inline std::string csvSaved(size_t trainings, const std::string& path)
{
    return "Zapisano historię (" + std::to_string(trainings) + " treningów) w pliku " + path + ".";
}
inline std::string reportSaved(size_t trainings, const std::string& path)
{
    return "Zapisano raport (" + std::to_string(trainings) + " treningów) w pliku " + path + ".";
}

} // namespace historytext
