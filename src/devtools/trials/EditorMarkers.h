#pragma once

#include "engine/scene/Component.h"

class AnimationClip;
class ScrollView;

// Components that only hold a developer's references and notes.

/// Notes a pose of a model. Its object never shows in the game.
class SampleAnimation : public Component
{
public:
    static void Describe(Fields<SampleAnimation>& i_Fields);

    void OnEnabled() override { GetSceneObject()->SetActive(false); }

private:
    Handle<SceneObject> m_Model;
    Handle<AnimationClip> m_Clip;
    float m_NormalizedTime = 0.0f;
};

class UIState : public Component
{
public:
    static void Describe(Fields<UIState>& i_Fields);

    Handle<ScrollView> logScroller;
};

class ChangeAssetNames : public Component
{
public:
    static void Describe(Fields<ChangeAssetNames>& i_Fields);

    /// Leaves the files alone: their paths are what refers to them.
    void Rename() {}

private:
    std::string m_TargetFolder;
    std::string m_NewPrefix;
};

class ChangeAssetName2 : public Component
{
};

class JsonAssetSaver : public Component
{
};

class EditorWarning : public Component
{
};
