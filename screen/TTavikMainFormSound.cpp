// The recording of the target: played when a target is presented, once more by itself after
// a delay, and on request a limited number of times.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "media/Media.h"
#include "screen/TrainingState.h"
#include "support/Log.h"

#include <algorithm>

void TTavikMainForm::GlosnikClick()
{
    CCwiczenie& t = engine.task;
    int32_t allowed = engine.props.LiczbaPowtPrez;
    if (allowed == 0)
        return;
    if (t.repetitions >= allowed || t.state == TrainingState::Ending)
        return;
    if (countReplay)
        t.repetitions += 1;
    else
        countReplay = true;
    idleSeconds = 0;
    if (controlBar) {
        if (t.repetitions < allowed)
            controlBar->ShowSpeaker();
        else
            controlBar->HideSpeaker();
    }
    playRecording();
    t.startTime = now() - t.pauseTime;
}

void TTavikMainForm::playRecording()
{
    const CCwiczenie& t = engine.task;
    std::string name;
    if (kindValid() && t.target >= 0 && t.target < kSlots)
        name = t.item(CElement::Sound, t.target);
    std::replace(name.begin(), name.end(), ' ', '_');
    std::string entry = "wav\\Tavik\\" + name + ".wav";
    if (PlayWave(engine.dataFile, entry, SND_SYNC) != -1)
        return;
    if (engine.dataFile.FindEntry("not_found.wav") >= 0)
        PlayWave(engine.dataFile, "not_found.wav", SND_SYNC);
    // "Błąd odtworzenia dźwięku: "
    LogWrite("lxr_Tavik",
        "B\xB3\xB9"
        "d odtworzenia d\x9F"
        "wi\xEAku: "
            + entry);
}
