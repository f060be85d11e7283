#pragma once

#include <optional>
#include <string>

/// Blocking downloads, for tools. The game itself never uses the network.
namespace Http
{
/// The body at an http or https address. Nothing, with the reason, for any failure: also for an error status, a server
/// that takes over half a minute, or a body of more than 4 MiB.
std::optional<std::string> Get(const std::string& i_Address, std::string& o_Failure);

/// A text made safe to stand as one part of an address's path or query.
std::string Escape(std::string_view i_Text);
}
