/*
 * Makes animation clips from glTF animations along two routes that meet in `MakeClip`. A file of
 * its own passes through `ImportClip` and must hold exactly one animation, while a model's file
 * may hold any number, which `AddClips` attaches to the model as named parts. The registrations at
 * the end run at program start and connect both routes to the importers.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/NameHash.h"
#include "engine/core/data/Fields.h"
#include "engine/render/model/ModelImporter.h"
#include "engine/scene/assets/Resources.h"

namespace
{
template <typename T>
Keyframes<T> ReadKeys(const GltfChannel& i_Channel)
{
    // Times are taken over as they are, and one value is added for each entry of the channel.
    Keyframes<T> keys{i_Channel.Times, {}, i_Channel.IsStepped};
    for (const Vector4& value : i_Channel.Values)
    {
        // glTF stores a rotation as x, y, z, w, while the constructor takes w first.
        if constexpr (std::is_same_v<T, Quaternion>)
            keys.Values.push_back(Normalized(Quaternion(value.w, value.x, value.y, value.z)));
        else
            keys.Values.push_back(Vector3(value));
    }
    return keys;
}

std::vector<BoneTrack> ReadTracks(const GltfDocument& i_Document, const GltfAnimation& i_Animation)
{
    // Channels that move the same bone share one track. Nodes are told apart by the hash of their
    // name alone, so for two nodes of one name the later channel of a property replaces the
    // earlier. The map holds indices, because pointers would dangle when the vector grows.
    std::vector<BoneTrack> tracks;
    std::map<int, size_t> byBone; // Into tracks.
    for (const GltfChannel& channel : i_Animation.Channels)
    {
        const int bone = NameHash(i_Document.Nodes[channel.Node].Name);
        // The size before the push is the index that the new track is about to get.
        const auto [known, isNew] = byBone.try_emplace(bone, tracks.size());
        if (isNew)
            tracks.push_back(BoneTrack{bone});
        BoneTrack& track = tracks[known->second];
        if (channel.Property == GltfChannel::eProperty::Rotation)
            track.Rotation = ReadKeys<Quaternion>(channel);
        else if (channel.Property == GltfChannel::eProperty::Position)
            track.Position = ReadKeys<Vector3>(channel);
        else
            track.Scale = ReadKeys<Vector3>(channel);
    }
    return tracks;
}

std::unique_ptr<AnimationClip> MakeClip(const GltfDocument& i_Document, const GltfAnimation& i_Animation)
{
    // A clip loops only if its extras hold a "loop" other than 0; without the entry it plays once.
    const auto loop = i_Animation.Extras.find("loop");
    return std::make_unique<AnimationClip>(ReadTracks(i_Document, i_Animation),
                                           loop != i_Animation.Extras.end() && loop->second != 0.0f);
}

std::unique_ptr<Asset> ImportClip(ImportSource& i_Source)
{
    const std::optional<GltfDocument> document = ModelImporter::Read(i_Source);
    if (!document)
        return nullptr;
    if (document->Animations.size() != 1)
    {
        // For "models/run.clip.glb" this gives "models/run", so the message suggests
        // "models/run.glb#Name".
        const std::string file = i_Source.Path.substr(0, i_Source.Path.find(".clip."));
        return i_Source.Fail(fmt::format("a clip's file holds one animation, and this holds {}; a model's file holds "
                                         "any number, so that \"{}.glb#Name\" picks one",
                                         document->Animations.size(), file));
    }
    return MakeClip(*document, document->Animations.front());
}

/// A model's file gives each of its animations as a clip, by the animation's name.
void AddClips(const GltfDocument& i_Document, Asset& o_Model)
{
    for (const GltfAnimation& animation : i_Document.Animations)
        o_Model.AddPart(MakeClip(i_Document, animation), animation.Name);
}
}

AT_PROGRAM_START(Resources::AddImporter(".clip.glb", ImportClip));
AT_PROGRAM_START(Resources::AddImporter(".clip.gltf", ImportClip));
AT_PROGRAM_START(ModelImporter::AddPartMaker(AddClips));
