#pragma once

#include "widgets/Component.h"

// Tells whether a component still exists: the dispatcher holds one across a handler that may
// free the component it was called for, and touches the component afterwards only if alive().
class TComponentWatch final : public TComponent {
public:
    explicit TComponentWatch(TComponent* watched)
        : TComponent(nullptr)
        , m_watched(watched)
    {
        freeNotification(watched);
    }
    bool alive() const { return m_watched != nullptr; }

protected:
    void notification(TComponent* destroyed) override
    {
        if (destroyed == m_watched)
            m_watched = nullptr;
    }

private:
    TComponent* m_watched;
};
