#pragma once

#include <string>

// What the engine does to the exercise window itself: only at the end of a training, when the
// level decision leaves no level to go on with. The state codes of that end are set in the task
// record, which the window's state machine reads.
class EngineWindow {
public:
    virtual ~EngineWindow() = default;

    // The two big message lines in the middle of the screen.
    virtual void setMessages(const std::string& info, const std::string& secondInfo) = 0;
    virtual void hideCenterPanel() = 0;
    // The control bar without feedback text.
    virtual void blankControlBar() = 0;
};
