#include "widgets/HeadlessBackend.h"
#include "widgets/JpegEncoder.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

PixelBuffer photo(int w, int h, int seed, bool grainy = false)
{
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Smooth shapes, with grain on request.
            uint32_t grain = grainy ? uint32_t((x * 7919 + y * 104729 + seed) % 23) : 0;
            uint32_t r = uint32_t(110 + 100 * std::sin((x + seed * 17) * 0.013)) + grain;
            uint32_t g = uint32_t(y * 230 / h) + grain;
            uint32_t b = uint32_t(120 + 90 * std::cos((x + y) * 0.021)) + grain;
            p.setPixel(x, y, 0xFF000000u | r << 16 | g << 8 | b);
        }
    return p;
}

// The exercise screen at full HD: six photos of 300 x 300 in bordered panels, twelve labels
// (captions and messages) and a control bar with buttons.
class ExerciseScreen {
public:
    ExerciseScreen()
        : m_scope(m_headless)
    {
        m_form.setBounds(0, 0, 1920, 1080);
        m_form.setColor(RGB(125, 210, 164));
        m_form.font().setName("Arial");
        m_form.show();
        for (int i = 0; i < 6; ++i)
            addPhoto(i);
        for (int i = 0; i < 12; ++i)
            addLabel(i);
        addBar();
    }
    TForm& form() { return m_form; }
    void reloadPhotos()
    {
        for (size_t i = 0; i < m_images.size(); ++i)
            loadPhoto(*m_images[i], int(i));
    }

private:
    void loadPhoto(TImage& image, int i)
    {
        if (m_jpegs.size() <= size_t(i))
            m_jpegs.push_back(encodeJpeg(photo(640, 480, i)));
        TJPEGImage& jpeg = image.picture().replaceWith<TJPEGImage>();
        jpeg.setTargetSize(300, 300);
        jpeg.loadFromMemory(m_jpegs[size_t(i)].data(), m_jpegs[size_t(i)].size());
    }
    void addPhoto(int i)
    {
        auto* frame = new TPanel(&m_form);
        frame->setParent(&m_form);
        frame->setBevelOuter(TBevelCut::bvNone);
        frame->setColor(clLime);
        frame->setBounds(160 + (i % 3) * 560, 80 + (i / 3) * 440, 304, 304);
        auto* image = new TImage(&m_form);
        image->setParent(frame);
        image->setBounds(2, 2, 300, 300);
        image->setStretch(true);
        loadPhoto(*image, i);
        m_images.push_back(image);
    }
    void addLabel(int i)
    {
        auto* label = new TLabel(&m_form);
        label->setParent(&m_form);
        label->setAutoSize(false);
        label->setBounds(110 + (i % 6) * 300, 395 + (i / 6) * 440, 280, 40);
        label->setAlignment(TAlignment::taCenter);
        label->setLayout(TTextLayout::tlCenter);
        label->setColor(RGB(254, 253, 241));
        label->font().setSize(20);
        label->setCaption("czytać gazetę");
    }
    void addBar()
    {
        auto* bar = new TPanel(&m_form);
        bar->setParent(&m_form);
        bar->setBounds(0, 945, 1920, 135);
        for (int i = 0; i < 4; ++i) {
            auto* b = new TSpeedButton(&m_form);
            b->setParent(bar);
            b->setBounds(600 + i * 200, 10, 180, 115);
            b->font().setSize(24);
            b->setCaption("DALEJ");
        }
    }

    HeadlessBackend m_headless { 1920, 1080 };
    BackendScope m_scope;
    TForm m_form { nullptr };
    std::vector<TImage*> m_images;
    std::vector<std::vector<unsigned char>> m_jpegs;
};

void BM_RenderFullHdExerciseScreen(benchmark::State& state)
{
    ExerciseScreen screen;
    PixelBuffer frame;
    Renderer::render(screen.form(), frame);
    for (auto _ : state) {
        Renderer::render(screen.form(), frame);
        benchmark::DoNotOptimize(frame.row(0));
    }
}
BENCHMARK(BM_RenderFullHdExerciseScreen)->Unit(benchmark::kMillisecond);

// The first frame after a new screen of photos: the stretched copies are made anew.
void BM_RenderFullHdAfterNewPhotos(benchmark::State& state)
{
    ExerciseScreen screen;
    PixelBuffer frame;
    for (auto _ : state) {
        state.PauseTiming();
        screen.reloadPhotos();
        state.ResumeTiming();
        Renderer::render(screen.form(), frame);
        benchmark::DoNotOptimize(frame.row(0));
    }
}
BENCHMARK(BM_RenderFullHdAfterNewPhotos)->Unit(benchmark::kMillisecond);

// Two 1600 x 1200 files at quality 85: smooth shapes (little detail, like a studio photo on a
// plain background) and the same with grain (as much detail as a camera photo). Scaling saves
// the inverse transforms, the colour conversion and the upsampling; the entropy decoding of
// every coefficient stays, so the more detail a file holds, the smaller the gain.
const std::vector<unsigned char>& bigPhoto(bool grainy)
{
    static std::vector<unsigned char> smooth = encodeJpeg(photo(1600, 1200, 3, false), 85);
    static std::vector<unsigned char> grain = encodeJpeg(photo(1600, 1200, 3, true), 85);
    return grainy ? grain : smooth;
}

void decodeBig(benchmark::State& state, int targetSide)
{
    const std::vector<unsigned char>& data = bigPhoto(state.range(0) != 0);
    for (auto _ : state) {
        TJPEGImage jpeg;
        jpeg.setTargetSize(targetSide, targetSide);
        jpeg.loadFromMemory(data.data(), data.size());
        benchmark::DoNotOptimize(jpeg.decoded().row(0));
    }
    state.counters["file_bytes"] = double(data.size());
}

void BM_DecodeJpeg1600x1200Full(benchmark::State& state)
{
    decodeBig(state, 0);
}
BENCHMARK(BM_DecodeJpeg1600x1200Full)->Arg(0)->Arg(1)->ArgName("grainy")->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg1600x1200For230x230(benchmark::State& state)
{
    decodeBig(state, 230);
}
BENCHMARK(BM_DecodeJpeg1600x1200For230x230)->Arg(0)->Arg(1)->ArgName("grainy")->Unit(benchmark::kMillisecond);

// Thirty minutes of a training's timers on virtual time: the one-second tick, the 200 ms input
// guard, the 14 ms clock animation and the 500 ms blinking, with a synchronous sound every
// tenth second.
void BM_ThirtyVirtualMinutesOfTimers(benchmark::State& state)
{
    HeadlessBackend headless;
    BackendScope scope(headless);
    for (auto _ : state) {
        TForm form(nullptr);
        int seconds = 0;
        std::vector<TTimer*> timers;
        for (int interval : { 1000, 200, 14, 500 }) {
            timers.push_back(new TTimer(&form));
            timers.back()->setInterval(interval);
            timers.back()->onTimer = [](TObject*) {};
        }
        timers[0]->onTimer = [&](TObject*) {
            if (++seconds % 10 == 0)
                headless.advance(700);
            if (seconds == 1800)
                form.close();
        };
        form.showModal();
    }
}
BENCHMARK(BM_ThirtyVirtualMinutesOfTimers)->Unit(benchmark::kMillisecond);

} // namespace
