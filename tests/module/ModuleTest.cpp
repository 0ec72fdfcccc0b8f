#include "host/ModuleLibrary.h"
#include "module/ScriptInterface.h"
#include "tests/common/TempDir.h"
#include "tools/archive/ArchiveWriter.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string libraryPath()
{
    const char* bin = std::getenv("TAVIK_BIN");
    return std::string(bin ? bin : "bin") + "/" + script::kLibraryFile;
}

// A small archive of material: one level of six items of each kind, without photos or sounds
// (the window shows and plays its defaults, or nothing).
void writeArchive(const std::string& path)
{
    ArchiveWriter writer;
    writer.add("lxr_Tav_ik_Wyrazenia.txt",
        "POZIOM 1\n1. pies szczeka\n2. kot pije\n3. ptak leci\n4. ryba pływa\n"
        "5. koń biegnie\n6. mama gotuje\n");
    writer.add("lxr_Tav_ik_Zdania.txt",
        "POZIOM 1\n1. Ala <ma> kota. [obraz] ma_kota {ma} #1\n"
        "2. Ola <je> zupę. [obraz] je_zupe {je} #2\n"
        "3. Ela <pije> mleko. [obraz] pije_mleko {pije} #3\n"
        "4. Jan <czyta> list. [obraz] czyta_list {czyta} #4\n");
    writer.add("lxr_Tav_ik_Czasowniki.txt", "POZIOM 1\n1. biegać\n2. pisać\n3. czytać\n4. spać\n5. jeść\n6. pić\n");
    ASSERT_TRUE(writer.writeFile(path));
}

// What the callback received, copied while the record was valid.
struct Delivery {
    std::vector<unsigned char> bytes;
    std::string props;
    bool scriptIsNull = false;
};
std::vector<Delivery> deliveries;
// What the host does from inside its callback, if anything.
std::function<void()> duringCallback;

void recordResults(TRN_RESULTS& results)
{
    Delivery d;
    const auto* raw = reinterpret_cast<const unsigned char*>(&results);
    d.bytes.assign(raw, raw + sizeof(TRN_RESULTS));
    d.props = results.Props ? results.Props : "";
    d.scriptIsNull = results.Script == nullptr;
    deliveries.push_back(std::move(d));
    if (duringCallback)
        duringCallback();
}

template <class T> T at(const std::vector<unsigned char>& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The module loaded afresh for every test, the way a host loads it, with a host application
// whose executable lies in a temporary folder (where the module looks for its archive).
class ModuleTest : public ::testing::Test {
protected:
    ModuleTest()
        : m_scope(headless)
    {
        setenv("APPDATA", dir.path().c_str(), 1); // no Kalmor/Lexoria below: nothing is logged
        deliveries.clear();
        duringCallback = nullptr;
    }
    void SetUp() override
    {
        try {
            module = std::make_unique<ModuleLibrary>(libraryPath());
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }
    ~ModuleTest() override
    {
        duringCallback = nullptr;
        if (module)
            module->finalizeScriptForms();
        unload();
    }

    template <class T> T* dataExport(const char* name) { return *static_cast<T**>(module->symbol(name)); }
    void unload() { module.reset(); }

    // A training that the user breaks off with Esc after the given seconds.
    int train(int32_t first, int32_t second, double seconds = 4)
    {
        headless.after(seconds, [] { Input::pressKey(vk::Escape); });
        return module->showExerForm(first, second);
    }

    HeadlessBackend headless;
    TApplication* ownApplication = &Application(); // the widget layer's, before any host's
    TempDir dir;
    TApplication hostApplication { dir.path() + "/host" };
    TScreen hostScreen;
    std::unique_ptr<ModuleLibrary> module;

private:
    BackendScope m_scope;
};

TEST_F(ModuleTest, ScriptInfoIsTheFixedDescriptionAnyTime)
{
    auto expected = [] {
        std::vector<unsigned char> bytes(160, 0);
        std::memcpy(bytes.data(), "Pojmowanie", 10);
        std::memcpy(bytes.data() + 50, "Tavik - Pojmowanie", 18);
        std::memcpy(bytes.data() + 130, "Tavik", 5);
        return bytes;
    }();
    EXPECT_EQ(module->getScriptInfo(nullptr), nullptr);
    for (int stage = 0; stage < 3; ++stage) {
        if (stage == 1)
            module->initializeScriptForms(&hostApplication, &hostScreen);
        if (stage == 2)
            module->finalizeScriptForms();
        SCRIPT_INIT record;
        std::memset(&record, 0xAA, sizeof record);
        ASSERT_EQ(module->getScriptInfo(&record), &record);
        std::vector<unsigned char> bytes(160);
        std::memcpy(bytes.data(), &record, 160);
        EXPECT_EQ(bytes, expected) << "stage " << stage;
    }
}

TEST_F(ModuleTest, NoFormsBeforeInitialisationAndAfterFinalisation)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    auto expectNoForms = [&] {
        EXPECT_EQ(module->getPanelAddress(), nullptr);
        EXPECT_EQ(module->getPropFormAddress(), nullptr);
        EXPECT_EQ(module->getExerFormAddress(), nullptr);
        EXPECT_EQ(dataExport<TTavikMainForm>("_TavikMainForm"), nullptr);
        EXPECT_EQ(dataExport<TTavikPanelForm>("_TavikPanelForm"), nullptr);
        EXPECT_EQ(module->showExerForm(1, 2), -1);
        EXPECT_EQ(module->setCallbackFunction(&recordResults), 0);
    };
    expectNoForms();

    ASSERT_EQ(module->initializeScriptForms(&hostApplication, &hostScreen), 0);
    ASSERT_NE(module->getExerFormAddress(), nullptr);
    ASSERT_NE(module->getPanelAddress(), nullptr);
    EXPECT_EQ(module->getPanelAddress()->name(), "Panel_Tavik");
    EXPECT_EQ(dataExport<TTavikMainForm>("_TavikMainForm"), module->getExerFormAddress());
    EXPECT_EQ(dataExport<TTavikPanelForm>("_TavikPanelForm"), module->getPropFormAddress());
    // The forms belong to the host's application.
    EXPECT_EQ(reinterpret_cast<TComponent*>(module->getPropFormAddress())->owner(), &hostApplication);
    // A second initialisation changes nothing.
    TTavikMainForm* window = module->getExerFormAddress();
    EXPECT_EQ(module->initializeScriptForms(&hostApplication, &hostScreen), -1);
    EXPECT_EQ(module->getExerFormAddress(), window);

    module->finalizeScriptForms();
    expectNoForms();
    module->finalizeScriptForms();
    expectNoForms();
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(ModuleTest, HostObjectsAreInstalledAndTheModulesOwnComeBackAtUnload)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    TApplication& own = Application();
    TScreen& ownScreen = Screen();
    ASSERT_EQ(module->initializeScriptForms(&hostApplication, &hostScreen), 0);
    EXPECT_EQ(&Application(), &hostApplication);
    EXPECT_EQ(&Screen(), &hostScreen);
    module->finalizeScriptForms();
    EXPECT_EQ(&Application(), &hostApplication);
    unload();
    EXPECT_EQ(&Application(), &own);
    EXPECT_EQ(&Screen(), &ownScreen);
}

TEST_F(ModuleTest, MissingArchiveFailsButLeavesBothForms)
{
    EXPECT_EQ(module->initializeScriptForms(&hostApplication, &hostScreen), -1);
    EXPECT_NE(module->getExerFormAddress(), nullptr);
    EXPECT_NE(module->getPropFormAddress(), nullptr);
    // Shown anyway, the window closes itself at once.
    headless.after(30, [] { Input::pressKey(vk::Escape); });
    EXPECT_EQ(module->showExerForm(1, 2), 0);
    EXPECT_LT(headless.ticks(), 30000);
}

// The host's order: callback, panel, trainings, finalisation; each training delivers one record
// with the host values unchanged, and the engine's record is reset after each callback.
TEST_F(ModuleTest, TrainingsDeliverTheirRecordsThroughTheCallback)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    ASSERT_EQ(module->initializeScriptForms(&hostApplication, &hostScreen), 0);
    EXPECT_EQ(module->setCallbackFunction(&recordResults), 0);
    ASSERT_NE(module->getPanelAddress(), nullptr);

    const int32_t values[][2] = { { -7, 2147483647 }, { 0, -2147483647 - 1 } };
    for (const auto& v : values)
        EXPECT_EQ(train(v[0], v[1]), 0);
    ASSERT_EQ(deliveries.size(), 2u);
    for (size_t i = 0; i < deliveries.size(); ++i) {
        const std::vector<unsigned char>& r = deliveries[i].bytes;
        EXPECT_EQ(at<int32_t>(r, 24), values[i][0]);
        EXPECT_EQ(at<int32_t>(r, 28), values[i][1]);
        EXPECT_EQ(at<int32_t>(r, 32), 100); // LevelStart without answers
        EXPECT_EQ(at<int32_t>(r, 48), 0);   // Total
        EXPECT_EQ(at<double>(r, 104), 0.0); // Percent
        EXPECT_EQ(r[112], 1);               // UsrBreak: Esc
        EXPECT_GT(at<double>(r, 8), 0.0);   // workTime
        EXPECT_TRUE(deliveries[i].scriptIsNull);
        EXPECT_NE(deliveries[i].props.find("TavikUDNoElements=4"), std::string::npos) << deliveries[i].props;
    }

    // A null callback makes no call.
    module->setCallbackFunction(nullptr);
    EXPECT_EQ(train(1, 1), 0);
    EXPECT_EQ(deliveries.size(), 2u);
}

// What the window raises while it is shown is reported in a message box, the window is asked
// to close and the host gets -1: nothing crosses the C interface.
TEST_F(ModuleTest, AnExceptionDuringATrainingIsShownAndReportedAsFailure)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    ASSERT_EQ(module->initializeScriptForms(&hostApplication, &hostScreen), 0);
    TForm* window = nullptr;
    for (TComponent* c : hostApplication.ownedComponents())
        if (c->className() == "TTavikMainForm")
            window = dynamic_cast<TForm*>(c);
    ASSERT_NE(window, nullptr);
    window->onShow = [](TObject*) { throw std::runtime_error("zepsute okno"); };

    EXPECT_EQ(module->showExerForm(1, 2), -1);
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    EXPECT_EQ(headless.messageBoxes()[0].request.text, "zepsute okno");
    EXPECT_FALSE(window->isModal());
}

} // namespace

namespace {

// The calls a host can make, in any order; each gives its result (0 for the void ones).
enum class Call { initialize, initializeAgain, show, finalize, setCallback, clearCallback };

struct Step {
    Call call;
    int expected = 0;
    std::vector<std::pair<Call, int>> insideCallback = {}; // made from the callback, with their results
};

struct MisuseCase {
    const char* name;
    std::vector<Step> steps;
    size_t deliveries;
    const char* logged; // a line the module logs about it, or nullptr
};

const MisuseCase kMisuse[] = {
    { "calls before initialisation",
        { { Call::show, -1 }, { Call::finalize }, { Call::finalize }, { Call::setCallback }, { Call::initialize, 0 },
            { Call::show, 0 } },
        1, nullptr },
    { "a second initialisation",
        { { Call::initialize, 0 }, { Call::initializeAgain, -1 }, { Call::setCallback }, { Call::show, 0 } }, 1,
        "Ponowne wywołanie InitializeScriptForms bez FinalizeScriptForms: odrzucone." },
    { "a training from inside the callback",
        { { Call::initialize, 0 }, { Call::setCallback }, { Call::show, 0, { { Call::show, -1 } } },
            { Call::show, 0 } },
        2, "ShowExerForm wywołane w trakcie treningu: odrzucone." },
    { "finalisation from inside the callback",
        { { Call::initialize, 0 }, { Call::setCallback }, { Call::show, 0, { { Call::finalize, 0 } } },
            { Call::show, -1 }, { Call::finalize }, { Call::initialize, 0 }, { Call::show, 0 } },
        2, "FinalizeScriptForms wywołane w trakcie treningu: okna zostaną zwolnione po zamknięciu okna treningu." },
    { "initialisation from inside the callback",
        { { Call::initialize, 0 }, { Call::setCallback }, { Call::show, 0, { { Call::initializeAgain, -1 } } },
            { Call::show, 0 } },
        2, "Ponowne wywołanie InitializeScriptForms bez FinalizeScriptForms: odrzucone." },
    { "a new callback from inside the callback",
        { { Call::initialize, 0 }, { Call::setCallback }, { Call::show, 0, { { Call::clearCallback, 0 } } },
            { Call::show, 0 } },
        1, "SetCallbackFunction wywołane w trakcie treningu: nowa funkcja obowiązuje od następnego treningu." },
    { "finalisation and a training from inside the callback",
        { { Call::initialize, 0 }, { Call::setCallback },
            { Call::show, 0, { { Call::finalize, 0 }, { Call::show, -1 }, { Call::finalize, 0 } } },
            { Call::show, -1 } },
        1, "FinalizeScriptForms wywołane w trakcie treningu" },
};

} // namespace

class ModuleMisuseTest : public ModuleTest {
protected:
    int make(Call call)
    {
        switch (call) {
        case Call::initialize:
        case Call::initializeAgain:
            return module->initializeScriptForms(&hostApplication, &hostScreen);
        case Call::show:
            return train(1, 2);
        case Call::finalize:
            module->finalizeScriptForms();
            return 0;
        case Call::setCallback:
            return module->setCallbackFunction(&recordResults);
        case Call::clearCallback:
            return module->setCallbackFunction(nullptr);
        }
        return 0;
    }
    std::string log() const
    {
        std::string all;
        std::filesystem::path folder = dir.path() + "/Kalmor/Lexoria/Log/lxr_Tavik";
        if (std::filesystem::is_directory(folder))
            for (const auto& e : std::filesystem::directory_iterator(folder)) {
                std::ifstream in(e.path());
                std::stringstream text;
                text << in.rdbuf();
                all += text.str();
            }
        return all;
    }
};

// Every sequence ends with the results it should and leaves no message box; what the module
// refused or put off is in its log. The sanitizer build runs the same table.
TEST_F(ModuleMisuseTest, HostMistakesGiveResultCodesNotCrashes)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    for (const MisuseCase& c : kMisuse) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path() + "/Kalmor");
        std::filesystem::create_directories(dir.path() + "/Kalmor/Lexoria/Log/lxr_Tavik");
        deliveries.clear();
        unload();
        ASSERT_NO_FATAL_FAILURE(SetUp()); // a fresh load of the module
        for (const Step& step : c.steps) {
            std::vector<int> inside;
            duringCallback = [&] {
                if (inside.empty())
                    for (const auto& [call, expected] : step.insideCallback)
                        inside.push_back(make(call));
            };
            EXPECT_EQ(make(step.call), step.expected) << int(step.call);
            duringCallback = nullptr;
            if (!step.insideCallback.empty()) {
                ASSERT_EQ(inside.size(), step.insideCallback.size());
                for (size_t i = 0; i < inside.size(); ++i)
                    EXPECT_EQ(inside[i], step.insideCallback[i].second) << "inside the callback, call " << i;
            }
        }
        EXPECT_EQ(deliveries.size(), c.deliveries);
        EXPECT_TRUE(headless.messageBoxes().empty()) << headless.messageBoxes()[0].request.text;
        if (c.logged) {
            EXPECT_NE(log().find(c.logged), std::string::npos) << log();
        }
        module->finalizeScriptForms();
        unload();
        EXPECT_EQ(&Application(), ownApplication);
    }
}

// Unloading without FinalizeScriptForms: the module releases its windows itself, and the host
// deletes its application afterwards without touching code that is gone.
TEST_F(ModuleMisuseTest, UnloadingWithoutFinalisationReleasesTheWindows)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    std::filesystem::create_directories(dir.path() + "/Kalmor/Lexoria/Log/lxr_Tavik");
    auto application = std::make_unique<TApplication>(dir.path() + "/host");
    ASSERT_EQ(module->initializeScriptForms(application.get(), &hostScreen), 0);
    module->setCallbackFunction(&recordResults);
    EXPECT_EQ(train(1, 2), 0);
    unload();
    EXPECT_TRUE(application->ownedComponents().empty());
    EXPECT_EQ(&Application(), ownApplication);
    application.reset();
    EXPECT_NE(
        log().find("Biblioteka zwolniona bez FinalizeScriptForms: moduł sam zamknął swoje okna."), std::string::npos)
        << log();
}

// The host deletes its application, and with it the windows, before it finalises: the module
// hears of it and frees nothing twice.
TEST_F(ModuleMisuseTest, AHostThatDeletesItsApplicationFirst)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    auto application = std::make_unique<TApplication>(dir.path() + "/host");
    ASSERT_EQ(module->initializeScriptForms(application.get(), &hostScreen), 0);
    application.reset();
    EXPECT_EQ(module->getExerFormAddress(), nullptr);
    EXPECT_EQ(module->getPanelAddress(), nullptr);
    EXPECT_EQ(module->showExerForm(1, 2), -1);
    module->finalizeScriptForms();
    EXPECT_EQ(module->initializeScriptForms(&hostApplication, &hostScreen), 0);
    module->finalizeScriptForms();
    unload();
}

// Null host objects with a backend the host installed: the module's own application and
// screen, on that backend.
TEST_F(ModuleMisuseTest, NullHostObjectsUseTheModulesOwnOnTheHostsBackend)
{
    writeArchive(dir.path() + "/lxr_Tavik.dat");
    std::string exeName = ownApplication->exeName();
    ownApplication->setExeName(dir.path() + "/host");
    ASSERT_EQ(module->initializeScriptForms(nullptr, nullptr), 0);
    EXPECT_EQ(reinterpret_cast<TComponent*>(module->getPropFormAddress())->owner(), ownApplication);
    EXPECT_EQ(module->isSoundAvailable(), 1);
    module->setCallbackFunction(&recordResults);
    EXPECT_EQ(train(5, 6), 0);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(at<int32_t>(deliveries[0].bytes, 24), 5);
    module->finalizeScriptForms();
    unload();
    ownApplication->setExeName(exeName);
}
