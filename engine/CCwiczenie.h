#pragma once

#include "engine/TrainingState.h"
#include "material/CElement.h"

#include <array>
#include <cstdint>
#include <string>

// The task record: one screen of the exercise, and the state of the exercise window's state
// machine while the screen is shown.
struct CCwiczenie {
    static constexpr int kSlots = 6;
    // The countdown of the end the engine itself sets.
    static constexpr int32_t kEndingPhase = 7;

    // items[f][s]: field f (CElement::Field order) of element 0 of the set in slot s.
    std::array<std::array<std::string, kSlots>, CElement::FieldCount> items;
    std::string sentence; // sentences: the name of the set in slot 0; else empty
    int32_t count = 0;    // slots in use (N)
    int32_t target = -1;  // slot to be found; -1 after a reset
    int32_t repetitions = 0;
    int32_t cursorRow = 0;
    int32_t cursorSlot = 0;
    int32_t clickRow = 0;
    int32_t clickSlot = 0;
    int32_t answersGiven = 0;
    std::array<int32_t, kSlots> setIndex {};        // each slot's set index in the level
    int32_t sentenceSet = -1;                       // sentences: set index of slot 0; otherwise -1
    int32_t replaceSlot = 0;                        // the slot the window asks to be refilled
    int32_t phase = 0;                              // countdown of the window's state, in ticks
    double pauseTime = 0;                           // days of this task that are no reaction time
    double startTime = 0;                           // time of day from which the reaction time runs
    TrainingState state = TrainingState::Answering; // the window's state
    bool correct = false;
    int32_t pauses = 0;
    TrainingState savedState = TrainingState::Answering;
    int32_t savedPhase = 0;
    int32_t timeExceeded = 0; // 0 or 1
    int32_t corrections = 0;
    bool timeoutSound = false;
    int32_t fadeSteps = 0;

    std::string& item(CElement::Field f, int slot) { return items[f][slot]; }
    const std::string& item(CElement::Field f, int slot) const { return items[f][slot]; }

    // Every string empty, target and sentenceSet -1, every other field 0, startTime the time
    // of day given; setIndex is kept.
    void reset(double timeOfDay);
    // Copies the nine fields of element into slot s.
    void putElement(int slot, const CElement& element);
};
