#pragma once

#include "engine/core/Object.h"

#include <span>
#include <vector>

namespace Ravix::Game::Skins
{
struct SkinConfig;
}

namespace Ravix::Game::Weapons
{
class WeaponConfig;
}

namespace Ravix::Game::Entities::Characters::AIs
{
/// The levels that a pool serves, both ends included. Of several pools the first that serves a level is used.
struct LevelRange
{
    static void Describe(Fields<LevelRange>& i_Fields);

    int MinLevel = 0;
    int MaxLevel = 0;
};

struct SkinPoolData : LevelRange
{
    static void Describe(Fields<SkinPoolData>& i_Fields);

    std::vector<std::string> Skins;
};

struct WeaponPoolData : LevelRange
{
    static void Describe(Fields<WeaponPoolData>& i_Fields);

    std::vector<std::string> Weapons;
};

struct CardPoolData : LevelRange
{
    static void Describe(Fields<CardPoolData>& i_Fields);

    std::vector<std::string> Cards;
};

class AISkinData
{
public:
    static void Describe(Fields<AISkinData>& i_Fields);

    /// A random skin of the current level's pool, or of the last pool when it has none. Null for an unknown name. Of
    /// the pool's skins it takes one that neither the player nor any other fighter wears, or else one that the player
    /// doesn't, when there is such a skin, so that the opponents are told apart.
    const Skins::SkinConfig* GetSkinConfig(const Skins::SkinConfig* i_PlayersSkin = nullptr,
                                           std::span<const Skins::SkinConfig* const> i_OthersSkins = {}) const;
    /// Logs an error for each stretch of levels, from 1 on, that no pool serves.
    void Validate() const;

private:
    std::string getSkinName(const Skins::SkinConfig* i_PlayersSkin,
                            std::span<const Skins::SkinConfig* const> i_OthersSkins) const;

    bool m_DebugSkin = false;
    std::string m_SkinsToDebug;
    std::vector<SkinPoolData> m_SkinPool;
};

class AIWeaponData
{
public:
    static void Describe(Fields<AIWeaponData>& i_Fields);

    /// Drawn as a skin is.
    const Weapons::WeaponConfig* GetWeaponConfig() const;
    void Validate() const;

private:
    std::string getWeaponName() const;

    bool m_DebugWeapon = false;
    std::string m_WeaponToDebug;
    std::vector<WeaponPoolData> m_WeaponPool;
};

class AIFightCardData
{
public:
    static void Describe(Fields<AIFightCardData>& i_Fields);

    /// A random combo for the current level: up to three strike cards, then a knock-down card. Empty without the last.
    std::vector<std::string> GetCards() const;
    void Validate() const;

private:
    bool m_DebugCard = false;
    std::vector<std::string> m_CardsToDebug;
    std::vector<CardPoolData> m_Cards;
};
}
