/*
 * Keeps two kinds of links between components: owner to owned, and pairs that watch each other.
 * Both ends of a link are updated together, so destruction can undo it from either side.
 */
#include "widgets/Component.h"

#include <algorithm>

namespace {

void eraseOne(std::vector<TComponent*>& list, TComponent* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

} // namespace

TComponent::TComponent(TComponent* owner)
{
    setOwner(owner);
}

TComponent::~TComponent()
{
    m_destroying = true;
    destroyComponents();
    // Whoever watches this component clears its link before it disappears.
    std::vector<TComponent*> watchers;
    // The list is taken away first, because notification() may change m_watchers while the loop
    // runs.
    watchers.swap(m_watchers);
    for (TComponent* watcher : watchers) {
        eraseOne(watcher->m_watchers, this);
        watcher->notification(this);
    }
    // Runs even when the owner is deleting this component, and is what shortens the list in
    // destroyComponents().
    setOwner(nullptr);
}

void TComponent::destroyComponents()
{
    while (!m_components.empty()) {
        TComponent* last = m_components.back();
        delete last; // its destructor takes it off the list
    }
}

TComponent* TComponent::findComponent(const std::string& name) const
{
    for (TComponent* c : m_components)
        if (c->name() == name)
            return c;
    return nullptr;
}

void TComponent::setOwner(TComponent* owner)
{
    if (owner == m_owner)
        return;
    if (m_owner)
        eraseOne(m_owner->m_components, this);
    m_owner = owner;
    if (m_owner)
        m_owner->m_components.push_back(this);
}

void TComponent::freeNotification(TComponent* other)
{
    if (!other || other == this)
        return;
    // A watch is recorded once on both sides, so asking again adds nothing and one removal ends
    // it.
    if (std::find(m_watchers.begin(), m_watchers.end(), other) == m_watchers.end()) {
        m_watchers.push_back(other);
        other->m_watchers.push_back(this);
    }
}

void TComponent::removeFreeNotification(TComponent* other)
{
    if (!other)
        return;
    eraseOne(m_watchers, other);
    eraseOne(other->m_watchers, this);
}
