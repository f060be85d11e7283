/*
 * Draws an opponent's skin, weapon and combo at random from pools that are tied to ranges of
 * levels. A draw finds the pool of the stored current level, narrows its names if need be and
 * picks among them; for skins and weapons the config then turns the name into its settings. Skins
 * and weapons fall back on the last pool when no pool serves the level, while cards fall back on a
 * fixed list. The Validate methods share one check that reports the levels left without a pool.
 */
#include "fighters/settings/LoadoutPools.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"

#include <limits>

namespace Ravix::Game::Entities::Characters::AIs
{
namespace
{
using Names = std::vector<std::string>;

// The finisher comes on top, so a full combo has four cards.
constexpr size_t StrikesInACombo = 3;

/// Null when no pool serves the current level.
template <class Pool>
const Pool* CurrentPool(const std::vector<Pool>& i_Pools)
{
    const int level = RavixSDK::StorageManager::Instance()->CurrentLevel();
    // The order of the list matters: with pools for levels 1 to 5 and 4 to 9, level 5 gets the
    // first.
    for (const Pool& pool : i_Pools)
        if (pool.MinLevel <= level && level <= pool.MaxLevel)
            return &pool;
    return nullptr;
}

/// The names of the current level's pool, or of the last pool when none serves it.
template <class Pool>
Names PoolNames(const std::vector<Pool>& i_Pools, Names Pool::*i_Names)
{
    // Must come before back(), which is undefined on an empty vector.
    if (i_Pools.empty())
        return {};
    const Pool* pool = CurrentPool(i_Pools);
    // The member pointer picks the list to read, so that one function serves skins and weapons
    // alike.
    return (pool ? *pool : i_Pools.back()).*i_Names;
}

std::string DrawName(const Names& i_Names)
{
    // The test keeps Random::Index from being asked for an index into nothing.
    return i_Names.empty() ? std::string() : i_Names[Random::Index(i_Names.size())];
}

/// The names that pass the test, or all of them when none does.
template <class Test>
Names PreferWhere(Names i_Names, Test i_Test)
{
    // A preference, not a filter: a test that every name fails changes nothing, so a list with
    // names in it never comes back empty.
    Names passing;
    std::ranges::copy_if(i_Names, std::back_inserter(passing), i_Test);
    return passing.empty() ? i_Names : passing;
}

/// Overlapping pools are fine, since the first that serves a level wins; a level that none serves is not.
template <class Pool>
void ReportLevelsWithoutPool(const std::vector<Pool>& i_Pools, std::string_view i_Kind)
{
    // Copies just the ranges, since sorting the pools themselves would change which one wins a
    // level. Pools for 1 to 3 and 6 to 9 report levels 4 to 5, then 10 on; an empty list reports 1
    // on.
    std::vector<LevelRange> ranges(i_Pools.begin(), i_Pools.end());
    std::ranges::sort(ranges, {}, &LevelRange::MinLevel);
    int served = 0; // Every level from 1 to this one has a pool.
    for (const LevelRange& range : ranges)
    {
        // Every level is served by now, and served + 1 below would overflow.
        if (served == std::numeric_limits<int>::max())
            return;
        if (range.MinLevel > served + 1)
            Log::Error("The opponents' {} pools serve no level from {} to {}", i_Kind, served + 1, range.MinLevel - 1);
        // The maximum matters when a range lies inside an earlier one: after 1 to 9, a range of 2
        // to 4 must not bring this back to 4.
        served = std::max(served, range.MaxLevel);
    }
    if (served < std::numeric_limits<int>::max())
        Log::Error("The opponents' {} pools serve no level from {} on", i_Kind, served + 1);
}

/// Up to that many of the cards whose name holds the mark, in random order.
Names DrawCards(Names i_Cards, std::string_view i_Mark, size_t i_Count)
{
    // The mark may stand anywhere in the name, and its case counts.
    std::erase_if(i_Cards, [i_Mark](const std::string& i_Name) { return i_Name.find(i_Mark) == std::string::npos; });
    Random::Shuffle(i_Cards);
    // The minimum keeps resize from padding a short list with empty names.
    i_Cards.resize(std::min(i_Cards.size(), i_Count));
    return i_Cards;
}
}

void LevelRange::Describe(Fields<LevelRange>& i_Fields)
{
    i_Fields.Add("MinLevel", &LevelRange::MinLevel).Add("MaxLevel", &LevelRange::MaxLevel);
}

void SkinPoolData::Describe(Fields<SkinPoolData>& i_Fields)
{
    i_Fields.Base<LevelRange>().Add("Skins", &SkinPoolData::Skins);
}

void WeaponPoolData::Describe(Fields<WeaponPoolData>& i_Fields)
{
    i_Fields.Base<LevelRange>().Add("Weapons", &WeaponPoolData::Weapons);
}

void CardPoolData::Describe(Fields<CardPoolData>& i_Fields)
{
    i_Fields.Base<LevelRange>().Add("Cards", &CardPoolData::Cards);
}

void AISkinData::Describe(Fields<AISkinData>& i_Fields)
{
    i_Fields.Add("m_DebugSkin", &AISkinData::m_DebugSkin)
        .Add("m_SkinsToDebug", &AISkinData::m_SkinsToDebug)
        .Add("m_SkinPool", &AISkinData::m_SkinPool);
}

const Skins::SkinConfig* AISkinData::GetSkinConfig(const Skins::SkinConfig* i_PlayersSkin,
                                                   std::span<const Skins::SkinConfig* const> i_OthersSkins) const
{
    return RavixSDK::GameConfig::Instance()->GamePlay.Skins->GetConfig(getSkinName(i_PlayersSkin, i_OthersSkins));
}

void AISkinData::Validate() const
{
    ReportLevelsWithoutPool(m_SkinPool, "skin");
}

std::string AISkinData::getSkinName(const Skins::SkinConfig* i_PlayersSkin,
                                    std::span<const Skins::SkinConfig* const> i_OthersSkins) const
{
    // Skins are compared by their config, so two names that lead to the same config count as one
    // skin. Without the null test, a name without a config would pass for the player's when no
    // player's skin is given.
    Skins::SkinVariableEditor& skins = *RavixSDK::GameConfig::Instance()->GamePlay.Skins;
    const auto isPlayers = [&](const std::string& i_Name) {
        return i_PlayersSkin && skins.GetConfig(i_Name) == i_PlayersSkin;
    };
    const auto isOthers = [&](const std::string& i_Name) {
        return std::ranges::find(i_OthersSkins, skins.GetConfig(i_Name)) != i_OthersSkins.end();
    };
    // The player's skin is ruled out first because that matters more. From A, B and C, with the
    // player in A and another fighter in B, only C is left; if others wear both B and C, the draw
    // is between those two. A pool of A alone still gives A.
    const Names notThePlayers = PreferWhere(PoolNames(m_SkinPool, &SkinPoolData::Skins), std::not_fn(isPlayers));
    return DrawName(PreferWhere(notThePlayers, std::not_fn(isOthers)));
}

void AIWeaponData::Describe(Fields<AIWeaponData>& i_Fields)
{
    i_Fields.Add("m_DebugWeapon", &AIWeaponData::m_DebugWeapon)
        .Add("m_WeaponToDebug", &AIWeaponData::m_WeaponToDebug)
        .Add("m_WeaponPool", &AIWeaponData::m_WeaponPool);
}

const Weapons::WeaponConfig* AIWeaponData::GetWeaponConfig() const
{
    return RavixSDK::GameConfig::Instance()->GamePlay.Weapons->GetConfig(getWeaponName());
}

void AIWeaponData::Validate() const
{
    ReportLevelsWithoutPool(m_WeaponPool, "weapon");
}

std::string AIWeaponData::getWeaponName() const
{
    return DrawName(PoolNames(m_WeaponPool, &WeaponPoolData::Weapons));
}

void AIFightCardData::Describe(Fields<AIFightCardData>& i_Fields)
{
    i_Fields.Add("m_DebugCard", &AIFightCardData::m_DebugCard)
        .Add("m_CardsToDebug", &AIFightCardData::m_CardsToDebug)
        .Add("m_Cards", &AIFightCardData::m_Cards);
}

void AIFightCardData::Validate() const
{
    ReportLevelsWithoutPool(m_Cards, "card");
}

Names AIFightCardData::GetCards() const
{
    // Asks for the pool itself rather than through PoolNames, since a level without one gets the
    // built-in cards here and not those of the last pool.
    const CardPoolData* pool = CurrentPool(m_Cards);
    const Names source = pool ? pool->Cards : Names{"Punch_ST_001", "Punch_ST_002", "Punch_ST_003", "Punch_TD_001"};

    // Drawn first, since a combo without a finisher is given up whole. A lack of strikes is no
    // such obstacle: with one strike card the combo has two cards.
    const Names finishers = DrawCards(source, "TD", 1);
    if (finishers.empty())
    {
        Log::Warning("Not enough strikes or takedowns in the list.");
        return {};
    }
    Names combo = DrawCards(source, "ST", StrikesInACombo);
    combo.push_back(finishers.front());
    return combo;
}
}
