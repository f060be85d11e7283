/*
 * Feeds model, clip, picture, sound and video files to the engine's loaders, with a new world for
 * each input. The runners all go through Load, which loads the bytes as a content file, compares
 * the result with the logged errors, hands a loaded asset to the runner's own check and then steps
 * the world. Models and clips also have MutateGlb, which edits the JSON inside a binary file while
 * its container stays readable.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutation.h"
#include "support/CraftedModels.h"

#include <cstring>

namespace
{
/// A file either loads and can be used, or logs one error that names it.
template <class T>
void Load(std::string_view i_File, std::string_view i_Bytes, void (*i_Use)(T&) = nullptr)
{
    World world({.ContentFolder = ContentWith(i_File, i_Bytes)});
    T* loaded = Resources::Load<T>(i_File);
    // Checked before i_Use runs, so an error that is logged only when a picture's or a sound's
    // data is first needed does not count here.
    Require(LoggedErrors().size() == (loaded ? 0 : 1), "a refused file logs one error, and any other none");
    Require(loaded || LoggedErrors().front().starts_with(i_File), "the error names the file");
    if (loaded && i_Use)
        i_Use(*loaded);
    // What i_Use put in the scene, such as RunVideo's player, is still there for these steps.
    world.Step(0.1f);
    world.Step(0.1f);
}

/// Changes the JSON chunk of a binary glTF file, and keeps the lengths before it true; or the whole of a text one.
std::optional<std::string> MutateGlb(std::string_view i_Input, std::mt19937& io_Dice)
{
    constexpr size_t FileLengthAt = 8;
    constexpr size_t JsonLengthAt = 12;
    constexpr size_t JsonAt = 20;
    if (io_Dice() % 4 == 0)
        return std::nullopt;
    if (!i_Input.starts_with("glTF"))
        return MutateJson(i_Input, io_Dice);
    // With fewer than 20 bytes, reading the length or taking the substr at JsonAt would go past
    // the end.
    if (i_Input.size() < JsonAt)
        return std::nullopt;
    uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, &i_Input[JsonLengthAt], sizeof(jsonLength));
    // A length beyond the end of the file is cut to what is there, so the replacement below goes
    // by chunk.size() and not by jsonLength.
    const std::string_view chunk = i_Input.substr(JsonAt, jsonLength);
    std::optional<std::string> json = MutateJson(chunk, io_Dice);
    if (!json)
        return std::nullopt;

    // glTF aligns its chunks to 4 bytes, and JSON allows spaces at its end: 21 bytes become 24.
    json->resize((json->size() + 3) / 4 * 4, ' ');
    std::string file = std::string(i_Input).replace(JsonAt, chunk.size(), *json);
    const auto write = [&](size_t i_At, uint32_t i_Length) { std::memcpy(&file[i_At], &i_Length, sizeof(i_Length)); };
    write(FileLengthAt, file.size());
    write(JsonLengthAt, json->size());
    return file;
}

std::vector<std::string> Models()
{
    std::vector<std::string> seeds;
    for (const char* name : {"/Bottle.glb", "/Boxing_Gloves.glb", "/Rookie.glb"})
        seeds.push_back(ShippedFiles(name).at(0));
    for (std::vector<HostileModel> models : {HostileModels(), ContradictoryModels()})
        for (HostileModel& model : models)
            seeds.push_back(std::move(model.Bytes));
    seeds.push_back(OrdinaryToolModel());
    for (auto& [name, bytes] : AllowedModels())
        seeds.push_back(std::move(bytes));
    return seeds;
}

void RunModel(std::string_view i_Input)
{
    Load<SceneObject>("Input.glb", i_Input, [](SceneObject& i_Model) {
        // Doubles keep a large but finite value from failing, as 1e30 squared overflows a float. A
        // NaN or an infinity in one component carries over to the length, and turning Up brings
        // out a bad rotation in the same way.
        for (const Transform* part : Instantiate(&i_Model)->GetComponentsInChildren<Transform>())
            for (const Vector3& each : {part->LocalPosition(), part->LocalScale(), part->LocalRotation() * Up})
                Require(std::isfinite(glm::length(glm::dvec3(each))), "poses are finite");
    });
}

void RunClip(std::string_view i_Input)
{
    Load<AnimationClip>("Input.clip.glb", i_Input, [](AnimationClip& i_Clip) {
        Require(std::isfinite(i_Clip.Length()) && i_Clip.Length() >= 0.0f, "a clip has a length");
    });
}

void RunPicture(std::string_view i_Input)
{
    Load<Sprite>("Input.png", i_Input, [](Sprite& i_Picture) {
        const Bitmap& pixels = i_Picture.Pixels();
        Require(pixels.Width() == i_Picture.Width() && pixels.Height() == i_Picture.Height(),
                "a picture keeps its size");
        // Load has already required an empty log for a loaded file, so an error here comes from
        // using the picture.
        Require(LoggedErrors().size() <= 1, "a damaged picture logs one error when it is first needed");
    });
}

void RunSound(std::string_view i_Input)
{
    Load<AudioClip>("Input.ogg", i_Input, [](AudioClip& i_Clip) {
        Require(i_Clip.IsPlayable() == LoggedErrors().empty(), "a sound plays, or logs one error when first needed");
    });
}

void RunVideo(std::string_view i_Input)
{
    Load<VideoClip>("Input.ogv", i_Input, [](VideoClip& i_Clip) {
        auto* player = SceneObject::Create()->AddComponent<VideoPlayer>();
        player->SetTargetTexture(RenderTexture::Create(1, 1));
        player->SetClip(&i_Clip);
    });
}
}

AT_PROGRAM_START(FuzzTarget::Add({"model", Models, RunModel, MutateGlb}));
AT_PROGRAM_START(FuzzTarget::Add({"clip", [] { return ShippedFiles(".clip.glb", 3); }, RunClip, MutateGlb}));
AT_PROGRAM_START(FuzzTarget::Add({"picture", [] { return ShippedFiles(".png", 20); }, RunPicture}));
AT_PROGRAM_START(FuzzTarget::Add({"sound", [] { return ShippedFiles(".ogg", 3); }, RunSound}));
AT_PROGRAM_START(FuzzTarget::Add({"video", [] { return ShippedFiles(".ogv", 1); }, RunVideo}));
