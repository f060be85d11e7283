#pragma once

#include "loadout/configs/FightCardStrikeData.h"

class VideoClip;

namespace Ravix::Game::FightCards
{
/// What a fight card does, and how it is presented.
class FightCardConfig
{
public:
    static void Describe(Fields<FightCardConfig>& i_Fields);

    Handle<FightCardStrikeData> StrikeData() const { return m_StrikeData; }
    void SetStrikeData(Handle<FightCardStrikeData> i_Data) { m_StrikeData = i_Data; }
    const std::string& VisualName() const { return m_VisualName; }
    Handle<VideoClip> FightClip() const { return m_FightClip; }
    void SetVideoClip(Handle<VideoClip> i_VideoClip) { m_FightClip = i_VideoClip; }

    /// What its strike deals and costs; 0 without one.
    float Damage() const;
    float Energy() const;

private:
    Handle<FightCardStrikeData> m_StrikeData;
    std::string m_VisualName;
    Handle<VideoClip> m_FightClip;
};
}
