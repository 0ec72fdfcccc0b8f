#pragma once

#include "Cp1250.h"
#include "LevelCounts.h"
#include "LoadMaterial.h"
#include "Log.h"
#include "ProcessInfo.h"
#include "Resdatfile.h"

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
    // tool never creates log folders beside itself. On failure prints the usage or the
    // loader's message on stderr and sets exitCode.
    bool load(const std::vector<std::string>& args, const char* usage, int& exitCode)
    {
        if (args.size() != 1) {
            std::fprintf(stderr, "usage: tavik-inspect %s\n", usage);
            exitCode = 2;
            return false;
        }
        if (!environmentValue("APPDATA").empty())
            LogCreateFolders("lxr_Tavik");
        archive = std::make_unique<RESDATFILE>(args[0]);
        std::string failure;
        if (loadMaterial(*archive, material, counts, nullptr, &failure))
            return true;
        std::fprintf(stderr, "%s\n", cp1250::toUtf8(failure).c_str());
        exitCode = 1;
        return false;
    }
};
