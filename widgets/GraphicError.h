#pragma once

#include <stdexcept>
#include <string>

// A picture that could not be decoded. The message says what was wrong, in plain words.
class EInvalidGraphic : public std::runtime_error {
public:
    explicit EInvalidGraphic(const std::string& message)
        : std::runtime_error(message)
    {
    }
};
