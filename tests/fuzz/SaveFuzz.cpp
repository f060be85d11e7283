#include "engine/core/Files.h"
#include "engine/platform/Store.h"
#include "engine/playtest/Playtest.h"
#include "engine/playtest/UiProbe.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutation.h"

#include <filesystem>
#include <sstream>

namespace
{
std::string AdvancedSave()
{
    return Files::Read(Files::DefaultContentFolder() + "/../tests/fuzz/AdvancedSave.json").value();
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

/// The keys hardly meet, and a run is slow, so each run changes a third of a real save.
std::optional<std::string> MutateValues(std::string_view, std::mt19937& io_Dice)
{
    Json values = Json::Parse(AdvancedSave()).value();
    for (Json& value : values.Items())
        if (io_Dice() % 3 == 0)
            value = Json::Parse(MutateJson(value.Dump(), io_Dice).value()).value_or(Json());
    return values.Dump();
}

/// The game starts on any values, and goes through its shops and a fight without an error.
void RunValues(std::string_view i_Input)
{
    constexpr int FrameRate = 10;
    const Json values = Json::Parse(i_Input).value_or(Json());
    if (!values.IsObject())
        return;

    std::ostringstream printed;
    Playtest game({}, FrameRate, printed);
    StoreMembers(values);
    game.Start();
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
    game.RunLine("monkey 4");
    Require(!game.HasFailed(), game.Failure());
}

WorldOptions EmptyDataFolder()
{
    const std::string folder = ScratchFolder() + "/data";
    std::filesystem::remove_all(folder);
    return {.DataFolder = folder};
}

std::vector<std::string> SaveFiles()
{
    const WorldOptions options = EmptyDataFolder();
    {
        const World world(options);
        StoreMembers(Json::Parse(AdvancedSave()).value());
    }
    return {Files::Read(options.DataFolder + "/save.db").value()};
}

/// Whatever the file holds, the store opens, and keeps what is written from then on.
void RunSaveFile(std::string_view i_Input)
{
    const WorldOptions options = EmptyDataFolder();
    Require(Files::Write(options.DataFolder + "/save.db", i_Input), "the input can be written");
    {
        const World world(options);
        Require(Store::Open(), "the store opens");
        Store::SetInt("Coin", 77);
    }
    const World world(options);
    Require(Store::GetInt("Coin") == 77 && LoggedErrors().empty(), "progress is kept");
}
}

AT_PROGRAM_START(FuzzTarget::Add({"stored", [] { return std::vector{AdvancedSave()}; }, RunValues, MutateValues}));
AT_PROGRAM_START(FuzzTarget::Add({"save-file", SaveFiles, RunSaveFile}));
