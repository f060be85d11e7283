#pragma once

#include <string>

/// Bakes the navigation surface at the root of a template, or of every template when the path is empty, and writes the
/// data beside it: "stages/Dojo.json" gives "stages/Dojo.nav.json". Returns how many it wrote, and logs what failed.
int BakeNavFiles(const std::string& i_Template);
