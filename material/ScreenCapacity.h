#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CVektorPoziomow;
struct CPoziom;
struct LevelCounts;

// What a level can give a screen. The photos of one expression or verb screen come from one
// group of the level; with the exclusion, those of a sentence screen carry distinct
// designators, where a sentence without a designator excludes nothing; and no screen shows
// one picture twice.

// The most photos one screen of the level can show when a pass over it starts (nothing used):
// 0 for an empty level.
int32_t screenCapacity(const CPoziom& level, int32_t kind, bool exclusion);

// The distinct designators of the sets not used in the pass, every empty one counted on its own.
int32_t countFreeDesignators(const CPoziom& level);

// The material generation cannot use in full, one finding a text (Windows-1250), level by
// level as the real index + 1: empty levels, levels with fewer sets than a screen of six photos
// needs, groups smaller than that, sentence levels with too few designators for the exclusion.
std::vector<std::string> findUnusableMaterial(const CVektorPoziomow& material, const LevelCounts& counts);

// Writes the findings to the module's log as one entry; nothing when there are none.
void logUnusableMaterial(const CVektorPoziomow& material, const LevelCounts& counts);
