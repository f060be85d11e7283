#pragma once

#include "match/tiles/TStageItemModule.h"

namespace RavixSDK
{
class RVButton;
}

namespace Ravix::Game::Levels::Stages
{
/// Names the kind of a stage that can be played.
class UnlockedModule : public TStageItemModule
{
public:
    void Initialize(StageData& i_Stage) override;

protected:
    std::string topText(const StageData& i_Stage) const override;
};

/// Counts the levels towards a stage.
class LevelModule : public TStageItemModule
{
public:
    void Initialize(StageData& i_Stage) override;

protected:
    std::string topText(const StageData& i_Stage) const override;
};

/// Counts the videos towards a stage. Its video button only shows whether one is available: the tile takes the tap.
class AdsModule : public TStageItemModule
{
public:
    static void Describe(Fields<AdsModule>& i_Fields);

    void Initialize(StageData& i_Stage) override;

protected:
    std::string topText(const StageData& i_Stage) const override;

private:
    Handle<RavixSDK::RVButton> m_RVButton;
};

/// Shows a stage's price.
class MoneyModule : public TStageItemModule
{
public:
    void Initialize(StageData& i_Stage) override;

protected:
    std::string topText(const StageData& i_Stage) const override;
};
}
