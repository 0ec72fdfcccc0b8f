// tavik-inspect audit ARCHIVE: the photos and recordings the material names but the archive
// lacks, one a line, as the pieces of the module's log entry; exit status 1 when any is missing.
#include "material/AuditResources.h"
#include "material/ScreenCapacity.h"
#include "tools/query/LoadedMaterial.h"
#include "tools/query/Output.h"
#include "tools/query/Subcommand.h"

namespace {

int run(const std::vector<std::string>& args)
{
    LoadedMaterial loaded;
    int exitCode = 0;
    if (!loaded.load(args, "audit", exitCode))
        return exitCode;
    auditResources(*loaded.archive, loaded.material);
    std::vector<MissingResource> missing = findMissingResources(*loaded.archive, loaded.material);
    for (const MissingResource& m : missing)
        printRecord({ "Poziom: " + std::to_string(m.level), std::to_string(m.set) + ":", m.name });
    // Material generation cannot use in full is a warning: the exit status stays as it is.
    for (const std::string& finding : findUnusableMaterial(loaded.material, loaded.counts))
        printRecord({ "warning: " + finding });
    return missing.empty() ? 0 : 1;
}

Subcommand::Registrar reg({ "audit", "ARCHIWUM", run });

} // namespace
