#pragma once

#include "presentation/props/Kickback.h"
#include "presentation/props/TImpulseResponder.h"

namespace Ravix::Game::Props
{
/// A prop that jolts at an impulse and settles again.
class PunchImpulseResponder : public TImpulseResponder
{
public:
    static void Describe(Fields<PunchImpulseResponder>& i_Fields);

protected:
    void activate() override;
    void deactivate() override;
    void onImpulse(float i_Intensity) override;

private:
    std::vector<Helpers::Kickback> m_Kickbacks;
};
}
