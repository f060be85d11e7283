/*
 * Counts the fingers holding the object. While there are any, the image shows its pressed twin and
 * Influence shifts the content down; setFingers keeps the count and the sprite in step.
 */
#include "engine/ui/controls/PressedLook.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiState.h"

REGISTER_TYPE(PressedLook);

namespace
{
Sprite* PressedTwin(const Sprite* i_Sprite)
{
    std::string path = i_Sprite ? i_Sprite->Path() : "";
    if (!path.ends_with(".png"))
        return nullptr;
    // Goes in before the extension: "Play.png" becomes "PlayPressed.png".
    path.insert(path.rfind('.'), "Pressed");
    return Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
}
}

void PressedLook::Describe(Fields<PressedLook>& i_Fields)
{
    i_Fields.Add("Sink", &PressedLook::m_Sink);
}

void PressedLook::OnDisabled()
{
    // Forgets the fingers, so that the object does not come back looking pressed.
    setFingers(0);
    UiElement::OnDisabled();
}

void PressedLook::OnPointerDown(const PointerEvent&)
{
    if (::IsInteractable(*GetSceneObject()))
        setFingers(m_Fingers + 1);
}

void PressedLook::OnPointerUp(const PointerEvent&)
{
    // A press is not counted while the object is not interactable, but its release still arrives
    // here, so the count is held at zero.
    setFingers(std::max(m_Fingers - 1, 0));
}

void PressedLook::Influence(const RectTransform&, UiState& o_State) const
{
    if (m_Fingers > 0)
        o_State.ContentShift.y -= m_Sink;
}

void PressedLook::setFingers(int i_Count)
{
    m_Fingers = i_Count;
    if (auto* image = GetComponent<Image>())
        image->SetOverrideSprite(m_Fingers > 0 ? PressedTwin(image->GetSprite()) : nullptr);
}
