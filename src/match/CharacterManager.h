#pragma once

#include "framework/events/EventManager.h"
#include "framework/services/Singleton.h"

#include <span>

namespace Ravix::Game::Levels
{
class SpawnPoint;
}

namespace Ravix::Game::Managers
{
/// Puts a match's fighters on the stage, and decides when the match is over.
class CharacterManager : public RavixSDK::Singleton<CharacterManager>
{
public:
    using CharacterList = std::span<const Handle<Characters::TCharacter>>;

    /// Unscaled seconds from the deciding death to the end of the level.
    static constexpr float VictoryDelay = 1.0f;
    static constexpr float DefeatDelay = 0.5f;

    /// When all are built, which is always before they are loaded.
    static inline StaticEvent<CharacterList> OnCharactersSpawned;
    static inline StaticEvent<CharacterList> OnCharactersLoaded;

    static void Describe(Fields<CharacterManager>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    /// The player first. They go with their stage, and their handles are then empty.
    CharacterList AllCharacters() const { return m_AllCharacters; }
    /// Whether a death has decided the match: the level then ends after `VictoryDelay` or `DefeatDelay`.
    bool IsDecided() const { return m_IsCompleted; }
    /// Null when all of them are dead.
    Characters::TCharacter* NearestOpponent(const Vector3& i_Point) const;

    /// These copy a template onto the current stage's spawn points.
    void SpawnPlayer(const Characters::TCharacter* i_Player, Transform* i_Parent);
    void SpawnAI(const Characters::TCharacter* i_AI, Transform* i_Parent);
    /// Puts the player and the first opponent back where they started.
    void resetPositions();

private:
    void spawn(const Characters::TCharacter* i_Template, const Levels::SpawnPoint* i_Point, Transform* i_Parent);
    Routine buildCharacters();
    /// False when all are built.
    bool buildNext();
    void stopBuilding();

    void onTransitionHideComplete(eTransitionType i_Type);
    void onLevelStared();
    void onDeathEvent(Characters::TCharacter* i_Character);

    Handle<Characters::TCharacter> m_PlayerTemplate;
    bool m_UsePracticeDummy = false;
    Handle<Characters::TCharacter> m_AITemplate;
    Handle<Characters::TCharacter> m_PracticeDummyTemplate;

    std::vector<Handle<Characters::TCharacter>> m_AllCharacters;
    size_t m_BuiltCount = 0;
    Routine m_Building;
    bool m_IsCompleted = false; ///< The match is decided.
};
}
