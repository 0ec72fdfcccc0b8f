// Keys, mouse and touch: the training keys, the cursor among the photos and the answers by
// pointing.
#include "screen/TTavikMainForm.h"

#include "controlbar/AskTempo.h"
#include "controlbar/ControlPanel.h"
#include "engine/TrainingState.h"
#include "screen/cleverlabel/UntCleverLabel.h"

#include <algorithm>

namespace {

bool onlyCtrl(TShiftState shift)
{
    return shift == ssCtrl;
}

} // namespace

void TTavikMainForm::FormKeyDown(uint16_t key, TShiftState shift)
{
    if (key == vk::Escape) {
        m_flow.stop();
        return;
    }
    if (m_flow.isTrainingOver() || !m_bar)
        return;
    // A held key repeats: only the cursor keeps moving, a repeat never answers, replays,
    // pauses or asks for anything again.
    if ((shift & ssRepeat) && key != vk::Left && key != vk::Up && key != vk::Right && key != vk::Down)
        return;
    if (key == vk::Pause) {
        m_flow.pauseKey();
        return;
    }
    if (engine.task.state > TrainingState::Answering || !engine.props.Klawiatura)
        return;
    keyTraining(key, shift);
}

void TTavikMainForm::keyTraining(uint16_t key, TShiftState shift)
{
    switch (key) {
    case vk::Return:
    case 'G':
        m_flow.chooseAnswer();
        return;
    case vk::Space:
        m_flow.replayByKey();
        return;
    case vk::Left:
        m_flow.moveCursor(TrainingFlow::Direction::Left);
        return;
    case vk::Up:
        m_flow.moveCursor(TrainingFlow::Direction::Up);
        return;
    case vk::Right:
        m_flow.moveCursor(TrainingFlow::Direction::Right);
        return;
    case vk::Down:
        m_flow.moveCursor(TrainingFlow::Direction::Down);
        return;
    case vk::Multiply:
        m_flow.setTempo(AskTempo(m_bar, m_flow.tempo()));
        return;
    case vk::Add:
        numpadPlus(shift);
        return;
    case vk::F11:
        if (onlyCtrl(shift))
            ShowDiagnostics();
        return;
    default:
        return;
    }
}

void TTavikMainForm::numpadPlus(TShiftState shift)
{
    if (!onlyCtrl(shift)) {
        m_flow.newScreen();
        return;
    }
    m_flow.replaceRandomSlot();
}

void TTavikMainForm::FormKeyUp(uint16_t key, TShiftState shift)
{
    if (key != vk::Tab || engine.task.state != TrainingState::Answering || !m_bar)
        return;
    m_flow.moveCursor(
        shift & (ssShift | ssAlt | ssCtrl) ? TrainingFlow::Direction::Left : TrainingFlow::Direction::Right);
}

// A label of a slot's caption (row 0) or photo (row 1); any other label is of no slot.
void TTavikMainForm::labelPressed(const TLabel* label, TMouseButton button)
{
    int row = 0;
    int slot = -1;
    for (int s = 0; s < kSlots && slot < 0; ++s) {
        if (m_slots[s]->captionLabel() == label) {
            row = 0;
            slot = s;
        } else if (m_slots[s]->frameLabel() == label) {
            row = 1;
            slot = s;
        }
    }
    m_flow.pressLabel(row, slot, button == TMouseButton::mbRight);
}
