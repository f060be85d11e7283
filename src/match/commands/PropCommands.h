#pragma once

#include "engine/animation/HumanBone.h"
#include "match/commands/InstantCommand.h"

namespace Ravix::Commands
{
/// Base of the commands that act on a prop of self's, which is named by a text or else by its template.
class TPropCommand : public InstantCommand
{
public:
    static void Describe(Fields<TPropCommand>& i_Fields);

protected:
    int propID(const Args& i_Args) const;

    PropertyGetSceneObject m_Object;
    bool m_UsePropID = false;
    std::string m_PropID;
};

class CMD_CharacterAttachProp final : public TPropCommand
{
public:
    static void Describe(Fields<CMD_CharacterAttachProp>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    bool m_IsTemp = false; ///< Goes at the end of the strike.
    eHumanBone m_Bone = eHumanBone::Hips;
    Vector3 m_LocalPosition = Zero;
    Vector3 m_LocalRotation = Zero; ///< Euler degrees.
};

class CMD_ChangePropPose final : public TPropCommand
{
public:
    static void Describe(Fields<CMD_ChangePropPose>& i_Fields);
    std::string CMD_NAME() const override { return "Change Prop Pose"; }

private:
    void perform(const Args& i_Args) const override;

    Vector3 m_LocalPosition = Zero;
    Vector3 m_LocalRotation = Zero; ///< Euler degrees.
};

class CMD_CharacterRemoveProp final : public TPropCommand
{
public:
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;
};
}
