#pragma once

#include <cstdint>

// The states of the exercise window's one-second state machine, kept in the task record. The
// engine itself sets Ending when the level decision leaves no level to go on with.
enum class TrainingState : int32_t {
    Answering = 0,
    Paused = 1,
    JudgedDetection = 2,
    JudgedAnalysis = 3,
    ScreenDone = 4,
    AnswerChosen = 5,
    BeforeRetry = 6,
    TimedOut = 7,
    Ending = 8,
    NextTarget = 9,
    AfterTimeout = 10,
    Starting = 11,
    TrainingTimeOver = 12,
    LevelMessage = 15,
    Retry = 21,
    ShowCorrectPending = 22,
};
