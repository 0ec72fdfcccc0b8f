/*
 * Looks up the bar's fixed strings in one table built on the first call; the strings must stand in
 * the order of BarText, whose value picks the entry.
 */
#include "controlbar/BarTexts.h"

#include "support/TextTable.h"

const std::string& barText(BarText id)
{
    static const TextTable<BarText, static_cast<std::size_t>(BarText::Count)> texts({
        "DOBRZE",
        "ŹLE",
        "MINĄŁ CZAS",
        "PROSZĘ POPRAWIĆ",
        "PRAWIDŁOWE WYKONANIE",
        "DALEJ",
        "TAK",
        "NIE",
        "GOTOWE",
        "NASTĘPNE ZDANIE",
        "NASTĘPNE",
        "std\\_głośnik.bmp",
        "Określ tempo zadania:",
        "wolne (domyślne)",
        "normalne",
        "szybkie",
    });
    return texts[id];
}
