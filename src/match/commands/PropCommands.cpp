/*
 * Lets a command give self a prop, move one it holds or take it away. Each command looks up the
 * PropComponent of self and does nothing when there is none. TPropCommand supplies the shared
 * fields and turns them into the number by which attaching and re-posing name the prop, so both
 * must be set up alike to mean the same one.
 */
#include "match/commands/PropCommands.h"

#include "engine/animation/NameHash.h"
#include "engine/core/data/Fields.h"
#include "fighters/props/PropComponent.h"

namespace Ravix::Commands
{
REGISTER_TYPE(CMD_CharacterAttachProp);
REGISTER_TYPE(CMD_ChangePropPose);
REGISTER_TYPE(CMD_CharacterRemoveProp);

using Game::Characters::PropComponent;

void TPropCommand::Describe(Fields<TPropCommand>& i_Fields)
{
    i_Fields.Add("m_Object", &TPropCommand::m_Object)
        .Add("m_UsePropID", &TPropCommand::m_UsePropID)
        .Add("m_PropID", &TPropCommand::m_PropID);
}

// The hash of the text when m_UsePropID is set, otherwise the instance number of the object that
// m_Object yields. Gives 0 when that object is missing.
int TPropCommand::propID(const Args& i_Args) const
{
    if (m_UsePropID)
        return NameHash(m_PropID);
    const SceneObject* prop = m_Object.Get(i_Args);
    return prop ? prop->InstanceId() : 0;
}

void CMD_CharacterAttachProp::Describe(Fields<CMD_CharacterAttachProp>& i_Fields)
{
    i_Fields.Base<TPropCommand>()
        .Add("m_IsTemp", &CMD_CharacterAttachProp::m_IsTemp)
        .Add("m_Bone", &CMD_CharacterAttachProp::m_Bone)
        .Add("m_LocalPosition", &CMD_CharacterAttachProp::m_LocalPosition)
        .Add("m_LocalRotation", &CMD_CharacterAttachProp::m_LocalRotation);
}

std::string CMD_CharacterAttachProp::CMD_NAME() const
{
    return "Attach " + m_Object.ToString();
}

void CMD_CharacterAttachProp::perform(const Args& i_Args) const
{
    // m_Object is passed even when a text names the prop, since the text gives only the number and
    // not the thing to attach.
    if (auto* props = selfComponent<PropComponent>(i_Args))
        props->Attach(propID(i_Args), m_Bone, m_Object.Get(i_Args), m_LocalPosition, m_LocalRotation, m_IsTemp);
}

void CMD_ChangePropPose::Describe(Fields<CMD_ChangePropPose>& i_Fields)
{
    i_Fields.Base<TPropCommand>()
        .Add("m_LocalPosition", &CMD_ChangePropPose::m_LocalPosition)
        .Add("m_LocalRotation", &CMD_ChangePropPose::m_LocalRotation);
}

void CMD_ChangePropPose::perform(const Args& i_Args) const
{
    if (auto* props = selfComponent<PropComponent>(i_Args))
        props->UpdatePropPose(propID(i_Args), m_LocalPosition, m_LocalRotation);
}

std::string CMD_CharacterRemoveProp::CMD_NAME() const
{
    return "Remove " + m_Object.ToString();
}

void CMD_CharacterRemoveProp::perform(const Args& i_Args) const
{
    // Removal skips propID() and hands over the plain text or the object itself, so it picks
    // between two overloads of Remove.
    if (auto* props = selfComponent<PropComponent>(i_Args))
        m_UsePropID ? props->Remove(m_PropID) : props->Remove(m_Object.Get(i_Args));
}
}
