/*
 * Shows and hides a marker whose outline changes colour and size with the progress of a strike.
 * The root's active flag is the only record of whether it is shown.
 */
#include "fighters/ai/StrikeNotification.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Ravix::Game::Entities::Characters::AIs
{
REGISTER_TYPE(StrikeNotification);

void StrikeNotification::Describe(Fields<StrikeNotification>& i_Fields)
{
    i_Fields.Add("m_Root", &StrikeNotification::m_Root)
        .Add("m_Outline", &StrikeNotification::m_Outline)
        .Add("m_ColorGradient", &StrikeNotification::m_ColorGradient)
        .Add("m_EndScale", &StrikeNotification::m_EndScale);
}

void StrikeNotification::Show()
{
    if (m_Root)
        m_Root->SetActive(true);
}

void StrikeNotification::Hide()
{
    // A missing root counts as not shown, so the root can be used below without another check.
    if (!IsShown())
        return;
    m_Root->SetActive(false);
    setOutline(0.0f, 1.0f);
}

void StrikeNotification::UpdateProgress(float i_Progress)
{
    constexpr float StartScale = 1.2f;
    // With an end scale of 0.46, a progress of 0 gives 1.2, 0.5 gives 0.83 and 1 gives 0.46.
    setOutline(i_Progress, Math::Lerp(StartScale, m_EndScale, i_Progress));
}

void StrikeNotification::setOutline(float i_Progress, float i_Scale)
{
    if (!m_Outline)
        return;
    m_Outline->SetColor(m_ColorGradient.Evaluate(i_Progress));
    m_Outline->GetTransform()->SetLocalScale(Vector3(i_Scale));
}
}
