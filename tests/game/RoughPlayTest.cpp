/*
 * Lets random taps loose on an advanced save, once for each of three seeds, and then checks that
 * the campaign can still be played on to the next level with a balance that is not negative.
 */
#include "engine/core/Files.h"
#include "framework/storage/StorageManager.h"
#include "loadout/coins/CollectableManager.h"
#include "support/SavedGameTest.h"

#include <filesystem>

namespace
{
/// A player's save from well into the game: shops, stages and cards unlocked, tutorials done.
StoreValues AdvancedSave()
{
    const Json saved =
        Json::Parse(Files::Read(Files::DefaultContentFolder() + "/../tests/fuzz/AdvancedSave.json").value()).value();
    StoreValues values;
    for (const std::string& key : saved.Keys())
    {
        // Numbers are cut to whole ones and text is kept as it is; a value of another kind is left
        // out of the save.
        if (saved[key].IsNumber())
            values[key] = static_cast<int>(saved[key].Number());
        else if (saved[key].IsText())
            values[key] = saved[key].Text();
    }
    return values;
}
}

using RoughPlay = SavedGameTest;

TEST_F(RoughPlay, AnAdvancedPlayerCanGoOnAfterRandomTapsAndServiceFaults)
{
    for (const uint64_t seed : {1, 2, 3})
    {
        m_Game.reset();
        for (const char* save : {"/save.db", "/save.backup.db"})
            std::filesystem::remove(TempFolder() + save);
        m_Options.Seed = seed;
        StartGame(AdvancedSave());
        ASSERT_TRUE(Play("monkey 60\nservice online on"));
        // Read after the random taps, which may themselves have finished a level, so the campaign
        // has to get one further from wherever they ended.
        const int level = RavixSDK::StorageManager::Instance()->CurrentLevel();
        ASSERT_TRUE(Play(fmt::format("campaign {}", level + 1))) << "seed " << seed;
        EXPECT_GE(::CollectableManager::Instance()->GetCollectable(eCollectableType::Coin), 0) << "seed " << seed;
    }
}
