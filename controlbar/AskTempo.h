#pragma once

#include <cstdint>

class TComponent;

// The small modal dialog in which the therapist changes the task tempo during a training:
// "wolne (domyślne)" 1, "normalne" 2, "szybkie" 3, with the current tempo marked. Returns
// the choice marked when the dialog closes, however it is closed; 0 when none is marked
// (the current tempo was outside 1..3 and nothing was picked).
int32_t AskTempo(TComponent* owner, int32_t currentTempo);
