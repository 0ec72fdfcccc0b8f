// Keys, mouse and touch: the training keys, the cursor among the photos and the answers by
// pointing.
#include "screen/TTavikMainForm.h"

#include "controlbar/AskTempo.h"
#include "controlbar/ControlPanel.h"
#include "screen/TrainingState.h"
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
        Stop();
        return;
    }
    if (trainingOver || !controlBar)
        return;
    if (key == vk::Pause) {
        PauseKey();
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
        ChooseAnswer();
        return;
    case vk::Space:
        if (TimerOpoznienie->isEnabled())
            return;
        TimerOpoznienie->setEnabled(true);
        countReplay = true;
        GlosnikClick();
        return;
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down:
        MoveCursor(key);
        return;
    case vk::Multiply: {
        int32_t chosen = AskTempo(controlBar, tempo);
        // Nothing marked in the dialog keeps the tempo the training had.
        if (chosen >= 1 && chosen <= 3) {
            tempo = chosen;
            engine.props.Szybkosc = chosen;
        }
        return;
    }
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
        NewScreen();
        return;
    }
    engine.task.replaceSlot = engine.random().index(engine.task.count);
    if (!ReplaceFound())
        NewScreen();
}

void TTavikMainForm::FormKeyUp(uint16_t key, TShiftState shift)
{
    if (key != vk::Tab || engine.task.state != TrainingState::Answering || !controlBar)
        return;
    MoveCursor(shift & (ssShift | ssAlt | ssCtrl) ? vk::Left : vk::Right);
}

void TTavikMainForm::MoveCursor(uint16_t direction)
{
    if (TimerOpoznienie->isEnabled())
        return;
    TimerOpoznienie->setEnabled(true);
    CCwiczenie& t = engine.task;
    int n = std::clamp(t.count, 0, kSlots);
    int h = n / 2;
    int r = t.cursorRow;
    int c = t.cursorSlot;
    auto shown = [&](int k) { return (r == 0 ? captionPanels[k] : framePanels[k])->isVisible(); };
    if (direction == vk::Down) {
        if (c >= h)
            return;
        if (shown(c + h))
            c += h;
    } else if (direction == vk::Up) {
        if (c < h)
            return;
        if (shown(c - h))
            c -= h;
    } else if (direction == vk::Right) {
        int k = c + 1;
        while (k < n && !shown(k))
            ++k;
        if (k >= n)
            for (k = 0; k < c && !shown(k); ++k) { }
        c = k < n && shown(k) ? k : c;
    } else if (direction == vk::Left) {
        int k = c - 1;
        while (k >= 0 && !shown(k))
            --k;
        if (k < 0)
            for (k = n - 1; k > c && !shown(k); --k) { }
        c = k >= 0 && shown(k) ? k : c;
    }
    t.replaceSlot = c;
    PlaceCursor(r, c, true, clYellow);
}

void TTavikMainForm::RysunekOnClick(int slot)
{
    if (!engine.props.Mysz)
        return;
    engine.task.clickRow = 0;
    engine.task.clickSlot = slot < engine.task.count ? slot : 0;
    SelectByMouse();
}

void TTavikMainForm::PanelClick(TPanel* panel)
{
    if (!engine.props.Mysz)
        return;
    int slot = 0;
    for (int s = 0; s < std::min(engine.task.count, kSlots); ++s)
        if (captionPanels[s] == panel)
            slot = s;
    engine.task.clickRow = 0;
    engine.task.clickSlot = slot;
    SelectByMouse();
}

int TTavikMainForm::slotOfLabel(const TLabel* label, int& row) const
{
    for (int s = 0; s < std::min(engine.task.count, kSlots); ++s) {
        if (captionLabels[s] == label) {
            row = 0;
            return s;
        }
        if (frameLabels[s] == label) {
            row = 1;
            return s;
        }
    }
    return -1;
}

void TTavikMainForm::LabelMouseDown(TLabel* label, TMouseButton button)
{
    if (!engine.props.Mysz || engine.task.state != TrainingState::Answering)
        return;
    int row = 0;
    int slot = slotOfLabel(label, row);
    CCwiczenie& t = engine.task;
    t.clickRow = slot < 0 ? 0 : row;
    t.clickSlot = slot < 0 ? 0 : slot;
    if (slot < 0)
        return;
    if (button == TMouseButton::mbRight) {
        t.cursorRow = row;
        t.cursorSlot = slot;
        return;
    }
    SelectByMouse();
}

void TTavikMainForm::SelectByMouse()
{
    CCwiczenie& t = engine.task;
    if (!engine.props.Mysz || t.state != TrainingState::Answering)
        return;
    t.cursorRow = t.clickRow;
    t.cursorSlot = t.clickSlot;
    t.replaceSlot = t.clickSlot;
    ChooseAnswer();
    PlaceCursor(1, t.clickSlot, true, clYellow);
}

void TTavikMainForm::DalejClick()
{
    if (!engine.props.Mysz || engine.task.state != TrainingState::Answering)
        return;
    SKursor->hide();
    NewScreen();
}
