/*
 * Checks a cache of component lookups per object: what it remembers, what replaces an entry and
 * when entries go away. Get looks up, Require adds what is missing, and Add always adds and
 * remembers the newcomer.
 */
#include "framework/utils/CacheUtils.h"

#include "support/WorldTest.h"

namespace
{
using CacheUtilsTest = WorldTest;
using Cache = Ravix::Commands::CacheUtils;

// Not a component itself, so finding it shows that a lookup works by interface.
struct IMarked
{
    virtual ~IMarked() = default;
};

struct Marker final : Component, IMarked
{
};

TEST_F(CacheUtilsTest, RemembersFindsButNotMisses)
{
    SceneObject* object = SceneObject::Create();
    EXPECT_EQ(Cache::Require<Marker>(nullptr), nullptr);
    EXPECT_EQ(Cache::Get<Marker>(object), nullptr);
    // The lookup above found nothing. Had that miss been remembered, the new component would stay
    // hidden.
    Marker* first = object->AddComponent<Marker>();
    EXPECT_EQ(Cache::Require<Marker>(object), first);
    EXPECT_EQ(Cache::Get<IMarked>(Handle<Transform>(object->GetTransform())), first);

    Marker* second = Cache::Add<Marker>(object);
    EXPECT_EQ(Cache::Get<Marker>(object), second);
    EXPECT_EQ(Ravix::Utils::CacheUtils::Get<Marker>(object), first);

    DestroyNow(second);
    // The remembered component is gone, and Get doesn't fall back to the first one, which still
    // exists.
    EXPECT_EQ(Cache::Get<Marker>(object), nullptr);
    EXPECT_NE(Cache::Require<Marker>(object), first);
}

TEST_F(CacheUtilsTest, ForgetsObjectsThatAreGone)
{
    WriteContent("test/Empty.json", "{}");
    ASSERT_TRUE(Scene::Load("test/Empty.json"));
    SceneObject* kept = SceneObject::Create();
    kept->KeepAcrossScenes();
    Cache::Add<Marker>(kept);
    for (int i = 0; i < 1000; ++i)
        DestroyNow(Cache::Add<Marker>(SceneObject::Create())->GetSceneObject());
    // A thousand entries were made for objects now destroyed, so dead ones must be cleared along
    // the way.
    EXPECT_LT(Cache::Size(), 300u);

    ASSERT_TRUE(Scene::Load("test/Empty.json"));
    EXPECT_EQ(Cache::Size(), 1u);
}
}
