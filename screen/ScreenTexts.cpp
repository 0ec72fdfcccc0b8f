/*
 * Looks up a fixed text of the exercise window by its ScreenText value, in one table built at the
 * first call.
 */
#include "screen/ScreenTexts.h"

#include "support/TextTable.h"

const std::string& screenText(ScreenText id)
{
    // Texts and enumerators are matched by position, so both lists must change together: Pause is
    // the fourth enumerator and gets the fourth text, "PAUZA".
    static const TextTable<ScreenText, static_cast<std::size_t>(ScreenText::Count)> texts({
        "Proszę pokazać właściwe zdjęcie.",
        "Proszę pokazać właściwe zdjęcie.wav",
        "minął czas.wav",
        "PAUZA",
        "KONIEC TRENINGU",
        "MINĄŁ CZAS TRENINGU",
        "Proszę poćwiczyć podobne zadania.",
        "Następne zadania będą trudniejsze.",
        "Następne zadania będą łatwiejsze.",
        "Tavik, poj.",
        "Moduł: ",
        "\nBłąd funkcji TworzenieTablicDynamicznych().",
        "Błąd odczytu zdjęcia: ",
        "Błąd odtworzenia dźwięku: ",
        "Wyrażenia",
        "Zdania",
        "Czasowniki",
        "\n\nNr ćwiczenia = \t",
        "\nZostało/Wsz. = \t",
        "\nIndeksów = \t",
        "\nBieżący/Popr. = \t",
        "\n\nDźwięk = \t\t[",
    });
    return texts[id];
}
