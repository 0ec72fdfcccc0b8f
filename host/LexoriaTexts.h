/*
 * Holds the wording the program's windows and messages share, apart from the code that shows it.
 * Fixed texts are inline constants, so the files that include this header share one object for
 * each; texts that take a value are functions defined in LexoriaTexts.cpp. Some messages quote a
 * button or check box by its caption, so a caption and its quotations must change together.
 */
#pragma once

#include "host/plan/PlanRuns.h"

#include <string>
#include <vector>

// The program's own Polish texts for the therapist, each written once here (UTF-8).
namespace lextext {

// Captions.
inline constexpr const char* kProgram = "Lexoria";
inline constexpr const char* kSearch = "Szukaj:";
inline constexpr const char* kOpen = "Otwórz";
// Quoted in kNoPatients, which sends the therapist to this button.
inline constexpr const char* kAddPatient = "Dodaj pacjenta";
inline constexpr const char* kRename = "Zmień nazwę";
inline constexpr const char* kNote = "Notatka";
inline constexpr const char* kArchive = "Archiwizuj";
inline constexpr const char* kRestore = "Przywróć";
// Quoted in kAllArchived and in confirmArchive().
inline constexpr const char* kShowArchived = "Pokaż zarchiwizowanych";
inline constexpr const char* kClose = "Zamknij";
// HostSettingsWindow spells out this caption itself, so a change here does not reach its button.
inline constexpr const char* kStartTraining = "Rozpocznij trening";
inline constexpr const char* kBack = "Wróć";
inline constexpr const char* kShowResults = "Wyniki";
inline constexpr const char* kLastTrainings = "Ostatnie treningi";
inline constexpr const char* kSettings = "Ustawienia";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Anuluj";
inline constexpr const char* kPatientName = "Imię i nazwisko pacjenta:";
inline constexpr const char* kNoteOf = "Notatka o pacjencie:";
// Describes key handling that lives in the dialog; keep the two in step.
inline constexpr const char* kSeveralLinesKeys = "Enter – nowy wiersz, Ctrl+Enter – OK";
inline constexpr const char* kResultsTitle = "Wyniki treningu";
inline constexpr const char* kNoTrainings = "Brak treningów";
inline constexpr const char* kArchived = "(archiwum)";

// The plan preview.
inline constexpr const char* kPlanPreview = "Podgląd planu";
inline constexpr const char* kPlanPatient = "Pacjent w symulacji (z ostatnich treningów):";
// The colon belongs to the caption; planFieldOutOfRange() takes it off when it quotes the field.
inline constexpr const char* kPlanAccuracy = "Odpowiedzi prawidłowe [%]:";
inline constexpr const char* kPlanReaction = "Czas reakcji [s]:";
inline constexpr const char* kPlanUnanswered = "Bez odpowiedzi [%]:";
inline constexpr const char* kPlanRuns = "Liczba przebiegów:";
inline constexpr const char* kPlanStart = "Uruchom";
inline constexpr const char* kPlanRunning = "Trwa symulacja…";
inline constexpr const char* kPlanNoSimulator
    = "Nie znaleziono programu tavik-inspect, który przeprowadza symulację. Zainstaluj Lexorię ponownie.";
// Has no full stop, unlike the complete sentences around it.
inline constexpr const char* kPlanFailed = "Symulacja nie powiodła się";
// Both limits are named in the message as allowed values.
std::string planFieldOutOfRange(const std::string& caption, int min, int max);
// The figures of the runs: final levels, runs ended before the training time and why, mean score.
std::string planFigures(const PlanSummary& summary);

// The hint in the patients list when it shows no one.
inline constexpr const char* kNoPatients
    = "Nie ma jeszcze pacjentów. Dodaj pierwszego przyciskiem „Dodaj pacjenta” (Ctrl+N).";
inline constexpr const char* kAllArchived
    = "Wszyscy pacjenci są w archiwum. Zaznacz „Pokaż zarchiwizowanych”, aby ich zobaczyć.";
std::string noneMatches(const std::string& search);

// Questions and messages.
std::string confirmQuit();
std::string confirmArchive(const std::string& name);
std::string noSound();
std::string settingsRefused(const std::vector<std::string>& captions);
// Caseload calls this only with a failure text, never with "".
std::string settingsNotSaved(const std::string& reason);
// Follows the reason with what still works, so it suits a failed open and not a single failed
// write.
std::string noDatabase(const std::string& reason);
std::string trainingFailed();

} // namespace lextext
