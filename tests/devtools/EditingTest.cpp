/*
 * Runs editor actions on content, saves the result and checks that the JSON text changes only
 * where a value did. The small types below supply fields and actions for assets, nested values and
 * placed templates. The main path is Edit, which loads a file, runs one action, saves, and loads
 * the file again in a fresh world, so that nothing but the text can carry the change. The last
 * test sends the content itself through saving and loading.
 */
#include "devtools/editing/ContentEdit.h"
#include "devtools/editing/EditorActions.h"
#include "devtools/editing/JsonText.h"
#include "devtools/editing/SavedFields.h"
#include "engine/core/Files.h"
#include "engine/scene/assets/ContentFile.h"
#include "engine/scene/assets/Template.h"
#include "framework/collections/SerializedDictionary.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
struct Dial
{
    static void Describe(Fields<Dial>& i_Fields)
    {
        i_Fields.Add("Turns", &Dial::Turns).Add("Tint", &Dial::Tint).Action("Zero", [](Dial& i_Dial) {
            i_Dial.Turns = 0;
        });
    }

    int Turns = 0;
    Color Tint = Color::White;
};

// Holds a Dial in each of three ways, as a plain field, in a list and in a dictionary, since a
// change is written back differently for each.
struct DialBoard : Asset
{
    static void Describe(Fields<DialBoard>& i_Fields)
    {
        i_Fields.Add("Main", &DialBoard::Main)
            .Add("Row", &DialBoard::Row)
            .Add("Named", &DialBoard::Named)
            .Action("Reverse", [](DialBoard& i_Board) { std::ranges::reverse(i_Board.Row); })
            .Action("Wind", [](DialBoard& i_Board) { i_Board.Named["B"].Turns = 9; });
    }

    Dial Main;
    std::vector<Dial> Row;
    SerializedDictionary<std::string, Dial> Named;
};

struct Breeder : Component
{
    static void Describe(Fields<Breeder>& i_Fields)
    {
        // The old child goes before the new one is made, so there is one child at a time. The
        // count is a saved field: it starts at 2 in the test, names the new child "Chick 3", and
        // goes on to 4 in the next world.
        i_Fields.Add("Young", &Breeder::Young).Add("Clock", &Breeder::Clock).Action("Breed", [](Breeder& i_Self) {
            DestroyNow(i_Self.Young.Get());
            i_Self.Young = SceneObject::Create(fmt::format("Chick {}", ++i_Self.Clock.Turns), i_Self.GetTransform());
            i_Self.Young->SetActive(false);
        });
    }

    Handle<SceneObject> Young;
    Dial Clock;
};

// The JSON in the tests refers to these two classes by name, which needs them registered.
REGISTER_TYPE(DialBoard);
REGISTER_TYPE(Breeder);

/// Of the same class, with every field at its default.
Object* MakeBlank(const Object& i_Original, const TypeInfo& i_Class)
{
    const auto* component = dynamic_cast<const Component*>(&i_Original);
    if (!component)
        return Resources::Adopt(std::unique_ptr<Asset>(dynamic_cast<Asset*>(i_Class.Create())));
    // A component cannot stand alone, so it gets a holder in a new template. The holder's
    // transform is of the original's transform class, and when the original is itself a transform,
    // the holder's own is the copy.
    SceneObject* holder = Resources::Create<Template>()->CreateRoot("Blank", &component->GetTransform()->ClassInfo());
    return component == component->GetTransform() ? holder->GetTransform() : holder->AddComponent(i_Class);
}

/// Empty when the two are alike but for rounding.
std::string Difference(const Json& i_Loaded, const Json& i_Original)
{
    constexpr double Rounding = 0.01;
    if (i_Loaded.IsNumber() && i_Original.IsNumber() && std::abs(i_Loaded.Number() - i_Original.Number()) < Rounding)
        return {};
    // Leaves, and containers of unequal length, are compared whole. Otherwise items are paired by
    // position, in objects too, and the path is put together on the way back, as in ".Row.1.Turns
    // was 4 and is 3".
    if (i_Loaded.Size() == 0 || i_Loaded.Size() != i_Original.Size())
        return i_Loaded == i_Original ? "" : fmt::format(" was {} and is {}", i_Original.Dump(), i_Loaded.Dump());
    for (size_t i = 0; i < i_Loaded.Size(); ++i)
        if (const std::string inner = Difference(i_Loaded.Items()[i], i_Original.Items()[i]); !inner.empty())
            return "." + (i_Loaded.IsObject() ? i_Loaded.Keys()[i] : std::to_string(i)) + inner;
    return {};
}

class EditingTest : public WorldTest
{
protected:
    /// The file's text after the action, in a world that has then loaded it afresh.
    std::string Edit(const std::string& i_Path, std::string_view i_Action)
    {
        // Opened before the file is loaded and changed, so that Save covers the action. Save must
        // then name this one file: a base or a template it builds on may not be written.
        const ContentEdit edit;
        Asset* asset = Resources::LoadFile(i_Path);
        const auto* tree = dynamic_cast<Template*>(asset);
        const auto actions = tree ? EditorActions::Of(*tree->Root()) : EditorActions::Of(*asset);
        if (const BoundAction* action = EditorActions::Choose(actions, i_Action))
            action->Run();
        EXPECT_THAT(edit.Save(), testing::ElementsAre(i_Path));
        Restart();
        EXPECT_TRUE(Resources::LoadFile(i_Path));
        return Files::Read(Resources::FullPath(i_Path)).value_or("");
    }
};
}

TEST(JsonTextTest, OnlyWhatDiffersIsWrittenAnew)
{
    // Each row holds the old text, the new value and the text expected. The first has a quote and
    // a brace inside a key and an escaped backslash before a closing quote, which must not end a
    // string early. The second shows new items taking up the layout around them, and the third
    // that 1e0 stays, being equal to 1.
    const std::string_view cases[][3] = {
        {R"({ "a":1.50,  "b\"}" : "x\\" ,"c":2})", R"({"a":1.5,"b\"}":"x\\","c":3})",
         R"({ "a":1.50,  "b\"}" : "x\\" ,"c":3})"},
        {"{\n  \"a\": [1,2]\n}\n", R"({"a":[1,2,3],"b":{"c":null}})",
         "{\n  \"a\": [1,2, 3],\n  \"b\": {\"c\": null}\n}\n"},
        {R"({"a": { }, "b": [1, "]"], "c": 1e0})", R"({"a":{"x":1},"b":[1],"c":1})",
         R"({"a": {"x": 1}, "b": [1], "c": 1e0})"},
    };
    for (const auto& [text, value, expected] : cases)
        EXPECT_EQ(RewriteJson(text, *Json::Parse(value)), expected);
}

TEST_F(EditingTest, AnActionChangesOnlyItsOwnPartOfAnAsset)
{
    WriteContent("Base.json", R"({"$type": "DialBoard", "Main": {"Turns": 4, "Tint": "Ink"}})");
    WriteContent("Board.json", R"({"$base": "Base.json",
 "Named": [["A", {"Turns": 1.0}],   ["B", {"Tint": "Coin"}]], "Row": [{"Tint": "Ink"}, {"Tint": "Paper"}]})");
    // The edits build on one another in the same file. Main gets only "Turns": 0, which has to be
    // written although 0 is the class default, because the base says 4. Its Tint still comes from
    // the base and is left out.
    Edit("Board.json", "Wind");
    Edit("Board.json", "Reverse");
    EXPECT_EQ(Edit("Board.json", "Main.Zero"), R"({"$base": "Base.json",
 "Named": [["A", {"Turns": 1.0}],   ["B", {"Tint": "Coin", "Turns": 9}]], "Row": [{"Tint": "Paper"}, {"Tint": "Ink"}], "Main": {"Turns": 0}})");
}

TEST_F(EditingTest, ChangesToAPlacedTemplateBecomeOverrides)
{
    WriteContent("Coop.json", R"({"Children": [
        {"Name": "Hen", "Breeder": {"Young": "Egg", "Clock": {"Turns": 2}}, "Children": [{"Name": "Egg"}]}]})");
    WriteContent("Farm.json", R"({"Children": [{"Template": "Coop.json"}, {"Template": "Coop.json"}]})");
    EXPECT_EQ(Edit("Farm.json", "Zero#2"), R"({"Children": [{"Template": "Coop.json"}, {"Template": "Coop.json", )"
                                           R"("Overrides": {"Hen": {"Breeder": {"Clock": {"Turns": 0}}}}}]})");

    // Without a number the action falls to the first hen. The second round removes a child that
    // exists only as an override of the farm, and must again leave just one.
    for (const int turns : {3, 4})
    {
        Edit("Farm.json", "Breed");
        const auto hens = Resources::Load<SceneObject>("Farm.json")->GetComponentsInChildren<Breeder>(true);
        ASSERT_THAT(hens[0]->GetSceneObject()->Children(), testing::ElementsAre(hens[0]->Young.Get()));
        EXPECT_EQ(hens[0]->Young->Name(), fmt::format("Chick {}", turns));
        EXPECT_FALSE(hens[0]->Young->IsActiveSelf());
        EXPECT_EQ(hens[1]->Young->Name(), "Egg");
    }
}

TEST_F(EditingTest, AnUnknownOrAmbiguousNameChoosesNothing)
{
    const std::vector<BoundAction> actions{{"A.Zero", {}}, {"B.Zero", {}}};
    EXPECT_FALSE(EditorActions::Choose(actions, "Zero"));
    // A name has to match whole parts between the dots, so the tail of a word finds nothing.
    EXPECT_FALSE(EditorActions::Choose(actions, "ero"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(EditingTest, AllOfTheContentSurvivesBeingSavedAndLoaded)
{
    const auto expectRoundTrip = [](const Object& i_Original, SceneObject* i_Scope, const std::string& i_Place) {
        const TypeInfo& type = *SavedFields::ClassOf(i_Original);
        Object* copy = MakeBlank(i_Original, type);
        ContentFile file(i_Place);
        file.SetScope(i_Scope);
        // The copy starts from defaults, so whatever the brief form leaves out must be equal to
        // them. Going through text also tests how values are printed and parsed.
        const Json saved = *Json::Parse(SavedFields::Brief(i_Original).Dump());
        type.Load(dynamic_cast<void*>(copy), DataReader(saved, file));
        // The copy lives in a tree of its own, but its references point into the original's. Both
        // reading and writing therefore use the original's scope, or equal references would come
        // out as different text.
        const auto references = [i_Scope](const Object& i_Target) {
            return ContentFile::WriteReference(i_Target, i_Scope);
        };
        EXPECT_EQ(
            Difference(WholeSave::Of(type, dynamic_cast<void*>(copy), references), SavedFields::Whole(i_Original)), "")
            << i_Place;
    };
    for (const std::string& path : Resources::List(""))
    {
        Asset* asset = path.ends_with(".json") ? Resources::LoadFile(path) : nullptr;
        if (const auto* tree = dynamic_cast<Template*>(asset))
            for (const Component* component : tree->Root()->GetComponentsInChildren<Component>(true))
                expectRoundTrip(*component, component->GetSceneObject(),
                                path + ": " + component->GetSceneObject()->Path());
        else if (asset)
            expectRoundTrip(*asset, nullptr, path);
    }
}
