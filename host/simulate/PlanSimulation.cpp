#include "host/simulate/PlanSimulation.h"

#include "engine/TrainingState.h"
#include "host/ResultsPrinter.h"
#include "screen/TTavikMainForm.h"
#include "settings/SettingInput.h"
#include "settings/TTavikPanelForm.h"
#include "support/Cp1250.h"
#include "widgets/EventLoop.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Input.h"
#include "widgets/Widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The results callback is a plain function: the run in progress receives the record through
// this pointer (one training at a time on the one user-interface thread).
SimulatedTraining* g_receiving = nullptr;

void receiveResults(TRN_RESULTS& results)
{
    if (!g_receiving)
        return;
    g_receiving->resultsText = formatResults(results);
    g_receiving->score = results.score;
    g_receiving->total = results.Total;
}

// The settings form comes first, so that it outlives the window that reads it.
struct Session {
    HeadlessBackend headless { 1024, 768 };
    BackendScope scope { headless };
    TTavikPanelForm settings { nullptr };
    std::unique_ptr<TTavikMainForm> window;
};

int userLevel(const CTavik& engine)
{
    const CProperties& p = engine.props;
    return (p.Zestawy ? p.PoziomMat : p.PoziomWirt) + 1;
}

// Watches the window after every event and answers each target it starts to wait for.
class Patient {
public:
    Patient(Session& session, const PatientModel& model, uint32_t seed, SimulatedTraining& training)
        : m_session(session)
        , m_window(*session.window)
        , m_patient(model, seed ^ 0x9E3779B9u)
        , m_training(training)
    {
    }

    // Called after every event of the loop; true once the window has closed.
    bool step()
    {
        if (!m_window.isVisible())
            return true;
        const CCwiczenie& task = m_window.engine.task;
        if (task.state == TrainingState::Ending && m_training.end == TrainingEnd::Unknown)
            m_training.end = whyEnding();
        bool waiting
            = task.state == TrainingState::Answering && m_window.centerPanel()->isVisible() && task.target >= 0;
        if (waiting && (!m_waiting || task.target != m_target))
            startWait(task.target);
        m_waiting = waiting;
        return false;
    }

    void noteDecision()
    {
        LevelStep step { seconds(), userLevel(m_window.engine), static_cast<char>(m_window.engine.levelDecision) };
        m_training.path.push_back(step);
        m_lastDecisionTicks = m_session.headless.ticks();
    }

    double seconds() const { return double(m_session.headless.ticks() - m_startTicks) / 1000.0; }
    void start() { m_startTicks = m_session.headless.ticks(); }

private:
    void startWait(int target)
    {
        m_target = target;
        int wait = ++m_waits;
        SimulatedAnswer answer = m_patient.answer(userLevel(m_window.engine));
        if (answer.kind == SimulatedAnswer::Kind::None)
            return;
        rememberScreen();
        int slot = target;
        if (answer.kind == SimulatedAnswer::Kind::Wrong)
            slot = wrongSlot(target);
        m_tried[target].push_back(slot);
        m_session.headless.after(answer.seconds, [this, wait, slot] { give(wait, slot); });
    }

    // The patient remembers, for each target of a screen, the photos already tried for it.
    void rememberScreen()
    {
        const CCwiczenie& task = m_window.engine.task;
        std::vector<int32_t> screen(task.setIndex.begin(), task.setIndex.begin() + std::max(0, task.count));
        if (screen == m_screen)
            return;
        m_screen = std::move(screen);
        m_tried.clear();
    }

    // A wrong answer picks a photo still in play that the patient has not tried yet for this
    // target; with none left, the patient finds the target.
    int wrongSlot(int target)
    {
        const std::vector<int>& tried = m_tried[target];
        std::vector<int> open;
        for (int s = 0; s < m_window.engine.task.count; ++s)
            if (s != target && m_window.flow().slot(s).frameShown && !m_window.flow().slot(s).removed
                && std::find(tried.begin(), tried.end(), s) == tried.end())
                open.push_back(s);
        if (open.empty())
            return target;
        return open[size_t(m_patient.pick(int(open.size())))];
    }

    // The answer lands only while the window still waits on the same target.
    void give(int wait, int slot)
    {
        const CCwiczenie& task = m_window.engine.task;
        if (wait != m_waits || !m_window.isVisible() || task.state != TrainingState::Answering || slot >= task.count)
            return;
        m_training.answers.push_back({ seconds(), slot, slot == task.target });
        Input::click(*m_window.slot(slot).photo());
    }

    TrainingEnd whyEnding() const
    {
        const CProperties& p = m_window.engine.props;
        if (m_window.flow().isTrainingOver() || seconds() >= double(p.CzasTreningu) * 60.0)
            return TrainingEnd::Time;
        if (m_lastDecisionTicks == m_session.headless.ticks()) {
            if (m_window.engine.levelDecision == LevelDecision::Lowered)
                return TrainingEnd::BelowFirstLevel;
            if (m_window.engine.levelDecision == LevelDecision::Raised)
                return TrainingEnd::AboveLastLevel;
        }
        return TrainingEnd::Material;
    }

    Session& m_session;
    TTavikMainForm& m_window;
    SimulatedPatient m_patient;
    SimulatedTraining& m_training;
    int64_t m_startTicks = 0;
    int64_t m_lastDecisionTicks = -1;
    bool m_waiting = false;
    int m_target = -1;
    int m_waits = 0;
    std::vector<int32_t> m_screen;           // the set indices of the screen in play
    std::map<int, std::vector<int>> m_tried; // target slot -> slots answered for it on this screen
};

bool applyPlanSettings(TTavikPanelForm& form, const Plan& plan, std::string* error)
{
    for (const auto& [name, value] : plan.settings) {
        std::string why;
        if (!applySetting(form, name, value, &why)) {
            *error = cp1250::toUtf8(name) + ": " + why;
            return false;
        }
    }
    return true;
}

} // namespace

bool simulateTraining(const Plan& plan, uint32_t seed, SimulatedTraining& training, std::string* error)
{
    training = SimulatedTraining {};
    training.seed = seed;
    Session session;
    // A value the panel refuses is corrected by the panel after its message, as for a user;
    // the message is kept for the caller to show.
    session.headless.messageBoxResponder = [&training](const MessageBoxRequest& box) {
        training.panelMessages.push_back(cp1250::toUtf8(box.text));
        return mrOk;
    };
    session.settings.show();
    if (!applyPlanSettings(session.settings, plan, error))
        return false;
    session.window = std::make_unique<TTavikMainForm>(nullptr, session.settings, plan.archive);
    TTavikMainForm& window = *session.window;
    if (window.materialFailed) {
        *error = "nie można wczytać materiału z „" + plan.archive + "”";
        return false;
    }
    window.engine.random().seed(seed);
    window.resultsCallback = receiveResults;
    Patient patient(session, plan.patient, seed, training);
    window.engine.onLevelDecision = [&patient] { patient.noteDecision(); };
    g_receiving = &training;
    patient.start();
    window.show();
    training.startLevel = userLevel(window.engine);
    EventLoop::runUntil([&patient] { return patient.step(); });
    g_receiving = nullptr;
    training.seconds = patient.seconds();
    training.finalLevel = training.path.empty() ? training.startLevel : training.path.back().level;
    if (training.end == TrainingEnd::Unknown)
        training.end = TrainingEnd::Time;
    return true;
}
