#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

using StoreValue = std::variant<int, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

/// The player's saved integers and texts. Reads come from memory, and all that a frame changed is written together at
/// its end, so nothing needs to call Save. In a world with no data folder the values are in memory only.
namespace Store
{
/// Loads the save now and not at the first use. False, with an error that a player can act on, when the data folder
/// can't be written or another copy of the game is using it.
bool Open();

/// A key that holds the other kind of value gives the default.
int GetInt(std::string_view i_Key, int i_Default = 0);
std::string GetString(std::string_view i_Key, std::string_view i_Default = {});
bool HasKey(std::string_view i_Key);
const StoreValues& All();

void SetInt(std::string_view i_Key, int i_Value);
void SetString(std::string_view i_Key, std::string_view i_Value);
void DeleteKey(std::string_view i_Key);
void DeleteAll();

/// Writes the changes so far without waiting for the end of the frame.
void Save();
}
