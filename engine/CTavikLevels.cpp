// Level decisions and the segments of answers they close.
#include "engine/CTavik.h"

#include "engine/SegmentScore.h"
#include "engine/SettingsControls.h"
#include "support/Clock.h"
#include "support/Log.h"

#include <algorithm>

// Judges the answers gathered since the last segment, moves the level by at most one step and
// closes those answers into a segment. recordAnswer fills the answers list; decideLevel takes its
// percentage from it before closeSegment scores and empties it, and levelUp or levelDown then
// change props and pass the new level to writeLevelBack. A false result means that no level is
// left in the chosen direction, while a kept level gives true.
bool CTavik::decideLevel(int32_t bound)
{
    auto n = static_cast<int32_t>(answers.size());
    auto c = static_cast<int32_t>(
        std::count_if(answers.begin(), answers.end(), [](const CWyniki& a) { return a.correct; }));
    // Without answers c is 0 as well, so percent becomes 0 instead of a division by zero, and a
    // positive PoziomNizszy then lowers the level.
    if (n < 1)
        n = 100;
    double percent = c * 100.0 / n;
    closeSegment();
    levelDecision = LevelDecision::Kept;
    // With PoziomWyzszy 80 the level rises above 79: 4 of 5 correct (80) raises it, 79 of 100 does
    // not.
    if (percent > props.PoziomWyzszy - 1.0) {
        levelDecision = LevelDecision::Raised;
        return levelUp(bound);
    }
    if (percent < props.PoziomNizszy) {
        levelDecision = LevelDecision::Lowered;
        return levelDown();
    }
    return true;
}

bool CTavik::levelUp(int32_t bound)
{
    if (props.Zestawy) {
        // PoziomMat counts from 0, so with a bound of 5 the last level is 4, shown in the panel as
        // 5.
        if (props.PoziomMat >= bound - 1)
            return false;
        ++props.Poziom;
        ++props.PoziomMat;
        writeLevelBack("EPoziomMaterial", "UDPoziomMaterial", props.PoziomMat + 1);
    } else {
        if (props.Poziom >= bound - 1)
            return false;
        ++props.Poziom;
        writeLevelBack("EPoziom", "UDPoziom", props.Poziom + 1);
    }
    return true;
}

bool CTavik::levelDown()
{
    if (props.Zestawy) {
        if (props.PoziomMat <= 0)
            return false;
        --props.Poziom;
        --props.PoziomMat;
        writeLevelBack("EPoziomMaterial", "UDPoziomMaterial", props.PoziomMat + 1);
    } else {
        if (props.Poziom <= 0)
            return false;
        --props.Poziom;
        writeLevelBack("EPoziom", "UDPoziom", props.Poziom + 1);
    }
    return true;
}

// The level reached goes back into the settings panel, so the next training starts from it.
void CTavik::writeLevelBack(const char* edit, const char* upDown, int32_t level)
{
    if (!m_settings)
        return;
    m_settings->setText(edit, std::to_string(level));
    m_settings->setPosition(upDown, level);
    m_settings->selectItem("CBSzybkosc", props.Szybkosc - 1);
}

void CTavik::closeSegment()
{
    if (answers.empty())
        return;
    TRN_RESULTS segment = segmentscore::score(answers, Now());
    LogWrite("lxr_Tavik", "Ustawienia: " + segmentscore::logText(segment));
    segmentResults.push_back(segment);
    // Keeps both lists index for index. A segment without an entry of its own gets 1, because 0
    // would drop it from averageReaction.
    segmentReactions.resize(segmentResults.size() - 1, 1);
    segmentReactions.push_back(segmentscore::measuredReactions(answers));
    answers.clear();
}

CTavik::AnswerCounts CTavik::answerCounts() const
{
    AnswerCounts counts;
    for (const CWyniki& a : answers)
        ++(a.correct ? counts.correct : counts.incorrect);
    return counts;
}

TRN_RESULTS CTavik::segmentSummary() const
{
    return segmentscore::count(answers, Now());
}

void CTavik::recordAnswer(double reactionTime)
{
    CWyniki a;
    a.pauses = task.pauses;
    // Corrections beyond LiczbaPoprawek are not counted, which limits their weight in the score.
    a.corrections = std::min(task.corrections, props.LiczbaPoprawek);
    a.pauseTime = task.pauseTime;
    a.reactionTime = reactionTime;
    a.correct = task.correct;
    a.timeExceeded = task.timeExceeded;
    a.level = material.virtualLevel(props.Poziom) + 1;
    a.repetitions = task.repetitions;
    answers.push_back(a);
}
