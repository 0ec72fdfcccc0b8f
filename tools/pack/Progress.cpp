/*
 * Shows how far a long step has come, with advance() deciding on each call whether a line is due.
 * The terminal mode is ruled by two time limits, the plain mode by the file count alone.
 */
#include "tools/pack/Progress.h"

#include <algorithm>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedraw = std::chrono::milliseconds(100);

} // namespace

Progress::Progress(std::FILE* to, Mode mode, std::string what, size_t totalFiles)
    : m_to(to)
    , m_mode(mode)
    , m_what(std::move(what))
    , m_total(totalFiles)
    , m_start(Clock::now())
    , m_lastShown(m_start)
{
    // Carriage returns would clutter a file or pipe, so redirected output turns this mode off. The
    // null test comes first because fileno needs a real stream.
    if (m_mode == Mode::Terminal && (!m_to || !::isatty(::fileno(m_to))))
        m_mode = Mode::Never;
}

Progress::~Progress()
{
    if (m_shown)
        std::fputc('\n', m_to);
}

std::string Progress::line(size_t filesDone, uintmax_t bytesDone) const
{
    return "tavik-pack: " + m_what + ": " + std::to_string(filesDone) + " z " + std::to_string(m_total) + " plików ("
        + std::to_string(bytesDone / (1024 * 1024)) + " MiB)";
}

void Progress::advance(size_t filesDone, uintmax_t bytesDone)
{
    if (m_mode == Mode::Never)
        return;
    if (m_mode == Mode::Always) {
        // 200 files give a step of 10; below 40 the step is 1, which also avoids a remainder by
        // zero.
        size_t step = std::max<size_t>(m_total / 20, 1);
        if (filesDone % step == 0 || filesDone == m_total)
            std::fprintf(m_to, "%s\n", line(filesDone, bytesDone).c_str());
        return;
    }
    Clock::time_point now = Clock::now();
    bool last = filesDone == m_total;
    if (now - m_start < kQuietStart || (!last && now - m_lastShown < kRedraw))
        return;
    m_lastShown = now;
    m_shown = true;
    std::fprintf(m_to, "\r%s", line(filesDone, bytesDone).c_str());
    std::fflush(m_to);
}
