/*
 * Checks the serialized dictionary, the list helpers and the lazy sequences. Dictionaries go
 * through their codec by way of Load, which replaces what they held, and faulty entries are
 * counted through the world's error list. Lazy sequences are compared through Walked, which copies
 * one full pass into a vector.
 */
#include "engine/scene/assets/ContentFile.h"
#include "framework/collections/LazySequence.h"
#include "framework/collections/RavixLinqExtensions.h"
#include "framework/collections/SerializedDictionary.h"
#include "support/WorldTest.h"

namespace
{
using namespace RavixSDK::RavixLinqExtensions;
using CollectionsTest = WorldTest;
using Numbers = std::vector<int>;
using Dictionary = SerializedDictionary<int, int>;

void Load(Dictionary& o_Dictionary, const Json& i_Json)
{
    ContentFile file("test.json");
    Codec<Dictionary>::Load(o_Dictionary, DataReader(i_Json, file));
}

Numbers Walked(const LazySequence<int>& i_Sequence)
{
    Numbers numbers;
    for (const int number : i_Sequence)
        numbers.push_back(number);
    return numbers;
}

TEST_F(CollectionsTest, ADictionaryHoldsExactlyThePairsThatItLoads)
{
    // In the first case key 3 comes twice: it keeps its first place but takes the last value, 20,
    // and the surplus 99 raises no error. In the second, key 8 has no value, and in the third, the
    // entry with 7 is no pair. Both are dropped with one error.
    const std::pair<const char*, size_t> cases[] = {{R"({"m_KeyData": [3, 1, 3], "m_ValueData": [10, 5, 20, 99]})", 0},
                                                    {R"({"m_KeyData": [3, 1, 8], "m_ValueData": [20, 5]})", 1},
                                                    {"[[3, 20], [7], [1, 5]]", 1}};
    for (const auto& [json, errors] : cases)
    {
        Dictionary dictionary{{42, 42}};
        Load(dictionary, *Json::Parse(json));
        EXPECT_EQ(GetDictionartTKeyValues(dictionary), (Numbers{3, 1})) << json;
        EXPECT_EQ(GetDictionartTValues(dictionary), (Numbers{20, 5})) << json;
        EXPECT_EQ(TakeErrors().size(), errors) << json;
    }
}

TEST_F(CollectionsTest, ADictionarySavesAndCopiesWhatWasSetAtRunTime)
{
    Dictionary original{{1, 10}}, loaded, copied;
    original.Set(2, 20);
    Load(loaded, Codec<Dictionary>::Save(original, nullptr, [](const Object&) { return Json(); }));
    DeepCopy(copied, original);
    EXPECT_EQ(GetDictionartTValues(loaded), (Numbers{10, 20}));
    EXPECT_EQ(GetDictionartTValues(copied), (Numbers{10, 20}));

    Dictionary other{{2, 0}};
    // On the shared key 2 the second dictionary wins, and its pairs come first, giving 2:0 and
    // then 1:10.
    EXPECT_EQ(GetDictionartTValues(Merge2Dictionaries(original, other)), (Numbers{0, 10}));
}

TEST_F(CollectionsTest, ListEditsStayInsideTheList)
{
    Numbers list{1, 2, 3};
    Move(
        list, [](int i_Item) { return i_Item < 3; }, 1);
    Move(
        list, [](int i_Item) { return i_Item != 2; }, -1);
    // Index 3 is one past the end and -1 is before the start, so both swaps must leave the list
    // alone.
    Swap(list, 0, 3);
    Swap(list, -1, 0);
    AddIfUnique(list, 2);
    EXPECT_EQ(list, (Numbers{1, 2, 3}));

    // Moving 1 by two places gives 2, 3, 1, and the swap then gives 3, 2, 1.
    Move(
        list, [](int i_Item) { return i_Item == 1; }, 2);
    Swap(list, 0, 1);
    EXPECT_EQ(list, (Numbers{3, 2, 1}));
    // Populate overwrites the three existing items with 4, and the removal takes away just one of
    // them.
    Populate(list, 4);
    RemoveIfNotUnqiue(list, 4);
    EXPECT_EQ(list, (Numbers{4, 4}));
}

TEST_F(CollectionsTest, RandomChoicesAreEven)
{
    int picked[4] = {}, shuffledFirst[3] = {};
    for (int i = 0; i < 3000; ++i)
    {
        ++picked[RandomOrDefault(Numbers{0, 1, 2, 3}, [](int i_Item) { return i_Item < 3; })];
        Numbers list{0, 1, 2};
        Shuffle_Ravix(list);
        ++shuffledFirst[list[0]];
    }
    for (int i = 0; i < 3; ++i)
    {
        // An even choice has a standard deviation of about 26 here, so a margin of 100 is nearly
        // four of them and rarely fails by chance.
        EXPECT_NEAR(picked[i], 1000, 100);
        EXPECT_NEAR(shuffledFirst[i], 1000, 100);
    }
    EXPECT_EQ(RandomOrDefault(std::vector<std::string>()), "");
}

TEST_F(CollectionsTest, LazySequencesReadTheirSourcesAtEachWalk)
{
    Numbers list{1};
    int calls = 0;
    const auto count = [&calls] { return ++calls * 10; };
    // The 5 is left out by its false condition. The last prepend must not even call count, or the
    // walks would not yield 10 and 20 and the cursor below would not start at 30.
    const auto sequence = PrependIf(Append(Append(Prepend(list, Numbers{-1, 0}), false, 5), count), false, count);
    list.push_back(2);
    EXPECT_EQ(Walked(sequence), (Numbers{-1, 0, 1, 2, 10}));
    EXPECT_EQ(Walked(sequence), (Numbers{-1, 0, 1, 2, 20}));

    // The vector is a temporary, so the sequence has to keep it alive itself. Calling the sequence
    // takes one item at a time until nullopt marks the end.
    const auto cursor = Prepend(Numbers{7}, count);
    EXPECT_EQ(cursor(), 30);
    EXPECT_EQ(cursor(), 7);
    EXPECT_EQ(cursor(), std::nullopt);
}
}
