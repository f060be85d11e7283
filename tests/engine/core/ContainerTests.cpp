/*
 * Pins down how the ordered map and the object pool reuse what has been freed, and that giving
 * something back costs no memory. Where allocations are compared, the containers are filled first,
 * so that only the removals or releases fall between the two readings of the counter.
 */
#include "engine/core/Allocations.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>

TEST(OrderedMap, RemovingAllocatesNothing)
{
    OrderedMap<int, int> map;
    for (int key = 0; key < 5; ++key)
        map.Set(key, key);
    const auto before = AllocationCount();
    for (int key = 4; key >= 0; --key)
        map.Remove(key);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_TRUE(map.IsEmpty());
}

TEST(OrderedMap, KeepsAKeysPlaceAndReusesTheSlotFreedLast)
{
    OrderedMap<char, int> map{{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}};
    map.Set('b', 20);
    map.Remove('a');
    map.Remove('c');
    // A second removal must not free the slot twice, or two later keys would share it.
    EXPECT_FALSE(map.Remove('c'));
    EXPECT_EQ(map.Size(), 2u);
    for (const char key : {'x', 'y', 'z'})
        ++map[key];

    std::string walk;
    for (const auto& [key, value] : map)
        walk += key + std::to_string(value);
    // The slot of c was freed last, so x takes it, y takes that of a, and z goes to the end. New
    // values start at 0 and are raised to 1, while b keeps its place with its new value.
    EXPECT_EQ(walk, "y1b20x1d4z1");
}

TEST(ObjectPool, HandsBackTheLatestIdleObjectAndKeepsNoMoreThanItsLimit)
{
    std::vector<std::unique_ptr<Tracked>> made;
    std::vector<Handle<Tracked>> destroyed;
    ObjectPool<Handle<Tracked>> pool([&] { return made.emplace_back(std::make_unique<Tracked>()).get(); }, {}, {},
                                     [&](Handle<Tracked> i_Item) { destroyed.push_back(i_Item); }, 1, 2);
    const Handle<Tracked> first = pool.Get(), second = pool.Get(), third = pool.Get();
    // The second release of first is ignored. First and second then fill the limit of 2, so third
    // is destroyed.
    for (const Handle<Tracked>& item : {first, second, first, third})
        pool.Release(item);
    EXPECT_EQ(destroyed, std::vector{third});
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.Get(), second);

    // First is the one still idle. The pool has to notice that its handle is dead and make
    // another, whose id follows third's.
    made.front().reset();
    EXPECT_EQ(pool.Get().Id(), third.Id() + 1) << "an idle object that is gone is replaced";
    EXPECT_EQ(pool.CountActive(), 2);
}

TEST(ObjectPool, TakesBackWhatItMadeWithoutAllocating)
{
    std::vector<Tracked> made(5);
    int next = 0;
    // The pool starts with room for 1 and keeps up to 4, so the space for returned items must be
    // there before the first release.
    ObjectPool<Tracked*> pool([&] { return &made[next++]; }, {}, {}, {}, 1, 4);
    std::vector<Tracked*> out;
    for (int i = 0; i < 5; ++i)
        out.push_back(pool.Get());
    const auto before = AllocationCount();
    for (Tracked* item : out)
        pool.Release(item);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(pool.CountInactive(), 4);
}
