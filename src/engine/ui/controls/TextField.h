#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Key.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerHandlers.h"

class Text;

/// One line of editable text. A tap starts the editing with everything selected; Return, Escape or a touch elsewhere
/// ends it.
class TextField : public UiElement, public IPointerClickHandler
{
public:
    static void Describe(Fields<TextField>& i_Fields);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return m_Text; }
    /// Raises OnValueChanged when the text differs; a receiver may set it again.
    void SetText(std::string_view i_Text);
    void SetTextWithoutNotify(std::string_view i_Text);

    bool IsEditing() const { return m_IsEditing; }
    void BeginEdit();
    void EndEdit();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& i_Event) override;
    void Draw(const RectTransform& i_Rect, UiPainter& o_Painter) override;

private:
    void press(eKey i_Key);
    /// Puts the text in place of the selection, or else of the characters from i_First up to i_End.
    void replace(int i_First, int i_End, std::u32string_view i_Text);
    void moveCaret(int i_Character);
    void show();

    Handle<Text> m_Label;              ///< The first text on it or below it, unless another is named.
    Handle<SceneObject> m_Placeholder; ///< Active while the field is empty.
    std::string m_Text;
    int m_CharacterLimit = 64;

    bool m_IsEditing = false;
    bool m_IsAllSelected = false;
    int m_Caret = 0;
    float m_CaretMovedAt = 0.0f;
};
