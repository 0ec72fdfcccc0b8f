#pragma once

#include "widgets/Object.h"

#include <string>
#include <vector>

// A component has an owner that frees it: destroying a component destroys the components it
// owns, last created first. Deleting a component yourself takes it off its owner's list. A
// component made without an owner belongs to whoever made it (hold it in a unique_ptr).
//
// Components that hold a link to another (an up-down and its edit) ask to be told when the
// other goes away with freeNotification(), and clear the link in notification().
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* owner() const { return m_owner; }
    const std::string& name() const { return m_name; } // Windows-1250
    void setName(const std::string& name) { m_name = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    int componentCount() const { return int(m_components.size()); }
    TComponent* components(int index) const { return m_components.at(size_t(index)); }
    const std::vector<TComponent*>& ownedComponents() const { return m_components; }
    // The owned component of that name (exact bytes), or nullptr.
    TComponent* findComponent(const std::string& name) const;

    // Ownership can move: the component leaves its old owner's list.
    void setOwner(TComponent* owner);

    void freeNotification(TComponent* other);
    void removeFreeNotification(TComponent* other);
    bool isDestroying() const { return m_destroying; }

protected:
    // Called when a component this one asked about is being destroyed.
    virtual void notification(TComponent* /*destroyed*/) { }
    // Frees the owned components; derived destructors call it first when they must release
    // children while their own members are still alive.
    void destroyComponents();

private:
    TComponent* m_owner = nullptr;
    std::string m_name;
    int m_tag = 0;
    bool m_destroying = false;
    std::vector<TComponent*> m_components;
    std::vector<TComponent*> m_watchers;
};

// Shorthand for the usual cast in handlers: the sender as a given class, or nullptr.
template <class T> T* as(TObject* object)
{
    return dynamic_cast<T*>(object);
}
