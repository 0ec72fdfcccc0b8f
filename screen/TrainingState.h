#pragma once

#include <cstdint>

// The state codes of the exercise window's one-second state machine, as the task record keeps
// them. The codes are stored and compared as numbers; a code not listed here does nothing.
namespace TrainingState {
constexpr int32_t Answering = 0;
constexpr int32_t Paused = 1;
constexpr int32_t JudgedDetection = 2;
constexpr int32_t JudgedAnalysis = 3;
constexpr int32_t ScreenDone = 4;
constexpr int32_t AnswerChosen = 5;
constexpr int32_t BeforeRetry = 6;
constexpr int32_t TimedOut = 7;
constexpr int32_t Ending = 8;
constexpr int32_t NextTarget = 9;
constexpr int32_t AfterTimeout = 10;
constexpr int32_t Starting = 11;
constexpr int32_t TrainingTimeOver = 12;
constexpr int32_t LevelMessage = 15;
constexpr int32_t Retry = 21;
constexpr int32_t ShowCorrectPending = 22;
} // namespace TrainingState
