/*
 * Turns typed characters, keys and taps into edits of one string, and draws the caret or the
 * selection over the label. Each frame of editing takes the typed text first, then the keys, then
 * touches outside. Typing and deleting both go through replace, which sets the text, lets
 * receivers react and then moves the caret. The caret counts decoded characters, not bytes.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Input.h"
#include "engine/ui/PlaneMapping.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/UiPainter.h"

REGISTER_TYPE(TextField);

namespace
{
constexpr float BlinkSeconds = 1.0f;
constexpr float CaretWidth = 4.0f;
constexpr Color SelectionColor{0.3f, 0.65f, 1.0f, 0.6f};
}

void TextField::Describe(Fields<TextField>& i_Fields)
{
    i_Fields.Add("Label", &TextField::m_Label)
        .Add("Placeholder", &TextField::m_Placeholder)
        .Add("Text", &TextField::m_Text)
        .Add("CharacterLimit", &TextField::m_CharacterLimit);
}

void TextField::SetText(std::string_view i_Text)
{
    const std::string before = m_Text;
    SetTextWithoutNotify(i_Text);
    // Receivers get a copy, since one that sets the text again changes m_Text while others may
    // still be reading. A text that the limit cuts back to the old one raises nothing.
    if (const std::string after = m_Text; after != before)
        OnValueChanged.Raise(after);
}

void TextField::SetTextWithoutNotify(std::string_view i_Text)
{
    m_Text = Unicode::Prefix(i_Text, m_CharacterLimit);
    m_Caret = std::min(m_Caret, Unicode::Length(m_Text));
    show();
}

void TextField::BeginEdit()
{
    const bool wasEditing = std::exchange(m_IsEditing, true);
    moveCaret(Unicode::Length(m_Text));
    // Has to follow moveCaret, which clears the selection. A tap during editing therefore just
    // drops the selection and puts the caret at the end.
    m_IsAllSelected = !wasEditing && !m_Text.empty();
    Input::SetTyping(true);
    show();
}

void TextField::EndEdit()
{
    // The flag falls before the event is raised, so a receiver that ends the editing again returns
    // here at once.
    if (!std::exchange(m_IsEditing, false))
        return;
    Input::SetTyping(false);
    show();
    OnEndEdit.Raise(std::string(m_Text));
}

void TextField::OnEnabled()
{
    UiElement::OnEnabled();
    show();
}

void TextField::OnDisabled()
{
    EndEdit();
    UiElement::OnDisabled();
}

void TextField::OnFrame()
{
    if (!m_IsEditing)
        return;
    std::u32string typed = Unicode::Decode(Input::TypedText());
    std::erase_if(typed, Unicode::IsControl);
    // With everything selected, replacing by nothing would delete the text, so a frame without
    // typing must not get there.
    if (!typed.empty())
        replace(m_Caret, m_Caret, typed);
    for (const eKey key : Input::TypedKeys())
    {
        if (m_IsEditing)
            press(key);
    }
    for (const Touch& touch : Input::TouchEvents())
    {
        if (touch.Phase == eTouchPhase::Began && !GetRectTransform()->ContainsScreenPoint(touch.Position))
            EndEdit();
    }
}

void TextField::OnPointerClick(const PointerEvent&)
{
    BeginEdit();
}

void TextField::Draw(const RectTransform& i_Rect, UiPainter& o_Painter)
{
    // Counted from the last caret move, so the caret is lit for the first half second after it.
    const bool isLit = Math::Repeat(Time::UnscaledNow() - m_CaretMovedAt, BlinkSeconds) < BlinkSeconds / 2.0f;
    if (!m_IsEditing || !m_Label || !(isLit || m_IsAllSelected))
        return;
    const Rect caret = m_Label->CaretRect(m_Caret).Expanded({0.0f, 2.0f * CaretWidth});
    const Rect mark = m_IsAllSelected ? caret.Union(m_Label->CaretRect(0)).Expanded({2.0f * CaretWidth, 0.0f})
                                      : Rect{caret.x + CaretWidth / 2.0f, caret.y, CaretWidth, caret.height};
    o_Painter.Quad(MapBounds(i_Rect.WorldToLocal() * m_Label->GetTransform()->LocalToWorld(), mark),
                   {o_Painter.Atlas().White(), m_IsAllSelected ? SelectionColor : m_Label->GetColor()});
}

void TextField::press(eKey i_Key)
{
    switch (i_Key)
    {
    case eKey::Backspace:
        // At the start this asks for characters -1 to 0, which replace clamps to none.
        return replace(m_Caret - 1, m_Caret, {});
    case eKey::Delete:
        return replace(m_Caret, m_Caret + 1, {});
    case eKey::LeftArrow:
        return moveCaret(m_IsAllSelected ? 0 : m_Caret - 1);
    case eKey::RightArrow:
        return moveCaret(m_Caret + 1);
    case eKey::Home:
        return moveCaret(0);
    case eKey::End:
        return moveCaret(Unicode::Length(m_Text));
    case eKey::Return:
    case eKey::Escape:
        return EndEdit();
    default:
        return;
    }
}

void TextField::replace(int i_First, int i_End, std::u32string_view i_Text)
{
    std::u32string characters = Unicode::Decode(m_Text);
    const int length = int(characters.size());
    const int first = m_IsAllSelected ? 0 : std::clamp(i_First, 0, length);
    const int end = m_IsAllSelected ? length : std::clamp(i_End, first, length);
    characters.replace(first, end - first, i_Text);

    // Receivers may drop some of what was typed, so the caret keeps its distance from the end.
    SetText(Unicode::Encode(characters));
    // In "abcd" with the caret at 2, two characters lie behind it: typing x gives 5 - 2 = 3, or 4
    // - 2 = 2 if a receiver drops it.
    moveCaret(Unicode::Length(m_Text) - (length - end));
}

void TextField::moveCaret(int i_Character)
{
    m_Caret = std::clamp(i_Character, 0, Unicode::Length(m_Text));
    m_IsAllSelected = false;
    m_CaretMovedAt = Time::UnscaledNow();
}

void TextField::show()
{
    if (!m_Label)
        m_Label = GetComponentInChildren<Text>(true);
    if (m_Label)
    {
        m_Label->SetRichText(false);
        m_Label->SetWraps(false);
        m_Label->SetText(m_Text);
    }
    // Editing hides the placeholder even before the first character, so this must run whenever
    // editing starts or ends.
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Text.empty() && !m_IsEditing);
}
