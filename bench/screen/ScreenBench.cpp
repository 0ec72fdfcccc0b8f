#include "bench/common/Ratios.h"
#include "engine/TrainingState.h"
#include "media/PhotoCache.h"
#include "screen/Slot.h"
#include "screen/TTavikMainForm.h"
#include "settings/TTavikPanelForm.h"
#include "support/WorkerPool.h"
#include "tools/archive/ArchiveWriter.h"
#include "tools/archive/WaveImage.h"
#include "widgets/EventLoop.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/JpegEncoder.h"
#include "widgets/JpegImage.h"
#include "widgets/PixelBuffer.h"
#include "widgets/Renderer.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

std::vector<unsigned char> silence(int milliseconds)
{
    return makeWaveImage(milliseconds);
}

// A 640 x 480 picture with as much detail as a photo: gradients under fine noise, so that the
// decoder does a photo's work (a flat picture decodes several times faster).
std::vector<unsigned char> photoLikeJpeg()
{
    PixelBuffer p(640, 480);
    uint32_t noise = 12345;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            noise = noise * 1103515245u + 12345u;
            uint32_t n = noise >> 27;
            p.setPixel(
                x, y, 0xFF000000u | (x * 255 / 640 + n) % 256 << 16 | (y * 255 / 480 + n) % 256 << 8 | (x + y) % 256);
        }
    return encodeJpeg(p, 85);
}

// Two sentence levels of forty sentences, each with a 640 x 480 photo and a one-second
// recording, in the temporary folder.
std::string writeArchive()
{
    ArchiveWriter w;
    std::string sentences;
    std::vector<unsigned char> photo = photoLikeJpeg();
    for (int level = 0; level < 2; ++level) {
        sentences += "POZIOM\n";
        for (int i = 1; i <= 40; ++i) {
            std::string n = std::to_string(level * 40 + i);
            sentences += std::to_string(i) + ". Ktos <robi" + n + "> cos. [b] zd" + n + " {robi" + n + "} #" + n + "\n";
            w.add("fot\\zd" + n + ".jpg", photo);
            w.add("wav\\Tavik\\Ktos_robi" + n + "_cos.wav", silence(1000));
        }
    }
    w.add("lxr_Tav_ik_Wyrazenia.txt", "");
    w.add("lxr_Tav_ik_Zdania.txt", sentences);
    w.add("lxr_Tav_ik_Czasowniki.txt", "");
    std::string path = (std::filesystem::temp_directory_path() / "tavik-bench-screen.dat").string();
    w.writeFile(path);
    return path;
}

struct Setup {
    Setup(int width, int height, int photos)
        : headless(width, height)
        , scope(headless)
    {
        settings.UDNoElements->setPosition(photos);
        settings.CkTextPrezentacji->setChecked(true);
        settings.RBUzupelnianie->setChecked(true);
        window = std::make_unique<TTavikMainForm>(nullptr, settings, path);
    }
    ~Setup() { window.reset(); }

    static std::string path;
    HeadlessBackend headless;
    BackendScope scope;
    TTavikPanelForm settings { nullptr };
    std::unique_ptr<TTavikMainForm> window;
};

std::string Setup::path;

// Thirty virtual minutes of a training, seven answers of ten right, one every 3.5 seconds.
void BM_ThirtyMinuteTraining(benchmark::State& state)
{
    for (auto _ : state) {
        Setup s(1024, 768, 4);
        int answers = 0;
        std::function<void()> poll = [&] {
            TTavikMainForm& w = *s.window;
            if (!w.isVisible())
                return;
            const CCwiczenie& t = w.engine.task;
            if (t.state == TrainingState::Answering && t.target >= 0) {
                ++answers;
                bool right = answers % 10 != 3 && answers % 10 != 6 && answers % 10 != 9;
                Input::click(*w.slot(right ? t.target : (t.target + 1) % t.count).photo());
            }
            s.headless.after(3.5, poll);
        };
        s.headless.after(3.5, poll);
        s.window->showModal();
        benchmark::DoNotOptimize(s.window->engine.results.Total);
    }
}
BENCHMARK(BM_ThirtyMinuteTraining)->Unit(benchmark::kMillisecond);

// One new screen at 1920 x 1080: the generation, six photos decoded for their panels, the
// captions and the sentence fitted. Every photo is new to the screen (none kept from an
// earlier one); the second benchmark shows the same photos again, as a level does.
template <bool shownBefore> void newScreens(benchmark::State& state)
{
    Setup s(1920, 1080, 6);
    s.window->show();
    EventLoop::runUntil([&] {
        return s.window->engine.task.state == TrainingState::Answering && s.window->centerPanel()->isVisible();
    });
    for (auto _ : state) {
        if (!shownBefore)
            PhotoCache::shared().clear();
        s.window->NewScreen();
    }
    s.window->close();
}

void BM_NewScreenOfSixPhotos(benchmark::State& state)
{
    newScreens<false>(state);
}
BENCHMARK(BM_NewScreenOfSixPhotos)->Unit(benchmark::kMillisecond);

void BM_NewScreenOfSixPhotosShownBefore(benchmark::State& state)
{
    newScreens<true>(state);
}
BENCHMARK(BM_NewScreenOfSixPhotosShownBefore)->Unit(benchmark::kMillisecond);

// The decoding alone of the six photos of such a screen, at the scale their panels need: on
// the worker pool as the window does it (the floor of a new screen), and one after another.
template <bool parallel> void decodeSixPhotos(benchmark::State& state)
{
    Setup s(1920, 1080, 6);
    s.window->show();
    EventLoop::runUntil([&] {
        return s.window->engine.task.state == TrainingState::Answering && s.window->centerPanel()->isVisible();
    });
    int width = s.window->slot(0).photo()->width(), height = s.window->slot(0).photo()->height();
    s.window->close();
    std::vector<unsigned char> photo = photoLikeJpeg();
    auto decodeOne = [&](size_t) {
        benchmark::DoNotOptimize(TJPEGImage::decodeFor(photo.data(), photo.size(), width, height).pixels.row(0));
    };
    for (auto _ : state) {
        if (parallel)
            WorkerPool::shared().run(6, decodeOne);
        else
            for (size_t i = 0; i < 6; ++i)
                decodeOne(i);
    }
    state.counters["scale"] = TJPEGImage::scaleFor(640, 480, width, height);
    state.counters["workers"] = WorkerPool::shared().workers();
}

void BM_BareDecodeOfSixPhotos(benchmark::State& state)
{
    decodeSixPhotos<true>(state);
}
BENCHMARK(BM_BareDecodeOfSixPhotos)->Unit(benchmark::kMillisecond);

void BM_SequentialDecodeOfSixPhotos(benchmark::State& state)
{
    decodeSixPhotos<false>(state);
}
BENCHMARK(BM_SequentialDecodeOfSixPhotos)->Unit(benchmark::kMillisecond);

BenchRatio newScreenToBareDecode("BM_NewScreenOfSixPhotos", "BM_BareDecodeOfSixPhotos", 1.2);
BenchRatio newScreenToSequentialDecode("BM_NewScreenOfSixPhotos", "BM_SequentialDecodeOfSixPhotos", 0.5);

// One frame of that screen rendered.
void BM_RenderScreenOfSixPhotos(benchmark::State& state)
{
    Setup s(1920, 1080, 6);
    s.window->show();
    EventLoop::runUntil([&] {
        return s.window->engine.task.state == TrainingState::Answering && s.window->centerPanel()->isVisible();
    });
    for (auto _ : state)
        benchmark::DoNotOptimize(Renderer::render(*s.window));
    s.window->close();
}
BENCHMARK(BM_RenderScreenOfSixPhotos)->Unit(benchmark::kMillisecond);

struct ArchiveFile {
    ArchiveFile() { Setup::path = writeArchive(); }
    ~ArchiveFile() { std::remove(Setup::path.c_str()); }
} archive;

} // namespace
