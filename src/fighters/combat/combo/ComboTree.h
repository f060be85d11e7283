#pragma once

#include "engine/scene/assets/Asset.h"
#include "fighters/combat/combo/ComboItem.h"

namespace Ravix::Game::Combats::Combo
{
/// The strikes that a weapon plays for one press after another, and its take-down. A combo id is a step's index, or
/// one of the two constants.
class ComboTree : public Asset
{
public:
    static constexpr int NODE_INVALID = -1;
    static constexpr int NODE_TAKEDOWN = 99;

    static void Describe(Fields<ComboTree>& i_Fields);

    const ComboItem* TakeDown() const { return m_TakeDown.get(); }
    const std::vector<ComboItem>& Combos() const { return m_Combo; }
    int ComboLength() const { return static_cast<int>(m_Combo.size()); }
    void SetComboList(std::vector<ComboItem> i_Steps) { m_Combo = std::move(i_Steps); }

    /// Null for an id that names no step.
    const ComboItem* Get(int i_ID) const;
    /// The id after this one, whatever was pressed.
    int EvaluateID(int i_ID) const { return Get(i_ID + 1) ? i_ID + 1 : NODE_INVALID; }
    /// The id that the press just consumed leads to. The take-down goes first, except straight after a knock-down.
    int EvaluateTap(int i_PreviousID, const Input::ActionInput& i_Input, const Commands::Args& i_Args) const;
    bool evaulateTakeDown(const Commands::Args& i_Args) const;

private:
    std::unique_ptr<ComboItem> m_TakeDown;
    std::vector<ComboItem> m_Combo;
};
}
