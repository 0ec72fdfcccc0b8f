// tavik-inspect settings [ARCHIVE] [--set NAME=VALUE ...]: the settings text of a fresh
// settings panel, with the archive's material loaded into it when given and each setting
// applied to its control the way a user would. Message boxes the panel shows go to stderr.
#include "material/LoadMaterial.h"
#include "settings/TTavikPanelForm.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "support/ProcessInfo.h"
#include "tools/query/OpenArchive.h"
#include "tools/query/Output.h"
#include "tools/query/SettingArguments.h"
#include "tools/query/Subcommand.h"
#include "widgets/HeadlessBackend.h"

#include <cstdio>

namespace {

const char* const kUsage = "[ARCHIWUM] [--set NAZWA=WARTOŚĆ ...]";

struct Options {
    std::string archive;
    SettingList settings;
};

bool parse(const std::vector<std::string>& args, Options& options)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--set" && i + 1 < args.size()) {
            if (!parseSetArgument(args[++i], options.settings))
                return false;
        } else if (options.archive.empty() && a.rfind("--", 0) != 0) {
            options.archive = a;
        } else {
            return false;
        }
    }
    return true;
}

bool loadInto(TTavikPanelForm& form, const std::string& path)
{
    std::unique_ptr<RESDATFILE> archive = openArchive(path);
    if (!archive)
        return false;
    if (!environmentValue("APPDATA").empty())
        LogCreateFolders("lxr_Tavik");
    CVektorPoziomow material;
    LevelCounts counts;
    std::string failure;
    if (loadMaterial(*archive, material, counts, &form, &failure))
        return true;
    std::fprintf(stderr, "%s\n", cp1250::toUtf8(failure).c_str());
    return false;
}

int run(const std::vector<std::string>& args)
{
    Options options;
    if (!parse(args, options))
        return usageOf("settings", kUsage);
    HeadlessBackend headless;
    BackendScope scope(headless);
    headless.messageBoxResponder = reportMessageBox;
    TTavikPanelForm form(nullptr);
    form.show();
    if (!options.archive.empty() && !loadInto(form, options.archive))
        return 1;
    if (!applySettings(form, options.settings))
        return 1;
    printRecord({ form.settingsText() });
    return 0;
}

Subcommand::Registrar reg({ "settings", kUsage, run });

} // namespace
