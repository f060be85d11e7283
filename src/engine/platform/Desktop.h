#pragma once

#include <string>

/// What the player's own system says and does. Only a host with a real window passes these on to the game.
namespace Desktop
{
std::string SystemName();

/// Where the user's saved files belong; empty when there is no such place.
std::string DataFolder(const std::string& i_Game);

/// Hands the address to the system's browser or store, with no shell in between. False when the system has no
/// program to hand it to.
bool OpenUrl(const std::string& i_Url);
}
