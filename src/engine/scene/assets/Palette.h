#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/assets/Asset.h"

#include <map>

/// The colours that content can name.
class Palette final : public Asset
{
public:
    static void Describe(Fields<Palette>& i_Fields);

    /// In the content's "Palette.json"; null for a name that it lacks.
    static const Color* Find(std::string_view i_Name);

private:
    std::map<std::string, Color, std::less<>> m_Colors;
};
