// tavik-inspect screens ARCHIVE --seed S [--screens K] [--set NAME=VALUE ...]: what the
// generator makes of the archive under the given settings, screen by screen, without answers.
#include "CTavik.h"
#include "CaptureSettings.h"
#include "Convert.h"
#include "Cp1250.h"
#include "FormControls.h"
#include "HeadlessBackend.h"
#include "Log.h"
#include "OpenArchive.h"
#include "Output.h"
#include "ProcessInfo.h"
#include "Subcommand.h"
#include "TTavikPanelForm.h"
#include "Widgets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>

namespace {

const char* const kUsage = "ARCHIVE --seed S [--screens K] [--set NAME=VALUE ...]";

struct Options {
    std::string archive;
    uint32_t seed = 0;
    int32_t screens = 10;
    std::vector<std::pair<std::string, std::string>> settings; // Windows-1250
};

// Arrow clicks until the position is reached or stops moving.
void clickTowards(TTavikPanelForm& form, TUpDown& upDown, int target)
{
    for (int previous = upDown.position(); previous != target;) {
        bool up = target > previous;
        TPoint at = upDown.clientToForm({upDown.width() / 2, up ? 3 : upDown.height() - 3});
        Input::clickAt(form, at.x, at.y);
        int now = upDown.position();
        if (now == previous || (up ? now > target : now < target))
            return;
        previous = now;
    }
}

// A setting changed as a user changes it: an edit gets the text typed and loses the focus, a
// check box or radio button is clicked into the state 1 or 0, an up-down is clicked towards the
// position, a drop-down list gets the item index. False when the panel has no such control or
// the value does not fit it.
bool applySetting(TTavikPanelForm& form, const std::string& name, const std::string& value)
{
    TControl* control = form.control(name);
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        Input::focus(*edit);
        if (!edit->focused()) // disabled or hidden: nobody can type into it
            return false;
        edit->selectAll();
        Input::pressKey(vk::Delete);
        Input::typeText(cp1250::toUtf8(value));
        Input::focus(*form.applyButton());
        return true;
    }
    if (auto* button = dynamic_cast<TButtonControl*>(control)) {
        if (value != "0" && value != "1")
            return false;
        if (button->checked() != (value == "1"))
            Input::click(*button);
        return true;
    }
    std::optional<int> number = tryStrToInt(value);
    if (auto* list = dynamic_cast<TComboBox*>(control)) {
        if (!number || *number < -1 || *number >= static_cast<int>(list->items().size()))
            return false;
        list->setItemIndex(*number);
        return true;
    }
    if (auto* upDown = dynamic_cast<TUpDown*>(control)) {
        if (!number)
            return false;
        clickTowards(form, *upDown, *number);
        return true;
    }
    return false;
}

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
        } else if (a == "--set" && hasValue) {
            std::string setting;
            size_t equals = args[i + 1].find('=');
            if (equals == std::string::npos || !argumentToCp1250(args[++i], setting))
                return false;
            options.settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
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
    printRecord({"screen", std::to_string(engine.props.Poziom), std::to_string(task.count), sets,
        std::to_string(task.target), task.sentence});
}

int runScreens(CTavik& engine, const Options& options)
{
    engine.onLevelDecision = [&engine] {
        const CProperties& p = engine.props;
        printRecord({"decision", std::string(1, engine.levelDecision),
            std::to_string((p.Zestawy ? p.PoziomMat : p.PoziomWirt) + 1)});
    };
    for (int32_t screen = 0; screen < options.screens; ++screen) {
        engine.newScreenTask();
        bool ended = engine.task.state == CCwiczenie::kStateEnding;
        if (ended)
            printRecord({"end"});
        // The window draws the target of a new screen straight from the generator.
        engine.task.target = engine.random().index(engine.props.Obrazkow);
        printScreen(engine);
        if (ended)
            break;
    }
    return 0;
}

// The panel lives on a headless backend whose clock is the system's, like a fresh settings
// form in the host; its message boxes go to stderr and are dismissed.
struct HeadlessPanel {
    HeadlessBackend headless;
    BackendScope scope {headless};
    TTavikPanelForm form {nullptr};
    FormControls controls {form, "Tavik", [this](LPAR& list) { CaptureSettings(*form.Panel_Tavik, list); }};

    HeadlessPanel()
    {
        headless.setStartDateTime(SystemClock().now());
        headless.messageBoxResponder = [](const MessageBoxRequest& request) {
            std::fprintf(stderr, "tavik-inspect: %s\n", cp1250::toUtf8(request.text).c_str());
            return defaultAnswer(request.buttons);
        };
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
        return failWith("the material of '" + options.archive + "' cannot be loaded");
    for (const auto& [name, value] : options.settings) {
        if (!applySetting(panel->form, name, value))
            return failWith("cannot set '" + cp1250::toUtf8(name) + "' to '" + cp1250::toUtf8(value) + "'");
    }
    engine.random().seed(options.seed);
    if (!engine.readSettings())
        return 1;
    engine.startTraining();
    return runScreens(engine, options);
}

Subcommand::Registrar reg({"screens", kUsage, run});

} // namespace
