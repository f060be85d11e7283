/*
 * Holds what an authored state consists of: a controller, a mask, and an optional clip for its
 * entry and its exit, each with its own mask and root motion flag. The node that plays the state
 * reads the entry part when it is made and the exit part when it is stopped, so the asset is
 * consulted throughout the node's life.
 */
#pragma once

#include "animation/data/IAnimationState.h"
#include "engine/scene/assets/Asset.h"

class OverrideController;

namespace Ravix::Animation::AnimationSystem
{
// Without a clip, the mask and the flag have no effect on the state's node.
class EntryAnimationClip
{
public:
    static void Describe(Fields<EntryAnimationClip>& i_Fields);

    Handle<AnimationClip> EntryClip() const { return m_EntryClip; }
    Handle<BodyMask> EntryMask() const { return m_EntryMask; }
    bool RootMotion() const { return m_RootMotion; }

private:
    Handle<AnimationClip> m_EntryClip;
    Handle<BodyMask> m_EntryMask;
    bool m_RootMotion = false;
};

class ExitAnimationClip
{
public:
    static void Describe(Fields<ExitAnimationClip>& i_Fields);

    Handle<AnimationClip> ExitClip() const { return m_ExitClip; }
    Handle<BodyMask> ExitMask() const { return m_ExitMask; }
    bool RootMotion() const { return m_RootMotion; }

private:
    Handle<AnimationClip> m_ExitClip;
    Handle<BodyMask> m_ExitMask;
    bool m_RootMotion = false;
};

/// An authored state. It plays what its override controller holds; a subclass's own clips are for the tools, which
/// write them into that controller when they save the state.
class TAnimationState : public Asset, public IAnimationState
{
public:
    static void Describe(Fields<TAnimationState>& i_Fields);
    void OnBeforeSave();
    void OnAfterLoad();

    Handle<AnimatorController> StateController() const override;
    Handle<BodyMask> StateMask() const override { return m_StateMask; }
    bool HasStateMask() const override { return m_StateMask; }

    Handle<AnimationClip> EntryClip() const override { return m_Entry.EntryClip(); }
    // To be checked before EntryClip() is dereferenced, as AnimStateBehaviour does before it asks
    // for the clip's length.
    bool HasEntryClip() const override { return EntryClip(); }
    Handle<BodyMask> EntryMask() const override { return m_Entry.EntryMask(); }
    bool EntryRootMotion() const { return m_Entry.RootMotion(); }

    Handle<AnimationClip> ExitClip() const override { return m_Exit.ExitClip(); }
    bool HasExitClip() const override { return ExitClip(); }
    Handle<BodyMask> ExitMask() const override { return m_Exit.ExitMask(); }
    bool ExitRootMotion() const { return m_Exit.RootMotion(); }

protected:
    // Reached through OnBeforeSave() while editing; the place for a subclass to write its clips
    // with writeSlot().
    virtual void BeforeSerialize() = 0;
    virtual void AfterSerialize() {}
    virtual void getController() {}

    /// Nothing without an override controller.
    void writeSlot(const char* i_Slot, Handle<AnimationClip> i_Clip) const;

private:
    // When null, the state's node has no animation, and StateOutput drops it without touching the
    // layer.
    Handle<OverrideController> m_OverrideController;
    Handle<BodyMask> m_StateMask;
    EntryAnimationClip m_Entry;
    ExitAnimationClip m_Exit;
};
}
