/*
 * Turns archive entry names into UTF-8 paths, such as "a\b.wav" into "a/b.wav", and holds the
 * table of fixed entries, whose names are already UTF-8 and so must not go through pathOf.
 */
#include "tools/pack/EntryNames.h"

#include "material/ListLine.h"
#include "support/Cp1250.h"

namespace entrynames {

std::string pathOf(const std::string& entryName)
{
    return listline::replaceAll(cp1250::toUtf8(entryName), "\\", "/");
}

const Fixed kFixed[6] = {
    { "Proszę pokazać właściwe zdjęcie.wav", true, "polecenie odtwarzane przed każdym ekranem" },
    { "_ping_dobrze.wav", true, "dźwięk dobrej odpowiedzi" },
    { "_ping_zle.wav", true, "dźwięk złej odpowiedzi" },
    { "minął czas.wav", true, "komunikat o upływie czasu na odpowiedź" },
    { "not_found (default).jpg", false, "zdjęcie pokazywane w miejsce brakującego" },
    { "not_found.wav", false, "dźwięk odtwarzany w miejsce brakującego nagrania" },
};

} // namespace entrynames
