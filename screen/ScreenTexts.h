#pragma once

#include <string>

// The texts of the exercise window, the names of the recordings it plays by their text, and
// the lines it logs.
enum class ScreenText {
    Prompt,          // the spoken and written request before the first screen
    PromptRecording, // the entry of its recording
    TimeOverSound,   // the entry of the time-out recording
    Pause,
    TrainingEnd,
    TrainingTimeOver,
    LevelKept,
    LevelRaised,
    LevelLowered,
    BarModuleName,
    ModuleError,     // followed by the module's path
    LabelsError,     // after the module's path
    PhotoReadError,  // followed by the entry name
    SoundPlayError,  // followed by the entry name
    KindExpressions, // the diagnostic message's names of the material kinds
    KindSentences,
    KindVerbs,
    DiagnosticsSet,
    DiagnosticsRemaining,
    DiagnosticsTags,
    DiagnosticsSlots,
    DiagnosticsSound,
    Count
};

// The text in Windows-1250.
const std::string& screenText(ScreenText id);
