/*
 * Keeps progress, consent and player data in Store under fixed keys. Getters read the store on
 * each call, so nothing has to be loaded first. The level in play is held as a member instead, and
 * setting it also updates the stored attempts and highest level.
 */
#include "framework/storage/StorageManager.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "framework/storage/StoredBool.h"

namespace RavixSDK
{
namespace
{
// These keys are the save format: changing one leaves the value saved under the old key unread.
constexpr std::string_view HighScoreLevelKey = "HighScoreLevel";
constexpr std::string_view AttemptsKey = "CurrentLevelAttempts";
constexpr std::string_view HighScoreKey = "HighScore";
constexpr std::string_view LevelCountKey = "LevelCount";
constexpr std::string_view ConsentKey = "HasGDPRConsent";
constexpr std::string_view StatsKey = "SavedStats_Player";
constexpr std::string_view NameKey = "PlayerStoredName";

/// Leaves room to count on from whatever a damaged save holds.
constexpr int HighestCount = 1'000'000'000;
}

REGISTER_TYPE(StorageManager);

void StorageManagerBase::Describe(Fields<StorageManagerBase>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("DefaultStartlevel", &StorageManagerBase::DefaultStartlevel)
        .Action("ClearStoredKeys", &StorageManagerBase::ClearStoredKeys)
        .Action("OpenPersistentPath", &StorageManagerBase::OpenPersistentPath);
}

void StorageManagerBase::SetCurrentLevel(int i_Level)
{
    // Setting the same level again keeps its attempts; only a different one starts them at 0.
    if (std::exchange(m_CurrentLevel, i_Level) != i_Level)
        Store::SetInt(AttemptsKey, 0);
    if (HighScoreLevel() < i_Level)
        Store::SetInt(HighScoreLevelKey, i_Level);
}

int StorageManagerBase::HighScoreLevel() const
{
    // With a start level of 1, a stored -5 reads as 1 and 2,000,000,000 as 1,000,000,000. The
    // start level must not exceed HighestCount, as std::clamp needs ordered bounds.
    return std::clamp(Store::GetInt(HighScoreLevelKey, DefaultStartlevel), DefaultStartlevel, HighestCount);
}

int StorageManagerBase::CurrentLevelAttempts() const
{
    return Store::GetInt(AttemptsKey);
}

int StorageManagerBase::HighScore() const
{
    return Store::GetInt(HighScoreKey);
}

int StorageManagerBase::LevelCount() const
{
    // Limited on reading, since SetLevelCount() stores what it is given.
    return std::min(Store::GetInt(LevelCountKey), HighestCount);
}

void StorageManagerBase::SetLevelCount(int i_Count)
{
    Store::SetInt(LevelCountKey, i_Count);
}

bool StorageManagerBase::HasGDPRConsent() const
{
    // A missing key reads as false, so never asked and refused look alike.
    return RavixExtendedMethods::StoredBool::GetBool(ConsentKey);
}

void StorageManagerBase::SetHasGDPRConsent(bool i_HasConsent)
{
    RavixExtendedMethods::StoredBool::SetBool(ConsentKey, i_HasConsent);
}

void StorageManagerBase::ClearStoredKeys()
{
    // The consent goes too and reads as false afterwards; the level in play stays as it is.
    Store::DeleteAll();
}

void StorageManagerBase::OpenPersistentPath()
{
    Device::OpenUrl("file://" + World::Options().DataFolder);
}

std::string StorageManager::SavedStats() const
{
    return Store::GetString(StatsKey);
}

void StorageManager::SetSavedStats(std::string_view i_Stats)
{
    Store::SetString(StatsKey, i_Stats);
}

std::string StorageManager::PlayerStoredName() const
{
    return Store::GetString(NameKey);
}

void StorageManager::SetPlayerStoredName(std::string_view i_Name)
{
    Store::SetString(NameKey, i_Name);
}
}
