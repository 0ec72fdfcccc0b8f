/*
 * Times the control bar's clock, arrangement and feedback calls without a display. Each benchmark
 * builds its own Bar, which writes a small picture archive, opens a ControlPanel on it and places
 * the panel in a headless window, all before the timed loop starts. The loops then call one method
 * of the panel again and again and ask for no frame to be rendered.
 */
#include "controlbar/BarTexts.h"
#include "controlbar/CClock.h"
#include "controlbar/ControlPanel.h"
#include "resources/Resdatfile.h"
#include "support/Cp1250.h"
#include "tools/archive/ArchiveWriter.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace {

// A bar of 1024 x 96 in layout 2 with the speaker and the clock, over an archive of 48 x 48
// tile pictures in the temporary folder.
class Bar {
public:
    Bar()
        : m_scope(m_headless)
    {
        m_path = (std::filesystem::temp_directory_path() / "tavik-bench-controlbar.dat").string();
        writeArchive();
        m_window.setBounds(0, 0, 1024, 768);
        m_window.show();
        bar = std::make_unique<ControlPanel>(nullptr, m_path);
        bar->setParent(&m_window);
        bar->setBounds(0, 672, 1024, 96);
        bar->Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
    }
    ~Bar()
    {
        // The panel has to go first: as the first member declared it would otherwise be destroyed
        // last, after the window it sits in and the backend. Its archive is deleted only after
        // that.
        bar.reset();
        std::remove(m_path.c_str());
    }

    std::unique_ptr<ControlPanel> bar;

private:
    void writeArchive()
    {
        TBitmap tile;
        tile.setPixels(PixelBuffer(48, 48, 0xFF336699));
        std::vector<unsigned char> picture = tile.saveToMemory();
        std::map<std::string, std::vector<unsigned char>> entries;
        entries[cp1250::toLower(barText(BarText::SpeakerPicture))] = picture;
        // Steps run from 0 to kSteps inclusive, so kSteps + 1 names are made for each tile, all
        // with the same picture.
        for (int s = 0; s <= CClock::kSteps; ++s)
            for (int t = 0; t < CClock::kTiles; ++t)
                entries[cp1250::toLower(CClock::pictureName(t, s))] = picture;
        ArchiveWriter writer;
        for (auto& [name, data] : entries)
            writer.add(name, data);
        writer.writeFile(m_path);
    }

    HeadlessBackend m_headless;
    BackendScope m_scope;
    TForm m_window { nullptr };
    std::string m_path;
};

// What the exercise window does every second while the state stays: reads nothing.
void BM_SetClockFractionSameState(benchmark::State& state)
{
    Bar b;
    float x = 1;
    for (auto _ : state) {
        b.bar->SetClockFraction(x);
        x = x == 1 ? 0.999f : 1;
    }
    // The archive's own count as it stands after the loop, not divided by the iterations.
    state.counters["reads"] = double(b.bar->dataFile->readCount());
}
BENCHMARK(BM_SetClockFractionSameState);

// A step to a neighbouring state: one or two tiles read and decoded.
void BM_SetClockFractionNextState(benchmark::State& state)
{
    Bar b;
    int s = 0;
    for (auto _ : state) {
        b.bar->SetClockFraction(float(s) / 60);
        // The fraction climbs from 0/60 to 60/60 and starts again at 0, so one call in 61 crosses
        // the whole range instead of going to a neighbour.
        s = (s + 1) % 61;
    }
}
BENCHMARK(BM_SetClockFractionNextState);

void BM_ArrangeLayoutTwo(benchmark::State& state)
{
    Bar b;
    for (auto _ : state)
        b.bar->Arrange(2, 50, { .speaker = true, .clock = true, .boldFeedback = true, .boldButtons = true });
}
BENCHMARK(BM_ArrangeLayoutTwo)->Unit(benchmark::kMicrosecond);

void BM_ShowFeedback(benchmark::State& state)
{
    Bar b;
    for (auto _ : state)
        b.bar->ShowFeedback(FeedbackKind::Right);
}
BENCHMARK(BM_ShowFeedback)->Unit(benchmark::kMicrosecond);

} // namespace
