/*
 * Declares commands that act on scene objects in general, of which CMD_SpawnGOAtLimb alone needs a
 * fighter. Their fields are properties, resolved at each run, or plain settings with a default.
 * All derive from InstantCommand, so each finishes inside the call that starts it.
 */
#pragma once

#include "engine/animation/HumanBone.h"
#include "fighters/character/eLayer.h"
#include "match/commands/InstantCommand.h"
#include "sequencing/getters/PropertyGetInstantiate.h"
#include "sequencing/getters/PropertyGetPosition.h"
#include "sequencing/getters/PropertyGetRotation.h"

namespace Ravix::Commands
{
// Switches an object on. ConditionSceneObjectActive still answers false for it while one of its
// parents is off.
class CMD_EnableGO final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_EnableGO>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object;
};

// The counterpart of CMD_EnableGO: the object is switched off and not destroyed, so it can be
// enabled again.
class CMD_DisableGO final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_DisableGO>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object;
};

/// Places a copy of a template at a pose in the world.
class CMD_SpawnGO final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_SpawnGO>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    // Both the template and the way of copying it, which may be from a pool.
    GetProperty::PropertyGetInstantiate m_Object;
    GetProperty::PropertyGetPosition m_Position;
    GetProperty::PropertyGetRotation m_Rotation;
    // May yield nothing; the copy is then spawned without a parent.
    PropertyGetSceneObject m_Parent;
};

/// Places a copy of a template where a fighter's bone is now. It does not follow the bone.
class CMD_SpawnGOAtLimb final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_SpawnGOAtLimb>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object; ///< The fighter.
    GetProperty::PropertyGetInstantiate m_SpawnObject;
    // Hips unless set. A model that lacks the chosen bone gets no copy at all.
    eHumanBone m_Bone = eHumanBone::Hips;
    Vector3 m_LocalRotation = Zero; ///< Euler degrees, in the world.
};

// Moves the call's self to a layer; it has no object property, so it cannot be pointed at anything
// else.
class CMD_SetSelfLayer final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_SetSelfLayer>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    Game::Enums::eLayer m_Layer = Game::Enums::eLayer::Default;
};

/// Logs its message as an error.
class CMD_Debug final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_Debug>& i_Fields);
    std::string CMD_NAME() const override { return "Debug"; }

private:
    void perform(const Args& i_Args) const override;

    std::string m_Message;
};
}
