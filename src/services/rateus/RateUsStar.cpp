/*
 * Shows a star as one of two objects, lit or unlit, and passes a press on as an event carrying the
 * star's index.
 */
#include "services/rateus/RateUsStar.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/buttons/BasicButton.h"

namespace RavixSDK
{
REGISTER_TYPE(RateUsStar);

void RateUsStar::Describe(Fields<RateUsStar>& i_Fields)
{
    i_Fields.Add("m_Button", &RateUsStar::m_Button)
        .Add("m_Active", &RateUsStar::m_Active)
        .Add("m_InActive", &RateUsStar::m_InActive);
}

void RateUsStar::OnEnabled()
{
    // The lambda reads m_Index when pressed, so Setup may run before Initialize gives the star its
    // place.
    if (m_Button)
        m_Button->Setup({this, [this] { OnSelected.Raise(m_Index); }});
}

void RateUsStar::Initialize(int i_Index)
{
    m_Index = i_Index;
    Deactivate();
}

void RateUsStar::setLit(bool i_IsLit)
{
    m_IsActive = i_IsLit;
    SetActive(m_Active, i_IsLit);
    SetActive(m_InActive, !i_IsLit);
}
}
