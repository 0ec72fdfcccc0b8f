// Task generation: which sets of a level fill a screen, the refill of one slot, and the move to
// another level when a level's material is used up.
#include "engine/CTavik.h"

#include "engine/EngineWindow.h"
#include "material/MaterialKind.h"
#include "material/ScreenCapacity.h"
#include "support/Cp1250.h"
#include "support/Log.h"

#include <algorithm>

namespace {

// More draws than this for one slot (or one refill) end the attempt.
constexpr int32_t kDrawLimit = 10000;
// Further fills of the first screen of a pass when one fails.
constexpr int32_t kNewPassAttempts = 10;

// A log entry of generation, written here in UTF-8.
void logGeneration(const std::string& utf8)
{
    LogWrite("lxr_Tavik", cp1250::fromUtf8(utf8));
}

} // namespace

int32_t CTavik::slotCount() const
{
    // The panel offers 4 or 6; anything else is held to the six slots of the task record.
    return std::clamp(props.Obrazkow, 0, CCwiczenie::kSlots);
}

int32_t CTavik::taskKind(int32_t level) const
{
    return props.Zestawy ? props.RodzajMat : kindOfLevel(level);
}

const CZestaw& CTavik::setAt(int32_t level, int32_t k) const
{
    return material.levels[level].sets[k];
}

void CTavik::newScreenTask()
{
    if (props.Zestawy) {
        newTask(levelCounts.realIndex(props.RodzajMat, props.PoziomMat), false);
        return;
    }
    props.Poziom = props.PoziomWirt;
    newTask(props.PoziomWirt, true);
}

void CTavik::newTask(int32_t level, bool fromMap)
{
    resetTask();
    if (fromMap) {
        level = material.realLevel(level);
        props.Poziom = level;
    }
    if (level < 0 || level >= static_cast<int32_t>(material.levels.size()))
        return;
    // A new pass without answers (the start of the training, or right after a decision) goes
    // to a level only when the level can fill a screen; otherwise to the nearest one that can.
    // With answers, a level out of material is decided as before.
    if (answers.empty() && material.levels[level].used.empty() && !canFillScreen(level)) {
        level = moveToUsableLevel(level, fromMap);
        if (task.state == TrainingState::Ending)
            return;
    }
    if (hasMaterialFor(level) && fillTask(level))
        return;
    // A decision on no answers would move the patient for nothing: the pass starts again.
    if (answers.empty()) {
        material.clearUsed(level);
        startPass(level);
        return;
    }
    int32_t next = levelChange(level, fromMap);
    material.clearUsed(next);
    if (task.state == TrainingState::Ending) {
        fillTask(next);
        return;
    }
    if (!canFillScreen(next)) {
        next = moveToUsableLevel(next, fromMap);
        if (task.state == TrainingState::Ending)
            return;
        material.clearUsed(next);
    }
    startPass(next);
}

bool CTavik::canFillScreen(int32_t level) const
{
    if (level < 0 || level >= static_cast<int32_t>(material.levels.size()) || slotCount() <= 0)
        return false;
    return screenCapacity(material.levels[level], taskKind(level), props.Wykluczenia) >= slotCount();
}

// The nearest level that can fill a screen, from the level in play in the direction of the last
// decision (up after a raise, down after a lowering, else up first and then down). The levels
// passed over are logged; when none is left the training ends.
int32_t CTavik::moveToUsableLevel(int32_t level, bool fromMap)
{
    int32_t position = props.Zestawy ? props.PoziomMat : props.PoziomWirt;
    int32_t bound = props.Zestawy ? levelCounts.count(props.RodzajMat) : static_cast<int32_t>(material.map.size());
    std::vector<int32_t> steps { 1, -1 };
    if (levelDecision == LevelDecision::Raised || levelDecision == LevelDecision::Lowered)
        steps = { levelDecision == LevelDecision::Raised ? 1 : -1 };
    for (int32_t step : steps) {
        for (int32_t p = position + step; p >= 0 && p < bound; p += step) {
            int32_t real = props.Zestawy ? levelCounts.realIndex(props.RodzajMat, p) : material.realLevel(p);
            if (canFillScreen(real)) {
                logSkippedLevel(position, p);
                return moveLevelTo(p, fromMap);
            }
        }
    }
    logGeneration("Koniec treningu: poziom " + std::to_string(position + 1) + " i dalsze nie wypełnią ekranu "
        + std::to_string(slotCount()) + " zdjęć");
    endTraining();
    return level;
}

void CTavik::logSkippedLevel(int32_t from, int32_t to) const
{
    logGeneration("Poziom " + std::to_string(from + 1) + " pominięty (nie wypełni ekranu " + std::to_string(slotCount())
        + " zdjęć), dalej poziom " + std::to_string(to + 1));
}

// The level in play becomes the one at position p (within the kind in sets mode, else of the
// level map), written back into the panel like a decision's level; returns its real index.
int32_t CTavik::moveLevelTo(int32_t p, bool fromMap)
{
    if (props.Zestawy) {
        props.PoziomMat = p;
        props.Poziom = levelCounts.realIndex(props.RodzajMat, p);
        writeLevelBack("EPoziomMaterial", "UDPoziomMaterial", p + 1);
        return props.Poziom;
    }
    props.PoziomWirt = p;
    props.Poziom = fromMap ? material.realLevel(p) : p;
    writeLevelBack("EPoziom", "UDPoziom", p + 1);
    return props.Poziom;
}

// Enough unused sets for a screen, and for sentences with the exclusion enough designators.
bool CTavik::hasMaterialFor(int32_t level) const
{
    int32_t remaining = material.remainingCount(level);
    int32_t n = slotCount();
    switch (kindOfLevel(level)) {
    case MaterialKind::Expressions:
    case MaterialKind::Verbs:
        return remaining >= n && remaining > 0;
    case MaterialKind::Sentences:
        if (remaining < n || remaining <= 0)
            return false;
        return !props.Wykluczenia || countFreeDesignators(material.levels[level]) >= n;
    default:
        return remaining > 0;
    }
}

// The first screen of a new pass. A failed fill leaves slots that break the group or designator
// rule, or even show one set twice, so the pass is started again a few times until a screen
// fits. Such a screen is never shown: when every attempt fails, the training ends.
void CTavik::startPass(int32_t level)
{
    for (int32_t attempt = 0; !fillTask(level); ++attempt) {
        if (attempt >= kNewPassAttempts) {
            logGeneration("Koniec treningu: poziom " + std::to_string(level + 1) + " nie wypełnił ekranu");
            endTraining();
            return;
        }
        material.clearUsed(level);
    }
}

bool CTavik::fillTask(int32_t level)
{
    // An empty level, or an index outside all levels, gives no task and no draw.
    if (material.setCount(level) == 0)
        return false;
    int32_t kind = taskKind(level);
    int32_t n = slotCount();
    std::vector<const CElement*> chosen;
    bool complete = true;
    for (int32_t s = 0; s < n; ++s)
        complete = fillSlot(level, kind, s, chosen) && complete;
    task.count = n;
    if (kind != MaterialKind::Sentences)
        task.sentenceSet = -1;
    return complete;
}

// Expressions and verbs keep to the group of the first slot; sentences, with the exclusion, to
// designators of their own (an empty designator excludes nothing); no picture shows twice.
bool CTavik::slotRuleHolds(int32_t kind, const CElement& e, const std::vector<const CElement*>& chosen) const
{
    for (const CElement* other : chosen) {
        if (other->picture == e.picture)
            return false;
        if ((kind == MaterialKind::Expressions || kind == MaterialKind::Verbs) && other->tag != e.tag)
            return false;
        if (kind == MaterialKind::Sentences && props.Wykluczenia && !e.tag.empty() && other->tag == e.tag)
            return false;
    }
    return true;
}

// One slot of a new screen. The first draw is thrown away; then sets are drawn until one is
// unused in this pass and fits the rules of the screen, or until the draw limit, when the last
// set drawn is taken all the same and the slot reports the failure.
bool CTavik::fillSlot(int32_t level, int32_t kind, int32_t slot, std::vector<const CElement*>& chosen)
{
    int32_t sets = material.setCount(level);
    int32_t k = m_random.index(sets);
    int32_t draws = 0;
    bool fits = false;
    do {
        k = m_random.index(sets);
        ++draws;
        fits = !material.isUsed(k, level) && slotRuleHolds(kind, setAt(level, k).elements[0], chosen);
    } while (!fits && draws <= kDrawLimit);
    material.markUsed(level, k);
    const CZestaw& set = setAt(level, k);
    chosen.push_back(&set.elements[0]);
    task.putElement(slot, set.elements[0]);
    task.setIndex[slot] = k;
    if (kind == MaterialKind::Expressions || kind == MaterialKind::Verbs) {
        task.target = slot;
    } else if (kind == MaterialKind::Sentences && slot == 0) {
        task.sentence = set.name;
        task.sentenceSet = k;
        task.target = 0;
    }
    return fits;
}

bool CTavik::refillSlot(int32_t level, bool fromMap, int32_t slot)
{
    // The window only asks for a slot of the screen; any other would reach outside the record.
    if (slot < 0 || slot >= CCwiczenie::kSlots)
        return true;
    if (material.setCount(level) > 0 && material.remainingCount(level) > 0 && refill(level, slot))
        return true;
    // No decision on a segment without answers: the pass starts again on a new screen.
    if (answers.empty()) {
        material.clearUsed(level);
        return false;
    }
    material.clearUsed(levelChange(level, fromMap));
    return false;
}

bool CTavik::refill(int32_t level, int32_t slot)
{
    if (material.setCount(level) == 0)
        return false;
    if (taskKind(level) == MaterialKind::Sentences)
        return refillSentence(level, slot);
    return refillPhrase(level, slot);
}

// Expressions and verbs: an unused set whose verb and picture differ from those of every other
// slot of the screen. One counter takes every draw of the call, so the call always ends.
bool CTavik::refillPhrase(int32_t level, int32_t slot)
{
    int32_t sets = material.setCount(level);
    int32_t n = slotCount();
    int32_t draws = 0;
    bool failed = false;
    bool acceptable = false;
    int32_t k = 0;
    do {
        k = m_random.index(sets);
        ++draws;
        while (material.isUsed(k, level)) {
            k = m_random.index(sets);
            ++draws;
            if (material.remainingCount(level) < 0 || draws > kDrawLimit) {
                failed = true;
                break;
            }
        }
        const CElement& e = setAt(level, k).elements[0];
        task.putElement(slot, e);
        acceptable = true;
        for (int32_t j = 0; j < n; ++j) {
            if (j != slot && (e.verb == task.item(CElement::Verb, j) || e.picture == task.item(CElement::Picture, j)))
                acceptable = false;
        }
        if (acceptable)
            material.markUsed(level, k);
        if (failed || draws > kDrawLimit) {
            failed = true;
            break;
        }
    } while (!acceptable);
    task.target = slot;
    task.setIndex[slot] = k;
    task.sentenceSet = -1;
    task.count = n;
    if (taskKind(level) == MaterialKind::Verbs)
        task.sentence = setAt(level, k).name;
    return !failed;
}

// Sentences: an unused set of a designator no other slot shows (with Wykluczenia); a set whose
// picture is already on the screen is marked used, so it is not drawn again in this pass.
bool CTavik::refillSentence(int32_t level, int32_t slot)
{
    int32_t sets = material.setCount(level);
    int32_t n = slotCount();
    int32_t draws = 0;
    bool failed = false;
    bool rejected = false;
    int32_t k = m_random.index(sets);
    do {
        k = m_random.index(sets);
        ++draws;
        const CElement& e = setAt(level, k).elements[0];
        rejected = false;
        for (int32_t j = 0; j < n && props.Wykluczenia; ++j) {
            if (j != slot && !e.tag.empty() && e.tag == task.item(CElement::Tag, j))
                rejected = true;
        }
        for (int32_t l = 0; l < n; ++l) {
            if (e.picture == task.item(CElement::Picture, l))
                material.markUsed(level, k);
        }
        if (material.remainingCount(level) < 0 || draws > kDrawLimit) {
            failed = true;
            break;
        }
    } while (material.isUsed(k, level) || rejected);
    const CZestaw& set = setAt(level, k);
    task.putElement(slot, set.elements[0]);
    material.markUsed(level, k);
    task.sentence = set.name;
    task.sentenceSet = k;
    task.target = slot;
    task.setIndex[slot] = k;
    task.count = n;
    return !failed;
}

int32_t CTavik::levelChange(int32_t level, bool fromMap)
{
    for (CPoziom& l : material.levels)
        l.used.clear();
    bool ok = false;
    if (props.Zestawy) {
        ok = decideLevel(levelCounts.count(props.RodzajMat));
        level = levelCounts.realIndex(props.RodzajMat, props.PoziomMat);
    } else {
        props.Poziom = props.PoziomWirt;
        ok = decideLevel(static_cast<int32_t>(material.levels.size()));
        level = props.Poziom;
        props.PoziomWirt = level;
        if (fromMap) {
            level = material.realLevel(level);
            props.Poziom = level;
        }
    }
    if (onLevelDecision)
        onLevelDecision();
    if (ok && level >= 0 && level < static_cast<int32_t>(material.levels.size()))
        return level;
    endTraining();
    return level;
}

void CTavik::endTraining()
{
    if (m_window) {
        m_window->setMessages("KONIEC TRENINGU", "");
        m_window->hideCenterPanel();
        m_window->blankControlBar();
    }
    task.phase = CCwiczenie::kEndingPhase;
    task.state = TrainingState::Ending;
}

int32_t CTavik::chooseTarget(int32_t count)
{
    if (count <= 0)
        return 0;
    task.target = m_random.draw() % count;
    return task.target;
}
