#pragma once

namespace Ravix::Game::Combats::Defense
{
class IDefense
{
public:
    virtual ~IDefense() = default;
    virtual float GetDefence() const = 0;
    virtual float GetCoolDown() const = 0;
    virtual float GetRecovery() const = 0;
};

/// The numbers of a guard with a meter of its own. The guard as it is pays with energy instead.
class DefenseData final : public IDefense
{
public:
    explicit DefenseData(float i_Defense = 10.0f, float i_CoolDown = 1.0f, float i_Recovery = 1.0f)
        : m_Defense(i_Defense), m_CoolDown(i_CoolDown), m_Recovery(i_Recovery)
    {
    }

    static DefenseData Create(float i_Defense, float i_CoolDown, float i_Recovery)
    {
        return DefenseData(i_Defense, i_CoolDown, i_Recovery);
    }

    float GetDefence() const override { return m_Defense; }
    float GetCoolDown() const override { return m_CoolDown; }
    float GetRecovery() const override { return m_Recovery; }

private:
    float m_Defense;
    float m_CoolDown;
    float m_Recovery;
};
}
