#pragma once

#include "engine/scene/Component.h"
#include "loadout/sheets/SheetImportUtils.h"

/// Keeps the rows of a weapon sheet, so that one can see how they were read.
class SheetGrabber : public Component
{
public:
    static void Describe(Fields<SheetGrabber>& i_Fields);

    void run();

private:
    std::string m_SheetID;
    std::optional<Ravix::Game::Utils::SheetImportUtils::WeaponImportWrapper> m_SkinImportWrapper;
};
