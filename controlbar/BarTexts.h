#pragma once

#include <string>

// The texts of the control bar and its tempo dialog, and the entry of the speaker's picture.
enum class BarText {
    Dobrze,
    Zle,
    MinalCzas,
    ProszePoprawic,
    Prawidlowe,
    Dalej,
    Tak,
    Nie,
    Gotowe,
    NastepneZdanie,
    Nastepne,
    SpeakerPicture,
    TempoPrompt,
    TempoSlow,
    TempoNormal,
    TempoFast,
    Count
};

// The text in Windows-1250.
const std::string& barText(BarText id);
