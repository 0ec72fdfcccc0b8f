#pragma once

#include "material/CVektorPoziomow.h"
#include "material/LevelCounts.h"

#include <string>

class LevelCountsReceiver;
class RESDATFILE;

// The names of the three list entries in the archive, indexed by kind code.
extern const char* const kMaterialListNames[3];

// Reads the expressions, sentences and verbs lists of the archive, in that order, into
// material (appending levels, sets and map entries) and counts, tells form (when given) the
// level counts as they grow, and orders the level map. Writes the module's log entries.
//
// False when a list entry is missing (nothing is loaded then) or when reading a list raised
// an error (what was appended stays, the map is not ordered, the later lists are not read);
// *failure (when given) is then set to the message that went to the log.
//
// Lines are read whole, whatever their length. Element lines before the first level marker of
// a list belong to no level and are dropped, in every list alike, without touching the
// sentence name that carries over.
bool loadMaterial(const RESDATFILE& dataFile, CVektorPoziomow& material, LevelCounts& counts, LevelCountsReceiver* form,
    std::string* failure = nullptr);
