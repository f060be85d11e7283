/*
 * Decides which faces of a stage tile are shown and what their top text says. Each Initialize
 * tests the stage's state and passes the result to showIf, which leads to topText only when the
 * face suits. Nothing is watched here, so a face changes only when the tile initializes it again.
 */
#include "match/tiles/StageItemModules.h"

#include "engine/core/data/Fields.h"
#include "framework/storage/StorageManager.h"
#include "framework/utils/ProjectUtils.h"
#include "match/stages/StageData.h"
#include "services/ads/RVButton.h"

using namespace RavixSDK;

namespace Ravix::Game::Levels::Stages
{
using Enums::eUnlockMethod;

namespace
{
/// The kind of a stage in the player's words. The data keeps its own spelling of one of them.
std::string_view TitleOf(eStageType i_Type)
{
    return i_Type == eStageType::Skirmash ? "Skirmish" : EnumName(i_Type);
}
}

// The shops' tiles have modules of the same names.
REGISTER_TYPE_AS(UnlockedModule, "StageUnlockedModule");
REGISTER_TYPE_AS(LevelModule, "StageLevelModule");
REGISTER_TYPE_AS(AdsModule, "StageAdsModule");
REGISTER_TYPE_AS(MoneyModule, "StageMoneyModule");

void UnlockedModule::Initialize(StageData& i_Stage)
{
    showIf(i_Stage.IsUnlocked(), i_Stage);
}

std::string UnlockedModule::topText(const StageData& i_Stage) const
{
    return std::string(TitleOf(i_Stage.Type));
}

void LevelModule::Initialize(StageData& i_Stage)
{
    const int level = StorageManager::Instance()->CurrentLevel();
    // At level 4 of 5 the text is 4/5; at level 5 the face goes away, even if the stage has yet to
    // be unlocked.
    showIf(i_Stage.IsLockedBy(eUnlockMethod::Level) && level < i_Stage.RequiredLevel, i_Stage);
}

std::string LevelModule::topText(const StageData& i_Stage) const
{
    return fmt::format("{}/{}", StorageManager::Instance()->CurrentLevel(), i_Stage.RequiredLevel);
}

void AdsModule::Describe(Fields<AdsModule>& i_Fields)
{
    i_Fields.Base<TStageItemModule>().Add("m_RVButton", &AdsModule::m_RVButton);
}

void AdsModule::Initialize(StageData& i_Stage)
{
    // With 3 videos required, the face counts up to 2/3 and goes away at the third.
    const bool suits = i_Stage.IsLockedBy(eUnlockMethod::Ads) && i_Stage.WatchedAds() < i_Stage.RequiredAdsToWatch;
    // The button is reset before showIf switches the face off, and set up only after the face is
    // on.
    if (m_RVButton && !suits)
        m_RVButton->ResetButton();
    showIf(suits, i_Stage);
    if (m_RVButton && suits)
        m_RVButton->Setup(eRewardVideoPlacements::get_stage_rv, {}, {}, {});
}

std::string AdsModule::topText(const StageData& i_Stage) const
{
    return fmt::format("{}/{}", i_Stage.WatchedAds(), i_Stage.RequiredAdsToWatch);
}

void MoneyModule::Initialize(StageData& i_Stage)
{
    // The balance plays no part, so the price also shows to a player who cannot pay it; the tile
    // checks the coins on a tap.
    showIf(i_Stage.IsLockedBy(eUnlockMethod::Money), i_Stage);
}

std::string MoneyModule::topText(const StageData& i_Stage) const
{
    return Utils::ProjectUtils::FormatCompactNumber(i_Stage.RequiredMoney);
}
}
