/*
 * Turns the overlaps found in each step into enter and exit calls on both colliders' listeners.
 * Pairs collect in m_Found, and Announce compares them with the sorted m_Touching left from
 * before. Listeners may disable or destroy colliders during a call, which can come back in through
 * Drop, so m_Touching is always updated before anyone is told.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/scene/Scene.h"

namespace
{
constexpr size_t ExpectedPairs = 256;

using Notice = void (ITriggerListener::*)(Collider&);

void Tell(Handle<Collider> i_Own, Handle<Collider> i_Other, Notice i_Notice)
{
    // By index and through handles: a listener may add components, or destroy either side.
    for (size_t i = 0; i_Own && i_Other && i < i_Own->GetSceneObject()->Components().size(); ++i)
    {
        if (auto* listener = dynamic_cast<ITriggerListener*>(i_Own->GetSceneObject()->Components()[i].get()))
            (listener->*i_Notice)(*i_Other);
    }
}

bool IsPresent(const Collider* i_Collider)
{
    return i_Collider && i_Collider->IsActiveAndEnabled();
}
}

TriggerContacts::TriggerContacts()
{
    m_Found.reserve(ExpectedPairs);
    m_Touching.reserve(ExpectedPairs);
}

void TriggerContacts::Found(Collider& i_Trigger, Collider& i_Other)
{
    m_Found.push_back({&i_Trigger, &i_Other});
}

void TriggerContacts::Announce()
{
    // Sorting serves the binary search below and sets the order of the enter calls.
    std::sort(m_Found.begin(), m_Found.end());
    endWhere([this](const Pair& i_Pair) { return !std::binary_search(m_Found.begin(), m_Found.end(), i_Pair); });

    for (const Pair& pair : m_Found)
    {
        // One search answers both whether the pair is already known and where it belongs. It is
        // repeated for each pair because listeners may have changed m_Touching in between.
        const auto [place, end] = std::equal_range(m_Touching.begin(), m_Touching.end(), pair);
        const auto arePresent = [&] { return IsPresent(pair.Trigger) && IsPresent(pair.Other); };
        if (place != end || !arePresent())
            continue;
        // Stored before the calls, so that a listener that disables a collider finds the contact
        // here and ends it through Drop.
        m_Touching.insert(place, pair);
        Tell(pair.Trigger, pair.Other, &ITriggerListener::OnTriggerEnter);
        // The first listeners may have removed either side, in which case the other is not told of
        // an enter.
        if (arePresent())
            Tell(pair.Other, pair.Trigger, &ITriggerListener::OnTriggerEnter);
    }
    m_Found.clear();
}

void TriggerContacts::Drop(const Collider& i_Collider)
{
    const int id = i_Collider.InstanceId();
    endWhere([id](const Pair& i_Pair) { return i_Pair.Trigger.Id() == id || i_Pair.Other.Id() == id; });
}

void TriggerContacts::endWhere(FunctionRef<bool(const Pair&)> i_IsOver)
{
    // The search starts over after each exit, since a listener may end other contacts.
    for (auto over = m_Touching.begin(); (over = std::ranges::find_if(m_Touching, i_IsOver)) != m_Touching.end();)
    {
        // A copy, since erasing invalidates the iterator. Erasing before the calls also keeps the
        // restarted search from meeting this pair again.
        const Pair pair = *over;
        m_Touching.erase(over);
        // While a scene unloads, contacts are forgotten without any exit calls.
        if (Scene::IsUnloading())
            continue;
        Tell(pair.Trigger, pair.Other, &ITriggerListener::OnTriggerExit);
        Tell(pair.Other, pair.Trigger, &ITriggerListener::OnTriggerExit);
    }
}
