#pragma once

#include <string>
#include <vector>

// The program's own Polish texts for the therapist, each written once here (UTF-8).
namespace lextext {

// Captions.
inline constexpr const char* kProgram = "Lexoria";
inline constexpr const char* kSearch = "Szukaj:";
inline constexpr const char* kOpen = "Otwórz";
inline constexpr const char* kAddPatient = "Dodaj pacjenta";
inline constexpr const char* kRename = "Zmień nazwę";
inline constexpr const char* kNote = "Notatka";
inline constexpr const char* kArchive = "Archiwizuj";
inline constexpr const char* kRestore = "Przywróć";
inline constexpr const char* kShowArchived = "Pokaż zarchiwizowanych";
inline constexpr const char* kClose = "Zamknij";
inline constexpr const char* kStartTraining = "Rozpocznij trening";
inline constexpr const char* kBack = "Wróć";
inline constexpr const char* kShowResults = "Wyniki";
inline constexpr const char* kLastTrainings = "Ostatnie treningi";
inline constexpr const char* kSettings = "Ustawienia";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Anuluj";
inline constexpr const char* kPatientName = "Imię i nazwisko pacjenta:";
inline constexpr const char* kNoteOf = "Notatka o pacjencie:";
inline constexpr const char* kResultsTitle = "Wyniki treningu";
inline constexpr const char* kNoTrainings = "Brak treningów";
inline constexpr const char* kArchived = "(archiwum)";

// Questions and messages.
std::string confirmQuit();
std::string confirmArchive(const std::string& name);
std::string noSound();
std::string settingsRefused(const std::vector<std::string>& captions);
std::string settingsNotSaved(const std::string& reason);
std::string noDatabase(const std::string& reason);
std::string trainingFailed();

} // namespace lextext
