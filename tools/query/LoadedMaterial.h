#pragma once

#include "material/LevelCounts.h"
#include "material/LoadMaterial.h"
#include "resources/Resdatfile.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "support/ProcessInfo.h"
#include "tools/query/OpenArchive.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The material of an archive as the module loads it, for the material and audit subcommands.
struct LoadedMaterial {
    std::unique_ptr<RESDATFILE> archive;
    CVektorPoziomow material;
    LevelCounts counts;

    // Loads the archive named by the only argument. With APPDATA set, the module's log folders
    // are prepared below it first, so the log entries land where the module writes them; the
    // tool never creates log folders beside itself. On failure prints the usage, why the
    // archive cannot be opened, or the loader's message on stderr, and sets exitCode.
    bool load(const std::vector<std::string>& args, const char* name, int& exitCode)
    {
        exitCode = 1;
        if (args.size() != 1) {
            exitCode = usageOf(name, "ARCHIWUM");
            return false;
        }
        archive = openArchive(args[0]);
        if (!archive)
            return false;
        if (!environmentValue("APPDATA").empty())
            LogCreateFolders("lxr_Tavik");
        std::string failure;
        if (loadMaterial(*archive, material, counts, nullptr, &failure))
            return true;
        std::fprintf(stderr, "%s\n", cp1250::toUtf8(failure).c_str());
        return false;
    }
};
