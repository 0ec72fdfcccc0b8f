#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

// Progress of a long step of tavik-pack. On a terminal it appears once the step has taken
// more than a second and is redrawn in place on one line; asked for always, it is written as
// plain lines (a twentieth of the work apart), for logs. Short work on a terminal shows none.
class Progress {
public:
    enum class Mode { Terminal, Always, Never };

    Progress(std::FILE* to, Mode mode, std::string what, size_t totalFiles);
    ~Progress();

    void advance(size_t filesDone, uintmax_t bytesDone);

private:
    std::string line(size_t filesDone, uintmax_t bytesDone) const;

    std::FILE* m_to;
    Mode m_mode;
    std::string m_what;
    size_t m_total;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastShown;
    bool m_shown = false; // a terminal line is standing and needs its line feed
};
