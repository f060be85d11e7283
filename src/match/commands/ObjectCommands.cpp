/*
 * Switches scene objects on and off, spawns copies of templates, moves self to another layer and
 * logs a message. Objects, poses and parents come from properties that are resolved against the
 * call's Args at the moment of the run. Spawning goes through PropertyGetInstantiate, whose Get
 * makes or fetches the copy, so calling it is itself the effect and its result is not kept.
 */
#include "match/commands/ObjectCommands.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Commands
{
REGISTER_TYPE(CMD_EnableGO);
REGISTER_TYPE(CMD_DisableGO);
REGISTER_TYPE(CMD_SpawnGO);
REGISTER_TYPE(CMD_SpawnGOAtLimb);
REGISTER_TYPE(CMD_SetSelfLayer);
REGISTER_TYPE(CMD_Debug);

namespace
{
// The part of a spawn label that tells whether the template uses a pool. Both results are string
// literals, which live as long as the program, so the returned view cannot dangle.
std::string_view SourceLabel(const GetProperty::PropertyGetInstantiate& i_Template)
{
    return i_Template.UsePool() ? "From Pool" : "";
}
}

void CMD_EnableGO::Describe(Fields<CMD_EnableGO>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_EnableGO::m_Object);
}

std::string CMD_EnableGO::CMD_NAME() const
{
    return "Enable GO " + m_Object.ToString() + " ";
}

void CMD_EnableGO::perform(const Args& i_Args) const
{
    if (SceneObject* object = m_Object.Get(i_Args))
        object->SetActive(true);
}

void CMD_DisableGO::Describe(Fields<CMD_DisableGO>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_DisableGO::m_Object);
}

std::string CMD_DisableGO::CMD_NAME() const
{
    return "Disable GO " + m_Object.ToString() + " ";
}

void CMD_DisableGO::perform(const Args& i_Args) const
{
    if (SceneObject* object = m_Object.Get(i_Args))
        object->SetActive(false);
}

void CMD_SpawnGO::Describe(Fields<CMD_SpawnGO>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_SpawnGO::m_Object)
        .Add("m_Position", &CMD_SpawnGO::m_Position)
        .Add("m_Rotation", &CMD_SpawnGO::m_Rotation)
        .Add("m_Parent", &CMD_SpawnGO::m_Parent);
}

std::string CMD_SpawnGO::CMD_NAME() const
{
    return fmt::format("Spawn {0} {1}", m_Object.ToString(), SourceLabel(m_Object));
}

void CMD_SpawnGO::perform(const Args& i_Args) const
{
    // The parent is optional: without one, a null transform is passed on and the spawn still goes
    // ahead.
    const SceneObject* parent = m_Parent.Get(i_Args);
    // The rotation is brought to unit length first, since a quaternion of another length is not a
    // pure rotation.
    m_Object.Get(i_Args, m_Position.Get(i_Args), Normalized(m_Rotation.Get(i_Args)),
                 parent ? parent->GetTransform() : nullptr);
}

void CMD_SpawnGOAtLimb::Describe(Fields<CMD_SpawnGOAtLimb>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_SpawnGOAtLimb::m_Object)
        .Add("m_SpawnObject", &CMD_SpawnGOAtLimb::m_SpawnObject)
        .Add("m_Bone", &CMD_SpawnGOAtLimb::m_Bone)
        .Add("m_LocalRotation", &CMD_SpawnGOAtLimb::m_LocalRotation);
}

std::string CMD_SpawnGOAtLimb::CMD_NAME() const
{
    return fmt::format("Spawn {0} {1} On {2}", m_Object.ToString(), SourceLabel(m_SpawnObject), EnumName(m_Bone));
}

// Finds the bone through the fighter's animation controller and spawns at its position. If the
// fighter, the controller or the bone is missing, nothing is spawned.
void CMD_SpawnGOAtLimb::perform(const Args& i_Args) const
{
    const auto* fighter = m_Object.Get<TCharacter>(i_Args);
    const auto* controller = fighter ? fighter->GetAnimationController() : nullptr;
    // Just the position is taken from the bone, not its rotation: an m_LocalRotation of (0, 90, 0)
    // faces the copy the same way however the limb is turned. No parent is passed, so the copy
    // stays behind when the limb moves on.
    if (const Transform* bone = controller ? controller->GetBone(m_Bone) : nullptr)
        m_SpawnObject.Get(i_Args, bone->Position(), FromEuler(m_LocalRotation));
}

void CMD_SetSelfLayer::Describe(Fields<CMD_SetSelfLayer>& i_Fields)
{
    i_Fields.Add("m_Layer", &CMD_SetSelfLayer::m_Layer);
}

std::string CMD_SetSelfLayer::CMD_NAME() const
{
    return fmt::format("Set Self Layer To {0}", EnumName(m_Layer));
}

void CMD_SetSelfLayer::perform(const Args& i_Args) const
{
    // Self need not be a fighter here; any scene object will do. LayerNumber turns the enum into
    // the number that the engine's layers use.
    if (SceneObject* self = i_Args.Self())
        self->SetLayer(Game::Enums::LayerNumber(m_Layer));
}

void CMD_Debug::Describe(Fields<CMD_Debug>& i_Fields)
{
    i_Fields.Add("m_Message", &CMD_Debug::m_Message);
}

void CMD_Debug::perform(const Args& /*i_Args*/) const
{
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they stand: "{0}" is logged as "{0}".
    Log::Error("{}", m_Message);
}
}
