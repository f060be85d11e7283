#pragma once

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Ravix::Game::Characters
{
class TCharacter;
}

namespace Ravix::Game::Skins
{
struct SkinConfig;
}

namespace Ravix::Game::Datas
{
/// How one fighter is doing in the present match.
struct CharacterFightData
{
    static constexpr int CoinsPerKnockOut = 150;
    static constexpr int Unranked = -1;

    /// Named apart from the fighters that already have records, whose names are given.
    static CharacterFightData Create(Characters::TCharacter& i_Character, const std::vector<std::string>& i_Taken);

    int Money() const { return KnockOutCount * CoinsPerKnockOut; }
    /// False once the fighter is gone.
    bool IsPlayer() const;
    /// For its portrait; null once the fighter is gone.
    const Skins::SkinConfig* Skin() const;

    Handle<Characters::TCharacter> Character;
    std::string CharacterName; ///< The player's is empty until one has been typed.
    int KnockOutCount = 0;     ///< The take-downs that it started.
    int Ranking = Unranked;    ///< 1 is the best place.
};
}
