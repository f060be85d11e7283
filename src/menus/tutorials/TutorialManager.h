/*
 * Declares the hub between the game and its tutorials. Notices go down through tell, which takes a
 * pointer to a TTutorial method and calls it on each tutorial. Screens and steps go the other way:
 * they call RequestComponent to find the tutorial they belong to, and the setters to clear its
 * flag.
 */
#pragma once

#include "framework/services/Singleton.h"
#include "menus/tutorials/TTutorial.h"

#include <typeindex>
#include <unordered_map>

namespace Ravix::Game::Tutorials
{
/// Keeps the stored flags of the tutorials that are still to be shown, and tells the tutorials below it, in their
/// order, what the game does.
class TutorialManager : public RavixSDK::Singleton<TutorialManager>
{
public:
    static void Describe(Fields<TutorialManager>& i_Fields);

    /// Only ever at level 1.
    bool IsVideoTutorialActive() const;
    void SetIsVideoTutorialActive(bool i_IsActive);
    bool IsCardTutorialActive() const;
    void SetIsCardTutorialActive(bool i_IsActive);
    bool IsStageTutorialActive() const;
    void SetIsStageTutorialActive(bool i_IsActive);
    bool IsWeaponTutorialActive() const;
    void SetIsWeaponTutorialActive(bool i_IsActive);

    /// The first tutorial of a class, or null.
    template <class T>
    T* RequestComponent()
    {
        // The key is the class asked for, which may be a base of the tutorial's own class. The map
        // holds plain TTutorial handles, so a hit must be cast back.
        if (const auto cached = m_ComponentCache.find(typeid(T)); cached != m_ComponentCache.end())
            return dynamic_cast<T*>(cached->second.Get());
        for (TTutorial* tutorial : m_Tutorials)
        {
            // The cast also accepts classes derived from T, so the list order decides when several
            // match.
            if (T* match = dynamic_cast<T*>(tutorial))
            {
                m_ComponentCache.emplace(typeid(T), tutorial);
                return match;
            }
        }
        // A miss isn't cached, so a later request searches the list again.
        return nullptr;
    }

    void OnEnabled() override;
    void OnDisabled() override;
    void SetRefs() override;

protected:
    void OnAwakeEvent() override { tell(&TTutorial::OnStartUp); }

private:
    // Being virtual, the method named by the pointer runs in its overridden form. A new notice
    // needs only a method in TTutorial and a call here.
    template <class... Args>
    void tell(void (TTutorial::*i_Notice)(Args...), Args... i_Args)
    {
        // The arguments are passed on without being moved, so the last tutorial gets the same
        // values as the first.
        for (TTutorial* tutorial : m_Tutorials)
            if (tutorial)
                (tutorial->*i_Notice)(i_Args...);
    }

    void onGameReset() { tell(&TTutorial::OnGameReset); }
    void onLevelStarted() { tell(&TTutorial::OnLevelStart); }
    void onTransitionShowComplete(Managers::eTransitionType i_Type);
    void onTransitionHideComplete(Managers::eTransitionType i_Type);

    std::vector<Handle<TTutorial>> m_Tutorials;
    std::unordered_map<std::type_index, Handle<TTutorial>> m_ComponentCache;
};
}
