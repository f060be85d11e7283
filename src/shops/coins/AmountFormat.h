#pragma once

#include <optional>
#include <string>

class Text;

namespace RavixSDK::Collectable
{
/// Writes amounts into a text, whose authored content can serve as the format: "+{0}".
class AmountFormat
{
public:
    /// Big numbers are abbreviated only through the format.
    void Write(Text* o_Text, int i_Amount, bool i_UseFormat, bool i_HideBigNumbers);

private:
    std::optional<std::string> m_Format; ///< Taken from the text when first needed.
};
}
