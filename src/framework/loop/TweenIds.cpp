/*
 * Joins the framework's and the game's protected tween ids into one list for the reset.
 */
#include "framework/loop/TweenIds.h"

#include <algorithm>

std::span<const int> TweenIdsBase::IdsToExcludeFromGameReset()
{
    // Static, because the returned span only points at it. It holds -100, -90 and 1.
    static constexpr auto m_IdsToExcludeFromGameReset = [] {
        std::array<int, IdsBase.size() + TweenIds::Ids.size()> ids{};
        std::ranges::copy(TweenIds::Ids, std::ranges::copy(IdsBase, ids.begin()).out);
        return ids;
    }();
    return m_IdsToExcludeFromGameReset;
}
