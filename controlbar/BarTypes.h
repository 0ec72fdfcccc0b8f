#pragma once

// The named choices of the control bar.

// The one large feedback text the bar can show in place of its items.
enum class FeedbackKind {
    Right = 0,         // "DOBRZE"
    Wrong = 1,         // "ŹLE"
    TimeOver = 2,      // "MINĄŁ CZAS"
    PleaseCorrect = 3, // "PROSZĘ POPRAWIĆ"
    CorrectShown = 4,  // "PRAWIDŁOWE WYKONANIE"
    Blank = 5,         // no text: a blank bar
};

// Which items come back when the feedback goes.
enum class BarItems {
    All,      // every item, the keep-hidden marks cleared
    Unmarked, // the marked items stay hidden
};

// What a layout holds besides its buttons, and how its texts are set.
struct BarOptions {
    bool speaker = false;
    bool clock = false;
    bool boldFeedback = false;
    bool boldButtons = false;
};
