#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Skins
{
class SkinModel;

/// Lets a designer put any skin on a model.
class TestSkinPreview : public Component
{
public:
    static void Describe(Fields<TestSkinPreview>& i_Fields);

    /// The choices for `m_SkinName`.
    static std::vector<std::string> AllSkinNames();
    void onValueChanged();

private:
    Handle<SkinModel> m_Model;
    std::string m_SkinName;
};
}
