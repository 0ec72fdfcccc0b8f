#pragma once

#include "engine/CTavik.h"
#include "engine/EngineWindow.h"
#include "tests/engine/FakeSettings.h"
#include "tests/material/MaterialFixture.h"

#include <memory>
#include <string>
#include <vector>

// Records what the engine did to the window.
class FakeWindow : public EngineWindow {
public:
    std::vector<std::string> calls;

    void setMessages(const std::string& info, const std::string& secondInfo) override
    {
        calls.push_back("messages " + info + "|" + secondInfo);
    }
    void hideCenterPanel() override { calls.push_back("hideCenterPanel"); }
    void blankControlBar() override { calls.push_back("blankControlBar"); }
};

// A list text: each level a marker followed by its element lines, numbered within the level.
inline std::string listText(const std::vector<std::vector<std::string>>& levels)
{
    std::string text;
    for (const auto& lines : levels) {
        text += "POZIOM\n";
        for (size_t i = 0; i < lines.size(); ++i)
            text += std::to_string(i + 1) + ". " + lines[i] + "\n";
    }
    return text;
}

// count verb lines "verbN / picN", N from first; the loader groups them by six.
inline std::vector<std::string> verbLines(int count, int first = 0)
{
    std::vector<std::string> lines;
    for (int i = first; i < first + count; ++i)
        lines.push_back("verb" + std::to_string(i) + " / pic" + std::to_string(i));
    return lines;
}

// A sentence line with its own verb and picture and the designator given.
inline std::string sentenceLine(int n, const std::string& designator)
{
    std::string id = std::to_string(n);
    return "Ktos <robi" + id + "> cos [b] pic" + id + " {robi" + id + "} #" + designator;
}

// An engine on an archive of the three lists, connected to a fake panel and window, with the
// log in a temporary folder and the clock standing.
class EngineFixture : public ::testing::Test {
protected:
    void makeEngine(const std::string& expressions, const std::string& sentences, const std::string& verbs)
    {
        std::string path = writeMaterialArchive(log.dir(), expressions, sentences, verbs);
        engine = std::make_unique<CTavik>(path);
        engine->connect(&settings, &window);
        ASSERT_TRUE(engine->loadMaterial(nullptr));
        engine->random().seed(seed);
    }

    void answer(bool correct, int32_t seconds = 3, int32_t timeExceeded = 0)
    {
        CWyniki a;
        a.correct = correct;
        a.reactionTime = seconds / 86400.0;
        a.timeExceeded = timeExceeded;
        a.level = engine->material.virtualLevel(engine->props.Poziom) + 1;
        engine->answers.push_back(a);
    }

    void answers(int32_t correct, int32_t incorrect)
    {
        for (int i = 0; i < correct; ++i)
            answer(true);
        for (int i = 0; i < incorrect; ++i)
            answer(false);
    }

    // The entries of the log that start with prefix (Windows-1250 prefix, UTF-8 entries).
    std::vector<std::string> logEntries(const std::string& prefixUtf8) const
    {
        std::vector<std::string> found;
        for (const std::string& e : log.entries()) {
            if (e.rfind(prefixUtf8, 0) == 0)
                found.push_back(e);
        }
        return found;
    }

    uint32_t seed = 1;
    LogCapture log;
    FakeSettings settings;
    FakeWindow window;
    std::unique_ptr<CTavik> engine;
};
