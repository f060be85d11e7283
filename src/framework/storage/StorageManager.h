#pragma once

#include "framework/services/Singleton.h"

namespace RavixSDK
{
class StorageManager;

/// The framework's stored keys, and the level that is being played.
class StorageManagerBase : public Singleton<StorageManager>
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::StorageManager};

    static void Describe(Fields<StorageManagerBase>& i_Fields);

    /// Kept in memory only: a new run starts at `HighScoreLevel`, which this raises and never lowers.
    virtual int CurrentLevel() const { return m_CurrentLevel; }
    virtual void SetCurrentLevel(int i_Level);

    int HighScoreLevel() const;
    int CurrentLevelAttempts() const;
    int HighScore() const;
    /// Levels started, won or not.
    int LevelCount() const;
    void SetLevelCount(int i_Count);
    bool HasGDPRConsent() const;
    void SetHasGDPRConsent(bool i_HasConsent);

    /// Every key of the store, not only these.
    void ClearStoredKeys();
    void OpenPersistentPath();

    int DefaultStartlevel = 1;

private:
    int m_CurrentLevel = 0;
};

class StorageManager : public StorageManagerBase
{
public:
    std::string SavedStats() const;
    void SetSavedStats(std::string_view i_Stats);
    std::string PlayerStoredName() const;
    void SetPlayerStoredName(std::string_view i_Name);
};
}
