#include "engine/core/Files.h"
#include "engine/core/math/Random.h"
#include "engine/platform/Store.h"
#include "engine/playtest/Playtest.h"
#include "engine/playtest/UiProbe.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutation.h"

#include <filesystem>
#include <set>
#include <sstream>

namespace
{
/// The keys that the game stores besides those of an item, a stage or a deck's slot.
constexpr std::string_view OtherKeys[] = {"HighScoreLevel",
                                          "LevelCount",
                                          "CurrentLevelAttempts",
                                          "HighScore",
                                          "HasGDPRConsent",
                                          "SavedStats_Player",
                                          "PlayerStoredName",
                                          "IsRateUsEnabled",
                                          "IsRateUsViewable",
                                          "UsedLevels",
                                          "IsFirstInterstitialShown",
                                          "cons",
                                          "consatt",
                                          "conscmp",
                                          "consver",
                                          "IsMusicMuted",
                                          "IsSFXMuted",
                                          "IsHapicEnabled",
                                          "Coin",
                                          "CoinsAmount",
                                          "CoinInFlight",
                                          "Weapon_SelectedItem",
                                          "Skin_SelectedItem",
                                          "FightCard_SelectedItem",
                                          "IsVideoTutorialActiveTutorial",
                                          "IsStageTutorialActiveTutorial",
                                          "IsWeaponTutorialActiveTutorial",
                                          "IsCardTutorialActiveTutorial"};

/// Real saves: a fresh install, a player after consent, and the values of players at levels 3, 7 and 10.
const std::vector<Json>& Saves()
{
    static const std::vector<Json> saves = [] {
        const std::filesystem::path tests = Files::DefaultContentFolder() + "/../tests/fuzz";
        std::vector<Json> found{Json::Object(), Json::Parse(Files::Read(tests / "AdvancedSave.json").value()).value()};
        for (const char* name : {"first", "early", "middle"})
            found.push_back(Json::Parse(Files::Read(tests / "saves" / fmt::format("{}.json", name)).value()).value());
        return found;
    }();
    return saves;
}

/// Every key of the saves, with the other keys of each item or stage that they name.
const std::vector<std::string>& Keys()
{
    static const std::vector<std::string> keys = [] {
        std::set<std::string, std::less<>> found(std::begin(OtherKeys), std::end(OtherKeys));
        for (const Json& save : Saves())
            for (const std::string& key : save.Keys())
            {
                found.insert(key);
                constexpr std::string_view unlocked = "IsUnlocked";
                if (key.starts_with(unlocked))
                    for (const char* kind : {"WatchedAds", "HasShownNotification"})
                        found.insert(fmt::format("{}{}", kind, key.substr(unlocked.size())));
            }
        return std::vector<std::string>(found.begin(), found.end());
    }();
    return keys;
}

/// Null is not stored. What is neither a text nor a number is stored as JSON, which is how the game keeps records.
void StoreMembers(const Json& i_Values)
{
    using Limits = std::numeric_limits<int>;
    for (const std::string& key : i_Values.Keys())
    {
        if (const Json& value = i_Values[key]; value.IsNumber())
            Store::SetInt(key, static_cast<int>(std::clamp<double>(value.Number(), Limits::min(), Limits::max())));
        else if (!value.IsNull())
            Store::SetString(key, value.IsText() ? value.Text() : value.Dump());
    }
}

/// A text that holds JSON, as the stats' record does, is changed as JSON.
Json Changed(const Json& i_Value, std::mt19937& io_Dice)
{
    const std::optional<Json> inner = i_Value.IsText() ? Json::Parse(i_Value.Text()) : std::nullopt;
    if (inner && !inner->Items().empty() && io_Dice() % 2 == 0)
        return Json(MutateJson(inner->Dump(), io_Dice).value());
    return Json::Parse(MutateJson(i_Value.Dump(), io_Dice).value()).value_or(Json());
}

/// Keys hardly ever meet by chance: a change gives a key that the game reads another value, or one of another save's
/// values, or takes it away. What is not an object of values, which the game can't store, becomes a real save.
std::optional<std::string> MutateValues(std::string_view i_Input, std::mt19937& io_Dice)
{
    const Json& donor = Saves()[io_Dice() % Saves().size()];
    std::optional<Json> values = Json::Parse(i_Input);
    if (!values || !values->IsObject())
        values = donor;
    const std::string& key = Keys()[io_Dice() % Keys().size()];
    switch (io_Dice() % 4)
    {
    case 0:
        values->Set(key, Changed(values->Find(key) ? (*values)[key] : Json(int(io_Dice() % 12)), io_Dice));
        break;
    case 1:
        if (donor.Find(key))
            values->Set(key, donor[key]);
        else
            values->Remove(key);
        break;
    default:
        if (!values->Keys().empty())
        {
            const std::string present = values->Keys()[io_Dice() % values->Keys().size()];
            values->Set(present, Changed((*values)[present], io_Dice));
        }
    }
    return values->Dump();
}

/// The game's content is loaded once, and each input starts its main scene anew on the values, as a new start of the
/// game would, so that an input takes a fraction of a second. The generator starts each time from the same seed.
Playtest& Game()
{
    constexpr int FrameRate = 10;
    static std::ostringstream printed;
    static Playtest* game = nullptr;
    if (!game)
    {
        game = new Playtest({}, FrameRate, printed);
        std::atexit([] { delete std::exchange(game, nullptr); });
    }
    return *game;
}

/// The game starts on any values, and goes through its shops, a fight and a second of random touches without an error.
void RunValues(std::string_view i_Input)
{
    const Json values = Json::Parse(i_Input).value_or(Json());
    if (!values.IsObject())
        return;

    Playtest& game = Game();
    Store::DeleteAll();
    StoreMembers(values);
    Random::Seed(World::Options().Seed);
    Require(game.Start(), game.Failure());
    const auto tapWhatIsThere = [&](std::initializer_list<std::string_view> i_Buttons) {
        for (const std::string_view name : i_Buttons)
            if (const SceneObject* button = UiProbe::Find(name); button && UiProbe::IsTappable(*button))
                std::ignore = game.Tap(*button) && game.Wait(1.0f);
    };
    game.Wait(2.0f);
    tapWhatIsThere({"Accept Button", "Skin Slot", "Weapon Slot", "Card Slot", "Home Slot", "Play Button", "Stage 1"});
    game.Wait(2.0f);
    if (UiProbe::IsOpen("Screen_Gameplay"))
        game.RunLine("fight skilled 20");
    game.RunLine("monkey 1");
    Require(!game.HasFailed(), game.Failure());
}

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    for (const Json& save : Saves())
        seeds.push_back(save.Dump());
    return seeds;
}

std::vector<std::string> Words()
{
    std::vector<std::string> words;
    for (const std::string& key : Keys())
        words.push_back(Json(key).Dump());
    return words;
}
}

AT_PROGRAM_START(FuzzTarget::Add({"stored", Seeds, RunValues, MutateValues, Words, true}));
