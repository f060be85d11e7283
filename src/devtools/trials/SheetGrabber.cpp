/*
 * The "run" action imports the weapon sheet that m_SheetID names and keeps the result in a field,
 * replacing that of the run before.
 */
#include "devtools/trials/SheetGrabber.h"

#include "engine/core/data/OptionalCodec.h"

REGISTER_TYPE(SheetGrabber);

void SheetGrabber::Describe(Fields<SheetGrabber>& i_Fields)
{
    i_Fields.Add("m_SheetID", &SheetGrabber::m_SheetID)
        .Add("m_SkinImportWrapper", &SheetGrabber::m_SkinImportWrapper)
        .Action("run", &SheetGrabber::run);
}

void SheetGrabber::run()
{
    m_SkinImportWrapper = Ravix::Game::Utils::SheetImportUtils::ImportWeaponSheet(m_SheetID);
}
