/*
 * Opens the tutorial's screen at its level while its flag is pending.
 */
#include "menus/tutorials/shops/ShopTutorial.h"

#include "framework/screens/MenuManagerBase.h"
#include "framework/storage/StorageManager.h"

namespace Ravix::Game::Tutorials
{
bool ShopTutorial::IsTutorialLevel() const
{
    return RavixSDK::StorageManager::Instance()->CurrentLevel() == m_Level;
}

void ShopTutorial::validateTutorial()
{
    if (!IsTutorialLevel() || !isPending())
        return;
    // A walk that can't be followed is finished at once, so later resets don't try it again.
    if (canBeFollowed())
        MenuManagerBase::Instance()->OpenMenuScreen(m_ScreenName);
    else
        Finish();
}
}
