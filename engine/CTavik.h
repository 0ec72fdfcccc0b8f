#pragma once

#include "engine/CCwiczenie.h"
#include "engine/CProperties.h"
#include "engine/CWyniki.h"
#include "engine/Lcg.h"
#include "engine/LevelDecision.h"
#include "engine/TRN_RESULTS.h"
#include "material/CVektorPoziomow.h"
#include "material/LevelCounts.h"
#include "resources/Resdatfile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EngineWindow;
class LevelCountsReceiver;
class SettingsControls;

// The exercise engine: one per exercise window. It owns the archive reader, the material,
// the task record of the screen being shown, the settings of the training, the answers of the
// current segment and the results, and it generates the screens, takes the level decisions
// and completes the results record for the host.
//
// It reaches the settings panel and the window only through the two links given with
// connect(); without them it reads no settings, writes no level back and shows nothing.
//
// The operations are spread over four files by concern: CTavik.cpp (construction, settings,
// task bookkeeping), CTavikGeneration.cpp (screens), CTavikLevels.cpp (level decisions and
// segment scores), CTavikResults.cpp (the results record and the closing text).
class CTavik {
public:
    // Opens the archive at dataFilePath (the executable's folder + "/lxr_Tavik.dat" by
    // default), resets the task and the results, and prepares the module's log folders.
    explicit CTavik(const std::string& dataFilePath = defaultDataFilePath());
    CTavik(const CTavik&) = delete;
    CTavik& operator=(const CTavik&) = delete;

    static std::string defaultDataFilePath();

    void connect(SettingsControls* settings, EngineWindow* window);

    // The material of the archive; the form, when given, learns the level counts as they grow.
    bool loadMaterial(LevelCountsReceiver* form);
    // The log entry of the photos and recordings the material names but the archive lacks.
    void auditResources() const;

    // Fills props from the settings panel and logs them. False, and no training starts, when
    // the focused field refuses its text (its check shows why), and false with a message box
    // and without the log entry when a number field holds no number (the fields read until
    // then are kept) or when the training would give no cue at all: no recording played
    // (LiczbaPowtPrez 0) and no text shown.
    bool readSettings();
    void startTraining();
    void resetTask();
    void nextTaskNumber();

    // Screens.
    // What the window does for a new screen: the level (the panel's material level in sets
    // mode, else the current virtual level) and then newTask.
    void newScreenTask();
    void newTask(int32_t level, bool fromMap);
    bool fillTask(int32_t level);
    // True when the slot was refilled and the screen goes on; false when a level decision was
    // taken or the pass starts again, and the window starts a new screen.
    bool refillSlot(int32_t level, bool fromMap, int32_t slot);
    bool refill(int32_t level, int32_t slot);
    int32_t levelChange(int32_t level, bool fromMap);
    int32_t chooseTarget(int32_t count);
    int32_t kindOfLevel(int32_t r) const { return levelCounts.kindOfLevel(r); }

    // Level decisions and segments.
    bool decideLevel(int32_t bound);
    bool levelUp(int32_t bound);
    bool levelDown();
    void closeSegment();
    struct AnswerCounts {
        int32_t correct = 0;
        int32_t incorrect = 0;
    };
    AnswerCounts answerCounts() const;
    // Appends the record of the answer just judged, from the task record: its corrections held
    // to LiczbaPoprawek, its level the virtual level of Poziom as the user counts it.
    void recordAnswer(double reactionTime);
    TRN_RESULTS segmentSummary() const;

    // The results record.
    void resetResults();
    void finishResults();
    void deliverResults(double percent, bool userBreak, ResultsCallback callback);
    // The close of a training: the last segment, the merge, Percent, the closing text (logged
    // and returned), then the delivery to the host.
    std::string closeTraining(bool userBreak, ResultsCallback callback);

    Lcg& random() { return m_random; }
    // Seeds the generator with the clock's seconds, as the window does when it is created.
    void seedRandom();

    // Fired after every level decision, once levelDecision and the levels are updated.
    std::function<void()> onLevelDecision;

    RESDATFILE dataFile;
    CCwiczenie task;
    CProperties props;
    CVektorPoziomow material;
    std::vector<CWyniki> answers;
    TRN_RESULTS results;
    std::vector<TRN_RESULTS> segmentResults;
    // Beside each closed segment: how many reactions its average counts (correct answers in
    // time). A segment set without an entry here counts as measured.
    std::vector<int32_t> segmentReactions;
    double pauseTotal = 0;    // days
    double trainingStart = 0; // date-time
    LevelDecision levelDecision = LevelDecision::None;
    int32_t taskCounter = 0;
    LevelCounts levelCounts; // expressionLevels, sentenceLevels, verbLevels

private:
    bool readNumbers();
    bool readChoices();
    void readSwitches();
    void logProperties() const;
    int32_t slotCount() const;
    int32_t taskKind(int32_t level) const;
    const CZestaw& setAt(int32_t level, int32_t k) const;
    bool slotRuleHolds(int32_t kind, const CElement& e, const std::vector<const CElement*>& chosen) const;
    bool hasMaterialFor(int32_t level) const;
    bool canFillScreen(int32_t level) const;
    int32_t moveToUsableLevel(int32_t level, bool fromMap);
    int32_t moveLevelTo(int32_t position, bool fromMap);
    void logSkippedLevel(int32_t from, int32_t to) const;
    void startPass(int32_t level);
    bool fillSlot(int32_t level, int32_t kind, int32_t slot, std::vector<const CElement*>& chosen);
    bool refillPhrase(int32_t level, int32_t slot);
    bool refillSentence(int32_t level, int32_t slot);
    void endTraining();
    void writeLevelBack(const char* edit, const char* upDown, int32_t level);
    void setProps(const std::string& text);
    std::string closingText(double percent, bool userBreak) const;
    float averageReaction() const;

    SettingsControls* m_settings = nullptr;
    EngineWindow* m_window = nullptr;
    Lcg m_random;
    std::string m_propsText; // what results.Props points to
};
