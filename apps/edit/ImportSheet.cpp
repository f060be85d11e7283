/*
 * Imports one kind of spreadsheet into the matching section of the game's config and saves the
 * content. The base address is set before the import starts, and the section's own sheet id is put
 * back before the save.
 */
#include "EditCommand.h"

#include "devtools/editing/ContentEdit.h"
#include "framework/settings/GameConfig.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/sheets/SheetImportUtils.h"

namespace
{
struct ImportOptions
{
    std::string Kind;
    std::string BaseUrl;
    std::string SheetID;
} s_Options;

/// An id from the command line counts for this import alone.
template <class Section>
void Import(Section& io_Section)
{
    // A copy, since the next line may replace the section's id; without an option the same id is
    // simply set again.
    const std::string own = io_Section.SheetID();
    io_Section.SetSheetID(s_Options.SheetID.empty() ? own : s_Options.SheetID);
    io_Section.ImportData();
    io_Section.SetSheetID(own);
}

bool ImportSheet()
{
    const ContentEdit edit;
    const RavixSDK::GameConfig* config = RavixSDK::GameConfig::Instance();
    // Checked before `config` is dereferenced, so that errors logged up to here end the command
    // with nothing imported or saved.
    if (Log::ErrorCount() > 0)
        return false;

    Ravix::Game::Utils::SheetImportUtils::SetBaseUrl(s_Options.BaseUrl);
    if (s_Options.Kind == "weapons")
        Import(*config->GamePlay.Weapons);
    else if (s_Options.Kind == "skins")
        Import(*config->GamePlay.Skins);
    else
        Import(*config->GamePlay.FightCards);
    edit.Save();
    return true;
}
}

AT_PROGRAM_START(EditCommand::Add(
    {"import-sheet",
     "Download a sheet of numbers, apply its rows to the items and save them",
     {{.Name = "KIND",
       .Help = "Which sheet",
       .Value = &s_Options.Kind,
       .IsRequired = true,
       .Choices = {"weapons", "skins", "cards"}},
      {"--base-url", "The address under which the spreadsheet service keeps its documents", &s_Options.BaseUrl, true},
      {"--sheet-id", "The document (default: the section's m_SheetID)", &s_Options.SheetID}},
     ImportSheet}));
