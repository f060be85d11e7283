/*
 * Passes the template named on the command line to the navigation baker and prints how many
 * surfaces it baked; with no argument the text stays empty.
 */
#include "EditCommand.h"

#include "engine/core/data/Fields.h"
#include "engine/navigation/NavBakeFiles.h"

namespace
{
std::string s_Template;

bool BakeNav()
{
    fmt::print("{} navigation surfaces baked\n", BakeNavFiles(s_Template));
    return true;
}
}

AT_PROGRAM_START(EditCommand::Add({"bake-nav",
                                   "Bake the navigation data of stages from their colliders",
                                   {{"TEMPLATE", "A template under the content folder (default: all)", &s_Template}},
                                   BakeNav}));
