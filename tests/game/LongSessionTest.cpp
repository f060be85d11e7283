#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "framework/storage/StorageManager.h"
#include "support/SavedGameTest.h"

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace
{
/// Bytes that the heap holds for the program now.
size_t HeapBytes()
{
#if defined(__has_feature) && __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// Where the pool manager keeps a pool of copies of each effect that has played.
constexpr std::string_view EffectPools = "Runtime Pool Container";

/// Leaves out the effect pools.
int CountSubtree(const SceneObject& i_Object)
{
    int count = 1;
    for (const SceneObject* child : i_Object.Children())
        if (child->Name() != EffectPools)
            count += CountSubtree(*child);
    return count;
}

/// Objects outside the pools of sequence runners and of effects.
int GameObjects()
{
    int count = 0;
    for (const SceneObject* root : Scene::Roots())
        if (root->Flags() != eObjectFlags::HiddenAndUnsaved)
            count += CountSubtree(*root);
    return count;
}

/// A pool is a hidden root that holds a sequence's template and its idle or running copies.
int LargestRunnerPool()
{
    int largest = 0;
    for (const SceneObject* root : Scene::Roots())
        if (root->Flags() == eObjectFlags::HiddenAndUnsaved)
            largest = std::max(largest, static_cast<int>(root->Children().size()) - 1);
    return largest;
}

/// The most copies of one effect under the object, which is the most of it that have played at once.
int LargestEffectPool(const SceneObject& i_Object)
{
    int largest = 0;
    for (const SceneObject* child : i_Object.Children())
    {
        if (child->Name() != EffectPools)
            largest = std::max(largest, LargestEffectPool(*child));
        else
            for (const SceneObject* pool : child->Children())
                largest = std::max(largest, static_cast<int>(pool->Children().size()));
    }
    return largest;
}

int LargestEffectPool()
{
    int largest = 0;
    for (const SceneObject* root : Scene::Roots())
        largest = std::max(largest, LargestEffectPool(*root));
    return largest;
}

/// What the engine keeps alive, read at the main menu between levels.
struct Census
{
    int Objects = GameObjects();
    int Pool = LargestRunnerPool();
    int EffectPool = LargestEffectPool();
    int Tweens = Tweens::Count();
    int Routines = Routines::Count();
    int Receivers = EventCensus::s_Receivers;
    size_t Heap = HeapBytes();
};

class LongSession : public SavedGameTest
{
protected:
    /// Plays level after level to the main menu, from a save that can buy and reach everything, and checks that the
    /// game holds no more after the last than after the first few.
    void PlayLevels(int i_Levels)
    {
        constexpr int WarmUp = 6;
        StartGame({{"HighScoreLevel", 20}, {"Coin", 1'000'000}});
        std::optional<Census> warm;
        Census most;
        for (int played = 1; played <= i_Levels; ++played)
        {
            const int level = RavixSDK::StorageManager::Instance()->CurrentLevel();
            ASSERT_TRUE(Play(fmt::format("campaign {}", level + 1))) << "level " << level;
            m_Log.clear();
            m_Log.shrink_to_fit();
            const Census now;
            if (played == WarmUp)
                warm = most = now;
            else if (warm)
                most = {std::max(most.Objects, now.Objects),
                        std::max(most.Pool, now.Pool),
                        std::max(most.EffectPool, now.EffectPool),
                        std::max(most.Tweens, now.Tweens),
                        std::max(most.Routines, now.Routines),
                        std::max(most.Receivers, now.Receivers),
                        std::max(most.Heap, now.Heap)};
        }
        ASSERT_TRUE(warm);
        // A sequence keeps a pool of runners as large as it has ever needed, and makes it at its first use, which
        // can come late, and so does an effect; so pools are only held to a size that a copy that is never given
        // back would pass.
        EXPECT_LE(most.Objects, warm->Objects + 20);
        EXPECT_LE(most.Pool, 8);
        EXPECT_LE(most.EffectPool, 8);
        EXPECT_LE(most.Tweens, warm->Tweens + 8);
        EXPECT_LE(most.Routines, warm->Routines + 8);
        EXPECT_LE(most.Receivers, warm->Receivers + 8);
        EXPECT_LE(most.Heap, warm->Heap + warm->Heap / 10);
    }
};
}

TEST_F(LongSession, LevelAfterLevelHoldsNoMoreObjectsTweensRoutinesReceiversOrMemory)
{
    PlayLevels(14);
}

/// Run with --gtest_also_run_disabled_tests.
TEST_F(LongSession, DISABLED_TwoHundredLevelsInOneProcess)
{
    PlayLevels(200);
}
