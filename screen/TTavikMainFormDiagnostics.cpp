// The hidden message for the people who prepare the material: where the training stands in
// the level map and what every slot of the screen holds.
#include "screen/TTavikMainForm.h"

#include "material/MaterialKind.h"
#include "screen/ScreenTexts.h"

#include <algorithm>

namespace {

// A kind outside the three gives an empty name, so the segment line then shows the number followed
// by empty brackets.
std::string kindName(int32_t kind)
{
    switch (kind) {
    case MaterialKind::Expressions:
        return screenText(ScreenText::KindExpressions);
    case MaterialKind::Sentences:
        return screenText(ScreenText::KindSentences);
    case MaterialKind::Verbs:
        return screenText(ScreenText::KindVerbs);
    default:
        return "";
    }
}

// A kind without levels still shows its empty brackets, so the map always has all three.
std::string levelMap(const LevelCounts& counts, int32_t total, int32_t current)
{
    // Levels count from zero here. With 3 expression levels, 2 sentence levels, a total of 7 and
    // current 4 the map reads {Wy}[---]{Zd}[-x]{Cz}[--].
    std::string map = "{Wy}[";
    int32_t sentencesFrom = counts.expressionLevels;
    int32_t verbsFrom = counts.expressionLevels + counts.sentenceLevels;
    // The loop goes one step past the last level, because a last group without levels opens at i
    // == total; that step adds brackets but no mark.
    for (int32_t i = 0; i <= total; ++i) {
        if (i == sentencesFrom)
            map += "]{Zd}[";
        if (i == verbsFrom)
            map += "]{Cz}[";
        if (i < total)
            map += i == current ? "x" : "-";
    }
    return map + "]";
}

} // namespace

std::string TTavikMainForm::diagnosticsText()
{
    const CCwiczenie& t = engine.task;
    int32_t level = engine.props.Poziom;
    int32_t kind = engine.kindOfLevel(level);
    // The task may hold a target outside the slots; the sound and the correct caption below are
    // read through this clamped index, so -1 reads slot 0.
    int32_t target = std::clamp(t.target, 0, kSlots - 1);
    CPoziom copy = engine.material.getLevel(level);
    auto n = [](int32_t v) { return std::to_string(v); };
    std::string text = "\nPoziom = \t" + n(level);
    text += "\nPoziom wirt. = \t" + n(engine.material.virtualLevel(level));
    text += "\nSegment = \t" + n(kind) + "\t(" + kindName(kind) + ")";
    text += "\n\nMapa poziomu: \t"
        + levelMap(engine.levelCounts, static_cast<int32_t>(engine.material.levels.size()), level);
    // The set index counts from zero in the task and is shown from one.
    text += screenText(ScreenText::DiagnosticsSet) + n(t.sentenceSet + 1);
    text += screenText(ScreenText::DiagnosticsRemaining) + n(engine.material.remainingCount(level)) + " / "
        + n(engine.material.setCount(level));
    int32_t freeTags = CVektorPoziomow::countFreeTags(copy);
    text += screenText(ScreenText::DiagnosticsTags) + n(freeTags) + " / " + n(CVektorPoziomow::countAllTags(copy));
    // The target is printed unclamped, so a value outside the slots can be seen here although the
    // lines below read a valid slot.
    text += screenText(ScreenText::DiagnosticsSlots) + n(t.replaceSlot) + " / " + n(t.target);
    text += "\nZdanie = \t" + t.sentence;
    text += "\n";
    for (int s = 0; s < std::clamp(t.count, 0, kSlots); ++s) {
        text += "\nIdx/Czas/Pd/Dp/Obr : [" + t.item(CElement::Tag, s) + "]\t<" + t.item(CElement::Verb, s) + ">" + "\t{"
            + t.item(CElement::Before, s) + "}" + "\t(" + t.item(CElement::After, s) + ")" + "\t["
            + t.item(CElement::Picture, s) + "]";
    }
    text += screenText(ScreenText::DiagnosticsSound) + t.item(CElement::Sound, target) + "]";
    // The same choice of field by kind as for the captions under the photos. Any other kind falls
    // through to Verb, but the range check below then leaves the answer empty.
    CElement::Field caption = kind == MaterialKind::Expressions ? CElement::Text
        : kind == MaterialKind::Sentences                       ? CElement::Answer
                                                                : CElement::Verb;
    std::string correct = kind >= 0 && kind <= 2 ? t.item(caption, target) : "";
    text += "\nPoprawny = \t\t{" + correct + "}";
    return text;
}

// Reached with Ctrl+F11 through keyTraining, so it needs the keyboard setting on and a task state
// not past Answering.
void TTavikMainForm::ShowDiagnostics()
{
    messageDlg(diagnosticsText(), TMsgDlgType::mtInformation, mbCancel);
}
