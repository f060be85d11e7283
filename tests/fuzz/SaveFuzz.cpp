#include "engine/core/Files.h"
#include "engine/platform/Store.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzTarget.h"

#include <sqlite3.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace std::literals;

namespace
{
/// The files of a data folder that the store reads. An input holds them one after the other, each after a marker with
/// its name; what comes before the first marker is the save.
constexpr std::string_view Names[] = {"save.db", "save.db-wal", "save.backup.db"};
constexpr std::string_view Marker = "\n\0=save-file=\0"sv;

using Folder = std::vector<std::pair<std::string, std::string>>;

Folder Split(std::string_view i_Input)
{
    Folder files;
    std::string name(Names[0]);
    for (size_t at = 0;;)
    {
        const size_t next = i_Input.find(Marker, at);
        files.emplace_back(name, i_Input.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos)
            return files;
        const size_t nameAt = next + Marker.size();
        const size_t end = std::min(i_Input.find('\n', nameAt), i_Input.size());
        name = i_Input.substr(nameAt, end - nameAt);
        at = std::min(end + 1, i_Input.size());
    }
}

std::string Join(const Folder& i_Files)
{
    std::string input;
    for (const auto& [name, bytes] : i_Files)
        input += (input.empty() && name == Names[0] ? std::string() : fmt::format("{}{}\n", Marker, name)) + bytes;
    return input;
}

WorldOptions EmptyDataFolder()
{
    const std::string folder = ScratchFolder() + "/data";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return {.DataFolder = folder};
}

/// What a folder holds of the store's files, as an input.
std::string Input(const fs::path& i_Folder)
{
    Folder files;
    for (const std::string_view name : Names)
        if (const std::optional<std::string> bytes = Files::Read(i_Folder / name))
            files.emplace_back(name, *bytes);
    return Join(files);
}

void StoreMembers(const Json& i_Values)
{
    for (const std::string& key : i_Values.Keys())
    {
        if (const Json& value = i_Values[key]; value.IsNumber())
            Store::SetInt(key, int(value.Number()));
        else
            Store::SetString(key, value.IsText() ? value.Text() : value.Dump());
    }
}

/// Folders as the game leaves them: real saves, closed or killed with changes in the log; a repair cut short before
/// the backup took the save's place, and after the damaged save was moved aside; and a save of values that only
/// another program stores.
std::vector<std::string> SaveFolders()
{
    const fs::path tests = Files::DefaultContentFolder() + "/../tests/fuzz";
    std::vector<std::string> folders;
    for (const fs::path& save : {tests / "saves" / "first.json", tests / "AdvancedSave.json"})
    {
        const WorldOptions options = EmptyDataFolder();
        {
            const World world(options);
            StoreMembers(Json::Parse(Files::Read(save).value()).value());
            Store::Save();
            Store::SetInt("Coin", 450);
            Store::SetString("UsedLevels", "_3__8__13_");
            Store::Save();
            folders.push_back(Input(options.DataFolder));
        }
        folders.push_back(Input(options.DataFolder));
    }

    Folder repairing = Split(folders.back());
    const std::string save = repairing.front().second;
    repairing.erase(repairing.begin());
    folders.push_back(Join(repairing));
    repairing.emplace_back(Names[0], save.substr(0, save.size() / 2));
    folders.push_back(Join(repairing));

    const WorldOptions options = EmptyDataFolder();
    sqlite3* database = nullptr;
    Require(sqlite3_open((fs::path(options.DataFolder) / Names[0]).c_str(), &database) == SQLITE_OK, "a save opens");
    Require(sqlite3_exec(database, R"(PRAGMA encoding = "UTF-16le"; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
                INSERT INTO prefs VALUES ('Coin', 2.5), ('HighScoreLevel', 99999999999), ('PlayerStoredName', x'00FF'),
                ('Skin_SelectedItem', NULL), (NULL, 3), (7, 'LevelCount');)",
                         nullptr, nullptr, nullptr) == SQLITE_OK,
            "odd values can be stored");
    sqlite3_close(database);
    folders.push_back(Input(options.DataFolder));
    return folders;
}

/// The markers of the files, SQLite's names and numbers for its parts, and keys that the game stores.
std::vector<std::string> Words()
{
    std::vector<std::string> words{"SQLite format 3",
                                   "prefs",
                                   "sqlite_autoindex_prefs_1",
                                   "table",
                                   "index",
                                   "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
                                   "\x37\x7f\x06\x82",
                                   "\x37\x7f\x06\x83",
                                   "\x0d\x00\x00\x00"s,
                                   "\x05\x00\x00\x00"s,
                                   "\x02\x00\x00\x00"s,
                                   "\x10\x00"s,
                                   "\x02\x02"s,
                                   "\x01\x01"s};
    for (const std::string_view name : Names)
        words.push_back(fmt::format("{}{}\n", Marker, name));
    for (const char* key : {"Coin", "HighScoreLevel", "PlayerStoredName", "SavedStats_Player", "UsedLevels", "cons"})
        words.emplace_back(key);
    return words;
}

/// Changes one of the files, or drops one, or adds one from a seed.
std::optional<std::string> MutateFolder(std::string_view i_Input, std::mt19937& io_Dice)
{
    static const std::vector<std::string> seeds = SaveFolders();
    Folder files = Split(i_Input);
    const size_t chosen = io_Dice() % files.size();
    switch (io_Dice() % 8)
    {
    case 0:
        return std::nullopt;
    case 1:
        if (files.size() > 1)
            files.erase(files.begin() + ptrdiff_t(chosen));
        break;
    case 2: {
        const Folder donor = Split(seeds[io_Dice() % seeds.size()]);
        files.push_back(donor[io_Dice() % donor.size()]);
        break;
    }
    default:
        files[chosen].second = MutateBytes(files[chosen].second, files[chosen].second.size() + 64);
    }
    return Join(files);
}

/// Whatever the files hold, the store opens, and keeps what is written from then on.
void RunSaveFile(std::string_view i_Input)
{
    const WorldOptions options = EmptyDataFolder();
    for (const auto& [name, bytes] : Split(i_Input))
        if (std::ranges::find(Names, name) != std::end(Names))
            Require(Files::Write(fs::path(options.DataFolder) / name, bytes), "the input can be written");
    {
        const World world(options);
        Require(Store::Open(), "the store opens");
        Store::SetInt("Coin", 77);
    }
    const World world(options);
    Require(Store::GetInt("Coin") == 77 && LoggedErrors().empty(), "progress is kept");
}
}

AT_PROGRAM_START(FuzzTarget::Add({"save-file", SaveFolders, RunSaveFile, MutateFolder, Words}));
