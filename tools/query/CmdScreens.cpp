// tavik-inspect screens ARCHIVE --seed S [--screens K] [--answers cw...] [--set NAME=VALUE ...]: what the
// generator makes of the archive under the given settings, screen by screen, without answers
// or with the answers given (--answers cw...: c correct, w wrong, one a screen, repeated).
#include "engine/CTavik.h"
#include "settings/CaptureSettings.h"
#include "settings/FormControls.h"
#include "settings/TTavikPanelForm.h"
#include "support/Convert.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "support/ProcessInfo.h"
#include "tools/query/OpenArchive.h"
#include "tools/query/Output.h"
#include "tools/query/SettingArguments.h"
#include "tools/query/Subcommand.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>

namespace {

const char* const kUsage = "ARCHIWUM --seed S [--screens K] [--answers cw...] [--set NAZWA=WARTOŚĆ ...]";

struct Options {
    std::string archive;
    uint32_t seed = 0;
    int32_t screens = 10;
    std::string answers; // c correct, w wrong; empty: no answers
    SettingList settings;
};

bool parse(const std::vector<std::string>& args, Options& options)
{
    bool haveSeed = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--seed" && hasValue) {
            const std::string& text = args[++i];
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            haveSeed = error == std::errc() && end == text.data() + text.size() && !text.empty();
        } else if (a == "--screens" && hasValue) {
            std::optional<int> n = tryStrToInt(args[++i]);
            if (!n || *n < 0)
                return false;
            options.screens = *n;
        } else if (a == "--answers" && hasValue) {
            options.answers = args[++i];
            if (options.answers.empty() || options.answers.find_first_not_of("cw") != std::string::npos)
                return false;
        } else if (a == "--set" && hasValue) {
            if (!parseSetArgument(args[++i], options.settings))
                return false;
        } else if (options.archive.empty() && a.rfind("--", 0) != 0) {
            options.archive = a;
        } else {
            return false;
        }
    }
    return haveSeed && !options.archive.empty();
}

void printScreen(const CTavik& engine)
{
    const CCwiczenie& task = engine.task;
    std::string sets;
    for (int32_t s = 0; s < task.count; ++s)
        sets += (s ? "," : "") + std::to_string(task.setIndex[s]);
    printRecord({ "screen", std::to_string(engine.props.Poziom), std::to_string(task.count), sets,
        std::to_string(task.target), task.sentence });
}

int runScreens(CTavik& engine, const Options& options)
{
    engine.onLevelDecision = [&engine] {
        const CProperties& p = engine.props;
        printRecord({ "decision", std::string(1, static_cast<char>(engine.levelDecision)),
            std::to_string((p.Zestawy ? p.PoziomMat : p.PoziomWirt) + 1) });
    };
    for (int32_t screen = 0; screen < options.screens; ++screen) {
        engine.newScreenTask();
        bool ended = engine.task.state == TrainingState::Ending;
        if (ended)
            printRecord({ "end" });
        // The window draws the target of a new screen over the slots in use; none, no draw.
        engine.chooseTarget(engine.task.count);
        printScreen(engine);
        if (ended)
            break;
        if (!options.answers.empty()) {
            engine.task.correct = options.answers[screen % options.answers.size()] == 'c';
            engine.recordAnswer(0);
        }
    }
    return 0;
}

// The panel lives on a headless backend whose clock is the system's, like a fresh settings
// form in the host; its message boxes go to stderr and are dismissed.
struct HeadlessPanel {
    HeadlessBackend headless;
    BackendScope scope { headless };
    TTavikPanelForm form { nullptr };
    FormControls controls { form, "Tavik", [this](LPAR& list) { CaptureSettings(*form.Panel_Tavik, list); } };

    HeadlessPanel()
    {
        headless.setStartDateTime(SystemClock().now());
        headless.messageBoxResponder = reportMessageBox;
        form.show();
    }
};

int run(const std::vector<std::string>& args)
{
    Options options;
    if (!parse(args, options))
        return usageOf("screens", kUsage);
    if (!openArchive(options.archive))
        return 1;
    if (!environmentValue("APPDATA").empty())
        LogCreateFolders("lxr_Tavik");
    auto panel = std::make_unique<HeadlessPanel>();
    CTavik engine(options.archive);
    engine.connect(&panel->controls, nullptr);
    if (!engine.loadMaterial(&panel->form))
        return failWith("nie można wczytać materiału z „" + options.archive + "”");
    if (!applySettings(panel->form, options.settings))
        return 1;
    engine.random().seed(options.seed);
    if (!engine.readSettings())
        return 1;
    engine.startTraining();
    return runScreens(engine, options);
}

Subcommand::Registrar reg({ "screens", kUsage, run });

} // namespace
