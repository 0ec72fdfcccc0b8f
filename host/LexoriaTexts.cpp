#include "host/LexoriaTexts.h"

namespace lextext {

std::string confirmQuit()
{
    return "Zamknąć program Lexoria?";
}

std::string confirmArchive(const std::string& name)
{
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

} // namespace lextext
