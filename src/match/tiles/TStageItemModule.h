#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

namespace Ravix::Game::Levels::Stages
{
class StageData;

/// One face of a stage tile, which shows itself only when it suits the stage's state.
class TStageItemModule : public Component
{
public:
    static void Describe(Fields<TStageItemModule>& i_Fields);

    virtual void Initialize(StageData& i_Stage) = 0;

    void SetRefs() override;

protected:
    virtual SceneObject* Root() const { return GetSceneObject(); }
    virtual std::string topText(const StageData& i_Stage) const = 0;
    virtual void updateVisuals();
    virtual void activate(StageData& i_Stage);
    virtual void deactivate();

    void showIf(bool i_Suits, StageData& i_Stage);

private:
    Handle<Text> m_TopText;
    Handle<Image> m_Icon;
    Handle<Text> m_Title;
    StageData* m_StageData = nullptr;
};
}
