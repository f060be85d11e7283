#pragma once

#include "engine/scene/Component.h"

/// Opens the unlock reveal for any weapon or card, in the running game.
class UnlockTest : public Component
{
public:
    static void Describe(Fields<UnlockTest>& i_Fields);

    void OnValidate() override;

    void weapon();
    void card();

private:
    std::string m_WeaponName;
    std::string m_CardName;
};
