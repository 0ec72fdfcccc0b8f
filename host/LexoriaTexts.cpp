/*
 * Builds the Polish texts that carry a name, a reason or figures. The functions keep no state and
 * return UTF-8, which callers convert before it reaches a control. Reasons passed in are joined as
 * whole sentences, so they should end with their own full stop.
 */
#include "host/LexoriaTexts.h"

#include "host/TrainingSummary.h"

#include <cstdio>

namespace lextext {

std::string noneMatches(const std::string& search)
{
    return "Nikt nie pasuje do „" + search + "”.";
}

std::string confirmQuit()
{
    return "Zamknąć program Lexoria?";
}

std::string confirmArchive(const std::string& name)
{
    // Quotes the caption kShowArchived word for word; change both together.
    return "Zarchiwizować pacjenta " + name
        + "? Historia zostanie zachowana, a pacjent zniknie z listy (pokaże go „Pokaż zarchiwizowanych”).";
}

std::string noSound()
{
    return "Nie udało się otworzyć wyjścia dźwięku. Pacjent nie usłyszy nagrań.\n"
           "Rozpocząć trening mimo to?";
}

std::string settingsRefused(const std::vector<std::string>& captions)
{
    std::string list;
    for (const std::string& caption : captions)
        list += (list.empty() ? "„" : ", „") + caption + "”";
    return "Nie wszystkie zapisane ustawienia pacjenta pasują do obecnego materiału: " + list
        + ". Dla nich obowiązują teraz wartości panelu; sprawdź je przed treningiem.";
}

std::string settingsNotSaved(const std::string& reason)
{
    return "Ustawienia pacjenta nie zostały zapisane. " + reason;
}

std::string noDatabase(const std::string& reason)
{
    return reason + " Treningi można prowadzić, a ich wyniki trafią do pliku zapasowego obok bazy danych.";
}

std::string trainingFailed()
{
    return "Nie udało się uruchomić treningu. Szczegóły są w dzienniku modułu.";
}

std::string planFieldOutOfRange(const std::string& caption, int min, int max)
{
    std::string name = caption;
    // Field captions end in a colon, which would look wrong inside the quotes: "Liczba
    // przebiegów:" is quoted as „Liczba przebiegów”.
    if (!name.empty() && name.back() == ':')
        name.pop_back();
    return "Pole „" + name + "” przyjmuje liczby od " + std::to_string(min) + " do " + std::to_string(max) + ".";
}

namespace {

const char* endReason(TrainingEnd end)
{
    switch (end) {
    case TrainingEnd::Time:
        return "koniec czasu treningu";
    case TrainingEnd::BelowFirstLevel:
        return "spadek poniżej pierwszego poziomu";
    case TrainingEnd::AboveLastLevel:
        return "przejście ponad ostatni poziom";
    case TrainingEnd::Material:
        return "brak materiału";
    case TrainingEnd::Unknown:
        // Leaves the switch for the general text below, which also covers a value outside the
        // enum.
        break;
    }
    return "inny powód";
}

} // namespace

// Gives three lines: final levels, early ends with their reasons, and the mean score. No runs give
// a single sentence instead.
std::string planFigures(const PlanSummary& summary)
{
    if (summary.runs == 0)
        return "Brak przebiegów.";
    std::string levels = "Poziom końcowy:";
    // Each pair is a level and the number of runs that ended on it: (3, 6) and (4, 4) of 10 runs
    // give "3 (6 z 10), 4 (4 z 10)".
    for (size_t i = 0; i < summary.finalLevels.size(); ++i)
        levels += (i ? ", " : " ") + std::to_string(summary.finalLevels[i].first) + " ("
            + std::to_string(summary.finalLevels[i].second) + " z " + std::to_string(summary.runs) + ")";
    std::string ends
        = "Zakończone przed czasem: " + std::to_string(summary.endedEarly) + " z " + std::to_string(summary.runs);
    std::string reasons;
    for (const auto& [end, count] : summary.ends)
        if (end != TrainingEnd::Time)
            reasons += (reasons.empty() ? "" : ", ") + std::string(endReason(end)) + ": " + std::to_string(count);
    if (!reasons.empty())
        ends += " (" + reasons + ")";
    return levels + "\n" + ends + "\nŚredni wynik: " + summarytext::decimal(summary.meanScore, 1);
}

} // namespace lextext
