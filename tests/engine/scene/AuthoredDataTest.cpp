/*
 * Checks how JSON content becomes objects, components and assets, and how it is copied, saved and
 * validated. The small types below describe their fields by name, and those descriptions drive
 * loading, copying and saving alike. Tests write files or spawn JSON directly, then compare
 * fields, references and error texts. Restart gives a world that has loaded nothing yet, which
 * matters wherever the order of loading or the number of errors is checked.
 */
#include "engine/scene/assets/ContentFile.h"
#include "engine/scene/assets/Validation.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
BOOST_DEFINE_ENUM_CLASS(eMood, Calm, Angry)

struct Trick : Authored
{
};

struct Bow : Trick
{
    static void Describe(Fields<Bow>& i_Fields) { i_Fields.Add("Depth", &Bow::Depth).Add("To", &Bow::To); }

    float Depth = 1.0f;
    // Names an object, so the text in the file has to be resolved against the tree around the
    // component that owns this trick.
    Handle<SceneObject> To;
};

struct Script : Asset
{
    static void Describe(Fields<Script>& i_Fields)
    {
        i_Fields.Add("Lines", &Script::Lines).Add("Sequel", &Script::Sequel);
    }

    std::vector<std::string> Lines;
    // Lets scripts refer to each other, even in a circle.
    Handle<Script> Sequel;
};

// Stands between Component and Temper in Actor so that Temper doesn't begin at the start of the
// object. Reading or writing Temper's fields without adjusting the address would then hit the
// wrong memory.
struct Padding
{
    virtual ~Padding() = default;
    double Unused[3]{};
};

struct Temper
{
    static void Describe(Fields<Temper>& i_Fields)
    {
        i_Fields.Add("Mood", &Temper::Mood).Add("Volume", &Temper::Volume);
    }

    eMood Mood = eMood::Calm;
    int Volume = 3;
};

struct Actor : Component, Padding, Temper
{
    static void Describe(Fields<Actor>& i_Fields)
    {
        // Brings in Temper's fields first, and saving follows this order, so Mood comes before
        // Tint in the saved text.
        i_Fields.Base<Temper>()
            .Add("Tint", &Actor::Tint)
            .Add("Partner", &Actor::Partner)
            .Add("Hat", &Actor::Hat)
            .Add("Reads", &Actor::Reads)
            .Add("Tricks", &Actor::Tricks);
    }

    void SetRefs() override { Hat = GetSceneObject()->FindDescendant("Hat"); }
    // Records whether both the references and the authored values were in place when the hook ran.
    // An actor whose Volume is left at 3 counts as not ready, so tests that read this must author
    // another value.
    void OnCreated() override { WasReady = Hat && Volume != 3; }

    Color Tint;
    Handle<Actor> Partner;
    Handle<SceneObject> Hat;
    Handle<Script> Reads;
    std::vector<std::unique_ptr<Trick>> Tricks;
    bool WasReady = false;
    // Not described above, so it is neither read from content nor carried over to a copy.
    int Applause = 0;
};

// Makes the types known by these names, which content uses as component keys and as values of
// $type.
REGISTER_TYPE(Bow);
REGISTER_TYPE(Script);
REGISTER_TYPE(Actor);

using AuthoredData = WorldTest;
}

TEST_F(AuthoredData, ATemplateIsPlacedWithOverridesAndWiredBeforeAnyHook)
{
    WriteContent("Clown.json", R"({"Actor": {"Mood": "Angry", "Volume": 5, "Tricks": [{"$type": "Bow", "To": "Shoe"}]},
        "Children": [{"Name": "Head", "Children": [{"Name": "Hat"}]}, {"Name": "Shoe"}, {"Name": "Nose"}]})");
    // Bim names Bom as partner although Bom comes later in the list, so references can be resolved
    // only once the whole tree is built. In Overrides, a key is the name of a descendant and null
    // removes it.
    SceneObject* duo = Spawn(R"({"Children": [
        {"Name": "Bim", "Template": "Clown.json", "Actor": {"Volume": 9, "Partner": "Bom"},
         "Overrides": {"Hat": {"Transform": {"Scale": 2}}, "Nose": null}},
        {"Name": "Bom", "Template": "Clown.json"}]})");
    const auto actors = duo->GetComponentsInChildren<Actor>();
    ASSERT_EQ(actors.size(), 2u);
    const Actor &bim = *actors[0], &bom = *actors[1];

    // Mood comes from the template for Bim, whose own Volume of 9 replaces the 5 that Bom keeps.
    EXPECT_EQ(std::tuple(bim.Mood, bim.Volume, bom.Volume), std::tuple(eMood::Angry, 9, 5));
    EXPECT_TRUE(bim.WasReady && bom.WasReady);
    EXPECT_EQ(bim.Partner, &bom);
    EXPECT_EQ(bim.Hat, duo->FindChild("Bim/Head/Hat"));
    EXPECT_EQ(bim.Hat->GetTransform()->LocalScale().x, 2.0f);
    EXPECT_EQ(bom.Hat->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_TRUE(!duo->FindChild("Bim/Nose") && duo->FindChild("Bom/Nose"));
    // Each placed template resolves Shoe within itself, so Bom's trick must not point at Bim's
    // shoe.
    EXPECT_EQ(dynamic_cast<Bow&>(*bom.Tricks.at(0)).To, duo->FindChild("Bom/Shoe"));
}

TEST_F(AuthoredData, ACopyHasItsOwnFieldsAndSharesWhatLiesOutside)
{
    // A trick can be given by the name of its type alone, and null leaves an empty place in the
    // list that the copy has to keep.
    SceneObject* duo = Spawn(R"({"Children": [{"Name": "Bom", "Actor": {}},
        {"Name": "Bim", "Actor": {"Partner": "../Bom", "Reads": {"Lines": ["Hi"]}, "Tricks": ["Bow", null]}}]})");
    auto* original = duo->FindChild("Bim")->GetComponent<Actor>();
    original->Applause = 7;

    const Actor* copy = Instantiate(original, Vector3(1, 2, 3), Identity, original->GetTransform());
    EXPECT_EQ(copy->Name(), "Bim(Clone)");
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->Applause, 0);
    // The partner lies outside the copied object and the script is an asset, so both are shared,
    // while the tricks are owned by the actor and are made anew.
    EXPECT_TRUE(copy->Partner == original->Partner && copy->Reads == original->Reads);
    ASSERT_EQ(copy->Tricks.size(), 2u);
    EXPECT_TRUE(dynamic_cast<Bow*>(copy->Tricks[0].get()) && copy->Tricks[0] != original->Tricks[0] &&
                !copy->Tricks[1]);
}

TEST_F(AuthoredData, SavingOmitsDefaultsAndWritesReferencesThatLoadBack)
{
    WriteContent("Act.json", R"({"$type": "Script"})");
    // Serves as both input and expected output, so it has to be in the exact form that saving
    // writes: fields in described order, and Volume and Hat left out since they hold their
    // defaults. Depth must come back as 0.1, not as the longer digits of a float widened to
    // double.
    const std::string fields = R"({"Mood":"Angry","Tint":"#FF0000","Partner":"./../Bom","Reads":"Act.json",)"
                               R"("Tricks":[{"$type":"Bow","Depth":0.1,"To":"."}]})";
    SceneObject* bim =
        Spawn(R"({"Children": [{"Name": "Bom", "Actor": {}}, {"Name": "Bim", "Actor": )" + fields + "}]}")
            ->FindChild("Bim");

    // Paths are written as seen from Bim, which is why the partner is reached through the parent
    // and Bim itself is a single dot.
    const auto write = [bim](const Object& i_Target) { return ContentFile::WriteReference(i_Target, bim); };
    EXPECT_EQ(TypeOf<Actor>().Save(bim->GetComponent<Actor>(), nullptr, write).Dump(), fields);
}

TEST_F(AuthoredData, AssetsLoadOnceMayReferToEachOtherAndCanBuildOnABase)
{
    // One and Two name each other, so a script has to be known before its fields are filled, or
    // loading would never end. The file in the resources folder can also be fetched by its bare
    // name.
    WriteContent("resources/One.json", R"({"$type": "Script", "Lines": ["a"], "Sequel": "Two.json"})");
    WriteContent("Two.json", R"({"$type": "Script", "Sequel": "resources/One.json"})");
    // Has no $type of its own: the type and the Sequel come from the base, while the Lines given
    // here replace the base's list instead of adding to it.
    WriteContent("Remake.json", R"({"$base": "resources/One.json", "Lines": ["b"]})");

    Script* one = Resources::Named<Script>("One");
    ASSERT_TRUE(one && one->Sequel);
    EXPECT_EQ(one->Sequel->Sequel, one);
    const Script* remake = Resources::Load<Script>("Remake.json");
    EXPECT_TRUE(remake->Lines.at(0) == "b" && one->Lines.at(0) == "a" && remake->Sequel == one->Sequel);

    const Handle<Script> clone = Resources::Clone(one);
    EXPECT_EQ(clone->Name(), "One(Clone)");
    Destroy(clone);
    // Destruction is checked after a step, when the handle must have turned false.
    Step();
    EXPECT_FALSE(clone);
}

TEST_F(AuthoredData, ABaseThatLeadsBackToItsHeirIsAnErrorWhicheverLoadsFirst)
{
    // Unlike a plain circle of references, this one can't be settled: Remake needs One complete as
    // its base, and One needs Remake for its Sequel.
    WriteContent("One.json", R"({"$type": "Script", "Sequel": "Remake.json", "Lines": ["a"]})");
    WriteContent("Remake.json", R"({"$base": "One.json"})");
    for (const char* first : {"One.json", "Remake.json"})
    {
        Restart();
        Resources::Load<Script>(first);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(" back "))) << first;
    }
}

TEST_F(AuthoredData, BadContentIsOneErrorThatNamesFilePathAndField)
{
    // Each fragment is put into the child Kid, so the expected path starts with the file's name,
    // then the object, then the field. The repeated name clashes with the one Kid already has, and
    // the last fragment leaves a brace open.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Juggler": {})", "Bad/Kid.Juggler: unknown class"},
        {R"("Actor": {"Volum": 1})", "Bad/Kid.Actor.Volum: Actor has no such field"},
        {R"("Actor": {"Volume": 1.5})", "Bad/Kid.Actor.Volume: expected a whole number"},
        {R"("Actor": {"Mood": "Sad"})", "Bad/Kid.Actor.Mood: expected one of Calm Angry"},
        {R"("Actor": {"Tint": "Puce"})", "Bad/Kid.Actor.Tint: expected a colour"},
        {R"("Actor": {"Partner": "Nobody"})", "Bad/Kid.Actor.Partner: no Actor is found"},
        {R"("Actor": {"Reads": "Lost.json"})", "Bad/Kid.Actor.Reads: there is no file"},
        {R"("Actor": {"Reads": "../content/Layers.json"})", "Bad/Kid.Actor.Reads: there is no file"},
        {R"("Actor": {"Reads": "Layers.json"})", "Bad/Kid.Actor.Reads: \"Layers.json\" holds no Script"},
        {R"("Actor": {"Tricks": ["Bow", {"$type": "Script"}]})", "Bad/Kid.Actor.Tricks[1]: Script is not a Trick"},
        {R"("Transform": null)", "Bad/Kid.Transform: an object can't lose its transform"},
        {R"("Layer": "Attic")", "Bad/Kid.Layer: expected the name of a layer"},
        {R"("Overrides": {"Ghost": {}})", "Bad/Kid.Overrides.Ghost: there is no such descendant"},
        {R"("Template": "Bad.json")", "Bad/Kid.Template: \"Bad.json\" contains itself"},
        {R"("Name": "Twice")", "the key \"Name\" is repeated"},
        {R"("Actor": {)", "parse error at line 1"},
    };
    for (const auto& [json, message] : cases)
    {
        // A failed file is remembered, so without a fresh start the next case would not be read
        // again under the same name.
        Restart();
        WriteContent("Bad.json", R"({"Children": [{"Name": "Kid", )" + json + "}]}");
        Resources::Load<SceneObject>("Bad.json");
        // Loading again must not add a second error.
        Resources::Load<SceneObject>("Bad.json");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::StartsWith("Bad.json: "), HasSubstr(message))));
    }
}

TEST_F(AuthoredData, ValidationFindsAFaultInAFileThatNothingRefersTo)
{
    // Narrows the content to a folder of its own, so that the count covers just the files written
    // here. The restart below puts the option into effect.
    m_Options.ContentFolder = TempFolder() + "/content/alone";
    WriteContent("alone/Good.json", R"({"Actor": {}})");
    Restart();
    EXPECT_EQ(ValidateContent(), 0);

    WriteContent("alone/deep/Bad.json", R"({"$type": "Script", "Lines": 3})");
    Restart();
    // The return value is the number of faults. The bad file lies a folder deeper and nothing
    // refers to it, so it can be found only by walking the folders.
    EXPECT_EQ(ValidateContent(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("deep/Bad.json: Lines")));
}
