#pragma once

// The last level decision of a training. Its values are the letters the tools print and the
// simulations record.
enum class LevelDecision : char {
    None = 0,
    Kept = 'C',
    Raised = 'N',
    Lowered = 'P',
};
