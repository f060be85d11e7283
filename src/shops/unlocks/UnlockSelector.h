#pragma once

#include "shops/selectors/TSelectorGroup.h"
#include "shops/unlocks/UnlockData.h"

namespace Ravix::Game::Shops::Unlocks
{
/// Shows the decoration of one kind of unlock, and hides the others'.
class UnlockSelector : public Component
{
public:
    class UnlockData : public Helpers::TSelectorGroup<eUnlockType>
    {
    public:
        static void Describe(Fields<UnlockData>& i_Fields);

        eUnlockType UnlockType() const { return m_Key; }
    };

    static void Describe(Fields<UnlockSelector>& i_Fields);

    void UpdateSelection(eUnlockType i_Unlock);

private:
    std::vector<UnlockData> m_Unlocks;
};
}
