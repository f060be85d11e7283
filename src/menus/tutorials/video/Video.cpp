/*
 * Hides the panel and raises a shared event when its close button is clicked, listening to the
 * button only while enabled.
 */
#include "menus/tutorials/video/Video.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/ui/controls/Button.h"

namespace Ravix::Game::Tutorials
{
REGISTER_TYPE(Video);

void Video::Describe(Fields<Video>& i_Fields)
{
    i_Fields.Add("m_Root", &Video::m_Root).Add("m_CloseButton", &Video::m_CloseButton);
}

void Video::OnEnabled()
{
    if (m_CloseButton)
        m_CloseButton->OnClick.Subscribe(this, &Video::onClick);
}

void Video::OnDisabled()
{
    if (m_CloseButton)
        m_CloseButton->OnClick.Clear();
}

void Video::onClick()
{
    // The panel is hidden before the event goes out, so listeners run with it already closed.
    SetActive(m_Root, false);
    OnVideoClosed.Raise();
}
}
