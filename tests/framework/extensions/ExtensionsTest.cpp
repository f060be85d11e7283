/*
 * Tests the helpers for finding children, interpolating numbers, editing text, walking lists and
 * copying values through XML. Most checks are direct calls with small inputs whose results can be
 * worked out by hand. A world is still needed for the spawned hierarchy and for the errors that a
 * failed search or a refused XML text reports.
 */
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/extensions/RavixStringExtensions.h"
#include "framework/extensions/RavixVectorExtensions.h"
#include "framework/extensions/XmlCopy.h"
#include "framework/widgets/position/TweenType.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace RavixSDK;
using Extensions = WorldTest;

TEST_F(Extensions, ADirectChildWinsThenTheEarlierBranchAndAMissIsReported)
{
    const Transform* root = Spawn(R"({"Name": "Root", "Children": [
        {"Name": "A", "Children": [{"Name": "X"}, {"Name": "Deep", "Children": [{"Name": "Y"}]}]},
        {"Name": "B", "Children": [{"Name": "Y"}]}, {"Name": "X"}]})")
                                ->GetTransform();
    // The X under A comes earlier in the tree, but a direct child is preferred. For Y, the whole
    // branch of A is searched before B, so the deeper one wins.
    EXPECT_EQ(FindDeepChild(root, "X")->Parent(), root);
    EXPECT_EQ(FindDeepChild<SceneObject>(root, "Y")->Parent()->Name(), "Deep");
    EXPECT_EQ(FindDeepChild(root, "B/Y")->Parent()->Name(), "B");
    EXPECT_EQ(FindDeepChild<Transform>(root, "Z"), nullptr);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith("FindDeepChild didn't find: 'Z' on scene object: 'Root")));
}

TEST_F(Extensions, InterpolationClampsOnlyWhereItSaysSo)
{
    namespace Ext = RavixExtendedMethods;
    EXPECT_EQ(Ext::Remap(0.0f, 1.0f, 0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_EQ(Ext::RemapClamped(0.0f, 1.0f, 0.0f, 10.0f, 2.0f), 10.0f);
    // The rectangle version clamps: y lies at 5 / 2 = 2.5 of the height and is held at 1, giving
    // 20 instead of 35.
    EXPECT_EQ(Ext::Remap(Rect{0, 0, 2, 2}, Rect{10, 10, 10, 10}, {1, 5}), Vector2(15, 20));
    // An empty range gives 0 where a plain division would divide by zero.
    EXPECT_EQ(Ext::InverseLerp(3.0f, 3.0f, 4.0f), 0.0f);
    EXPECT_FLOAT_EQ(Ext::InverseEerp(1.0f, 100.0f, Ext::Eerp(1.0f, 100.0f, 0.25f)), 0.25f);
    // The vector has length 5, so adding 5 doubles it.
    EXPECT_EQ(RavixVectorExtensions::AddVectorLength({3, 0, 4}, 5.0f), Vector3(6, 0, 8));

    float value = 1.0f, velocity = 2.0f;
    // The step is implicit: the new velocity is (2 + 0.5 * 4 * (5 - 1)) / 3 = 10/3, and the value
    // then moves by half of it, 1 + 5/3 = 8/3.
    Ext::Springs(value, velocity, 5.0f, 0.5f, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(value, 8.0f / 3.0f);
    EXPECT_FLOAT_EQ(velocity, 10.0f / 3.0f);
}

TEST_F(Extensions, TextsAreCutAndSpacedByCharacters)
{
    using namespace RavixStringExtensions;
    // The limit includes the three dots, so 5 leaves two characters. These take two bytes each in
    // UTF-8, and a cut by bytes would leave just one of them.
    EXPECT_EQ(WithEllipsisTrim("ÄÖcdef", 5), "ÄÖ...");
    EXPECT_EQ(WithEllipsisTrim("ÄÖcdef", 6), "ÄÖcdef");
    // Subtracting the dots from INT_MIN would overflow, so such limits must be caught beforehand.
    EXPECT_EQ(WithEllipsisTrim("abcdef", INT_MIN), "...");
    EXPECT_EQ(CamelToTitleCase("élanÉAB"), "Élan É A B");
    EXPECT_EQ(CamelToTitleCase(""), "");
    EXPECT_TRUE(IsNullOrWhiteSpace(" \t\u2003"));
}

TEST_F(Extensions, UnsetCallbacksAndMissingItemsAreSkipped)
{
    using namespace SelvorNeededExtensions;
    const std::vector numbers{0, 1, 2};
    int sum = 0;
    ForEach2(numbers, std::function<void(int)>());
    ForEach2(numbers, Callback<int>());
    ForEach2(numbers, [&](int i_Number) { sum = sum * 10 + i_Number; });
    EXPECT_EQ(sum, 12);
    EXPECT_TRUE(Contains(numbers, 0));
    // A null item is never reported as contained, even in a list that holds one.
    EXPECT_FALSE(Contains(std::vector<int*>{nullptr}, static_cast<int*>(nullptr)));
}

TEST_F(Extensions, AnXmlCopyKeepsAuthoredValuesAndRefusesOtherShapes)
{
    using namespace SelvorNeededExtensions;
    const TweenType original{Curve::Linear(0.0f, 0.1f, 2.0f, 3.0f), eEase::OutBack};
    const std::optional<TweenType> copy = Clone(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->CustomCurve, original.CustomCurve);
    EXPECT_EQ(copy->Ease, original.Ease);
    EXPECT_EQ(Clone(std::string(" <a> & \"b\" ")), " <a> & \"b\" ");
    // Zero yields no copy at all, so callers have to check the optional before using it.
    EXPECT_FALSE(Clone(0));

    EXPECT_FALSE(XMLDeserialize_ToObject<int>(*XMLSerialize_ToString(original)));
    EXPECT_FALSE(XMLDeserialize_ToObject<int>("<value"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}
