#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CVektorPoziomow;
class RESDATFILE;

// One photo or recording the material names but the archive lacks.
struct MissingResource {
    int32_t level = 0; // real level index + 1
    int32_t set = 0;   // set index within the level + 1
    std::string name;  // the entry name last looked up
};

// Every missing photo and recording, level by level, set by set, element by element. A photo
// is found as written or with its blanks as "_"; a recording is looked up with "_" only. An
// element without a picture is not checked at all, one without a sound only for its photo.
std::vector<MissingResource> findMissingResources(const RESDATFILE& dataFile, const CVektorPoziomow& material);

// The missing list of the log entry: "\nPoziom: " + level + "\t" + set + ":\t" + name each.
std::string missingListText(const std::vector<MissingResource>& missing);

// Writes the log entry "Lista brakujących zasobów:" followed by the missing list, also when
// the list is empty.
void auditResources(const RESDATFILE& dataFile, const CVektorPoziomow& material);

// One photo of the material that the archive holds: where it is first named and its entry.
struct PresentPhoto {
    int32_t level = 0; // real level index + 1
    int32_t set = 0;   // set index within the level + 1
    int32_t index = -1;
    std::string name;
};

// Every photo the material names that the archive holds, once per entry, in material order.
std::vector<PresentPhoto> findPresentPhotos(const RESDATFILE& dataFile, const CVektorPoziomow& material);
