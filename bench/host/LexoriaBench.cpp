#include "host/Caseload.h"
#include "host/LexoriaWindow.h"
#include "host/PatientPage.h"
#include "host/store/Store.h"
#include "settings/SettingInput.h"
#include "settings/TTavikPanelForm.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Renderer.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// A headless backend, application and screen for the life of a benchmark.
struct Headless {
    HeadlessBackend backend;
    BackendScope scope { backend };
    TApplication application { "/opt/lexoria/lexoria" };
    TScreen screen;
    TApplication* previousApplication = installApplication(&application);
    TScreen* previousScreen = installScreen(&screen);
    ~Headless()
    {
        installScreen(previousScreen);
        installApplication(previousApplication);
    }
};

void loadLevels(TTavikPanelForm& form)
{
    form.setLevelCount(0, 5);
    form.setLevelCount(1, 4);
    form.setLevelCount(2, 6);
    form.setLevelMaximum(15);
}

std::string scratchDatabase(const char* name)
{
    std::string path
        = (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".db")).string();
    std::filesystem::remove(path);
    return path;
}

TrainingRecord recordAt(int i)
{
    TrainingRecord r;
    r.recordKey = newRecordKey();
    r.startedAt = "2026-12-" + std::to_string(1 + i % 28) + "T09:00:00.000";
    r.Total = 20;
    r.Correct = i % 20;
    r.LevelStart = 1 + i % 5;
    r.LevelStop = 2 + i % 5;
    r.score = float(i % 200 - 100);
    r.Percent = 99;
    r.Props = "TavikCkPoziom=1; TavikUDNoElements=4; TavikUDPoziom=3; ";
    return r;
}

// A patient with that many trainings in a fresh database; the patient's id.
int64_t patientWithTrainings(const std::string& path, int trainings)
{
    std::unique_ptr<Store> store = Store::open(path);
    const int64_t id = store->addPatient("Anna K.");
    for (int i = 0; i < 20; ++i)
        store->addPatient("Pacjent " + std::to_string(i));
    for (int i = 0; i < trainings; ++i)
        store->addTraining(id, recordAt(i));
    return id;
}

// Opening a patient from the list: the page with the panel set to the patient's settings and
// the last trainings, rendered, then back to the list, rendered.
void openPatient(benchmark::State& state, int trainings)
{
    Headless headless;
    const std::string path = scratchDatabase("lexoria-bench-open");
    const int64_t id = patientWithTrainings(path, trainings);
    Caseload caseload(path);
    TTavikPanelForm form(nullptr);
    loadLevels(form);
    LexoriaWindow window(nullptr, caseload, form);
    window.show();
    PixelBuffer frame;
    for (auto _ : state) {
        window.showPatient(id);
        Renderer::render(window, frame);
        window.showList();
        Renderer::render(window, frame);
    }
    benchmark::DoNotOptimize(frame);
    std::filesystem::remove(path);
}

void BM_OpenPatientWithoutTrainings(benchmark::State& state)
{
    openPatient(state, 0);
}
BENCHMARK(BM_OpenPatientWithoutTrainings)->Unit(benchmark::kMillisecond);

void BM_OpenPatientWith1000Trainings(benchmark::State& state)
{
    openPatient(state, 1000);
}
BENCHMARK(BM_OpenPatientWith1000Trainings)->Unit(benchmark::kMillisecond);

// The floor of the restore: a fresh panel as the module sets one up.
void BM_FreshPanelSetUp(benchmark::State& state)
{
    Headless headless;
    for (auto _ : state) {
        TTavikPanelForm form(nullptr);
        form.show();
        loadLevels(form);
        benchmark::DoNotOptimize(form.Panel_Tavik);
    }
}
BENCHMARK(BM_FreshPanelSetUp)->Unit(benchmark::kMicrosecond);

// Opening the page of a patient whose settings differ from the defaults in the mode, the
// kind, the level, the number of photos and several switches, right after a patient with the
// defaults: the panel's defaults go back, then the patient's settings, as a user would set them,
// and the last trainings are listed.
void BM_RestorePatientSettings(benchmark::State& state)
{
    Headless headless;
    const std::string path = scratchDatabase("lexoria-bench-restore");
    int64_t anna = 0, jan = 0;
    Caseload caseload(path);
    caseload.add("Anna K.", &anna);
    caseload.add("Jan", &jan);
    TTavikPanelForm form(nullptr);
    loadLevels(form);
    LexoriaWindow window(nullptr, caseload, form);
    window.show();
    window.showPatient(anna);
    std::string error;
    applySettings(form,
        { { "CkZestawy", "1" }, { "RBZdania", "1" }, { "UDPoziomMaterial", "3" }, { "UDNoElements", "6" },
            { "CkPodpis", "0" }, { "CkCzasReakcji", "1" }, { "RBUzupelnianie", "1" }, { "CBSzybkosc", "2" } },
        &error);
    window.showList();
    const Patient withSettings = *caseload.patient(anna);
    const Patient withDefaults = *caseload.patient(jan);
    PatientPage& page = *window.patientPage();
    window.showPatient(jan);
    for (auto _ : state) {
        state.PauseTiming();
        page.open(withDefaults);
        state.ResumeTiming();
        benchmark::DoNotOptimize(page.open(withSettings));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_RestorePatientSettings)->Unit(benchmark::kMicrosecond);

} // namespace
