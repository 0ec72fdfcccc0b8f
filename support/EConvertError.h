#pragma once

#include <stdexcept>
#include <string>

// A text that does not convert to the number or time asked for. The message is Windows-1250
// text meant for the user, shown by the application's exception display.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};
