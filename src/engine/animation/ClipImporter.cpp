#include "engine/animation/AnimationClip.h"
#include "engine/animation/NameHash.h"
#include "engine/core/data/Fields.h"
#include "engine/render/model/GltfDocument.h"
#include "engine/scene/assets/Resources.h"

namespace
{
template <typename T>
Keyframes<T> ReadKeys(const GltfChannel& i_Channel)
{
    Keyframes<T> keys{i_Channel.Times, {}, i_Channel.IsStepped};
    for (const Vector4& value : i_Channel.Values)
    {
        if constexpr (std::is_same_v<T, Quaternion>)
            keys.Values.push_back(Normalized(Quaternion(value.w, value.x, value.y, value.z)));
        else
            keys.Values.push_back(Vector3(value));
    }
    return keys;
}

std::vector<BoneTrack> ReadTracks(const GltfDocument& i_Document, const GltfAnimation& i_Animation)
{
    std::vector<BoneTrack> tracks;
    for (const GltfChannel& channel : i_Animation.Channels)
    {
        const int bone = NameHash(i_Document.Nodes[channel.Node].Name);
        const auto known = std::ranges::find(tracks, bone, &BoneTrack::Bone);
        BoneTrack& track = known == tracks.end() ? tracks.emplace_back(BoneTrack{bone}) : *known;
        if (channel.Property == GltfChannel::eProperty::Rotation)
            track.Rotation = ReadKeys<Quaternion>(channel);
        else if (channel.Property == GltfChannel::eProperty::Position)
            track.Position = ReadKeys<Vector3>(channel);
        else
            track.Scale = ReadKeys<Vector3>(channel);
    }
    return tracks;
}

std::unique_ptr<Asset> ImportClip(ImportSource& i_Source)
{
    std::string problem;
    const std::optional<GltfDocument> document = GltfDocument::Read(i_Source.Bytes, problem);
    if (!document)
        return i_Source.Fail(problem);
    if (document->Animations.size() != 1)
        return i_Source.Fail("a clip's file must hold exactly one animation");

    const GltfAnimation& animation = document->Animations.front();
    const auto loop = animation.Extras.find("loop");
    return std::make_unique<AnimationClip>(ReadTracks(*document, animation),
                                           loop != animation.Extras.end() && loop->second != 0.0f);
}
}

AT_PROGRAM_START(Resources::AddImporter(".clip.glb", ImportClip));
