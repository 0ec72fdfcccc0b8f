#include "host/simulate/SimulatedPatient.h"

#include <algorithm>
#include <cmath>

SimulatedPatient::SimulatedPatient(PatientModel model, uint32_t seed)
    : m_model(std::move(model))
    , m_random(seed)
{
}

double SimulatedPatient::uniform()
{
    return (double(m_random()) + 0.5) / 4294967296.0;
}

// Box-Muller: two uniform draws give two independent normal ones; the second is kept.
double SimulatedPatient::standardNormal()
{
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
    double radius = std::sqrt(-2.0 * std::log(uniform()));
    double angle = 2.0 * M_PI * uniform();
    m_spare = radius * std::sin(angle);
    m_hasSpare = true;
    return radius * std::cos(angle);
}

double SimulatedPatient::accuracyAt(int level) const
{
    if (m_model.accuracy.empty())
        return 0;
    size_t index = size_t(std::clamp<int>(level - 1, 0, int(m_model.accuracy.size()) - 1));
    return m_model.accuracy[index];
}

SimulatedAnswer SimulatedPatient::answer(int level)
{
    // Every answer takes the same three draws, so that changing one share does not shift the
    // answers that follow it.
    double late = uniform();
    double right = uniform();
    double reaction = m_model.reactionMedian * std::exp(m_model.reactionSpread * standardNormal());
    SimulatedAnswer a;
    a.seconds = std::max(0.05, reaction);
    if (late < m_model.lateShare)
        a.kind = SimulatedAnswer::Kind::None;
    else
        a.kind = right < accuracyAt(level) ? SimulatedAnswer::Kind::Correct : SimulatedAnswer::Kind::Wrong;
    return a;
}

int SimulatedPatient::pick(int count)
{
    return count > 0 ? int(m_random() % uint32_t(count)) : 0;
}
