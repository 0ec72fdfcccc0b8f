// Showing a changed 1920 x 1080 form on the screen backend: the software rendering alone; a
// frame that changed everywhere (rendering, the copy of the whole picture to the window's
// surface, sending it to the display); a frame in which one caption changed (only its
// rectangle goes out).
// Needs a display (DISPLAY=:N under Xvfb); without one the benchmarks report an error.

#include "bench/common/Ratios.h"
#include "widgets/Renderer.h"
#include "widgets/Widgets.h"
#include "widgets/sdl/SdlBackend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A full-screen form with the exercise screen's kinds of content: framed slots, captions, a bar.
std::unique_ptr<TForm> exerciseLikeForm()
{
    auto form = std::make_unique<TForm>(nullptr);
    form->setBorderStyle(TFormBorderStyle::bsNone);
    form->setBounds(0, 0, 1920, 1080);
    form->setColor(RGB(125, 210, 164));
    for (int i = 0; i < 6; ++i) {
        auto* slot = new TShape(form.get());
        slot->setParent(form.get());
        slot->setBounds(60 + (i % 3) * 620, 60 + (i / 3) * 420, 300, 300);
        slot->brush().setColor(RGB(40 * i, 120, 200));
        slot->pen().setWidth(8);
        auto* caption = new TLabel(form.get());
        caption->setParent(form.get());
        caption->setBounds(60 + (i % 3) * 620, 370 + (i / 3) * 420, 0, 0);
        caption->font().setName("Arial");
        caption->font().setSize(20);
        caption->setCaption("czytać gazetę");
    }
    auto* bar = new TPanel(form.get());
    bar->setParent(form.get());
    bar->setBounds(0, 960, 1920, 120);
    bar->setColor(RGB(131, 168, 209));
    auto* time = new TLabel(form.get());
    time->setName("LCzas");
    time->setParent(bar);
    time->setBounds(40, 40, 0, 0);
    time->setCaption("0:00");
    return form;
}

std::unique_ptr<SdlBackend> openScreen(benchmark::State& state)
{
    try {
        return std::make_unique<SdlBackend>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_RenderFullHdFrame(benchmark::State& state)
{
    std::unique_ptr<TForm> form = exerciseLikeForm();
    PixelBuffer frame;
    for (auto _ : state) {
        Renderer::render(*form, frame);
        benchmark::DoNotOptimize(frame.row(0));
    }
}
BENCHMARK(BM_RenderFullHdFrame)->Unit(benchmark::kMillisecond);

// Shows the form once, then changes it with change(i) and shows it again in each iteration.
template <class Change> void showChanges(benchmark::State& state, Change change)
{
    std::unique_ptr<SdlBackend> screen = openScreen(state);
    if (!screen)
        return;
    BackendScope scope(*screen);
    std::unique_ptr<TForm> form = exerciseLikeForm();
    form->show();
    screen->presentChanged();
    int i = 0;
    int64_t shown = 0;
    for (auto _ : state) {
        change(*form, ++i);
        screen->presentChanged();
        shown += screen->lastShownPixels();
    }
    state.counters["shown_px"] = benchmark::Counter(double(shown), benchmark::Counter::kAvgIterations);
    form->hide();
}

void BM_ShowFullHdFrameChangedEverywhere(benchmark::State& state)
{
    showChanges(state, [](TForm& form, int i) { form.setColor(i % 2 ? RGB(125, 210, 164) : RGB(120, 200, 160)); });
}
BENCHMARK(BM_ShowFullHdFrameChangedEverywhere)->Unit(benchmark::kMillisecond);

void BM_ShowFullHdFrameWithOneCaptionChanged(benchmark::State& state)
{
    showChanges(state, [](TForm& form, int i) {
        dynamic_cast<TLabel*>(form.findComponent("LCzas"))->setCaption("0:0" + std::to_string(i % 10));
    });
}
BENCHMARK(BM_ShowFullHdFrameWithOneCaptionChanged)->Unit(benchmark::kMillisecond);

// The floor: an SDL program that does nothing but clear a window of the same size and show it,
// with SDL's default renderer for that window.
void BM_TrivialClearAndPresent(benchmark::State& state)
{
    std::unique_ptr<SdlBackend> screen = openScreen(state); // SDL's video set up as for the others
    if (!screen)
        return;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1920, 1080, SDL_WINDOW_BORDERLESS);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        state.SkipWithError("no window");
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    int i = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, uint8_t(++i % 2 * 40), 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Event event;
        while (SDL_PollEvent(&event)) { }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_TrivialClearAndPresent)->Unit(benchmark::kMillisecond);

BenchRatio oneCaptionToTrivial("BM_ShowFullHdFrameWithOneCaptionChanged", "BM_TrivialClearAndPresent", 1.5);

} // namespace
