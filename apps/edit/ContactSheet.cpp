/*
 * Draws a clip at chosen moments into one PNG, with a block of rows for each viewpoint. The
 * command line fills `s_Options`, from which the models, clips and props are loaded into a cast of
 * one or two performers. For each moment the whole cast is posed first, and then each viewpoint
 * renders that same pose into its own cell. The camera is worked out from the posed bodies, so
 * drawing before posing would frame the previous moment.
 */
#include "EditCommand.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"

#include <sstream>

namespace
{
constexpr int Columns = 8;
constexpr Vector2Int CellSize{240, 260};
constexpr int Gutter = 2;
constexpr Color Backdrop{0.78f, 0.83f, 0.9f};

// Distance, delay and times stay as text until `ReadNumbers` parses them, so a malformed one is
// reported when the sheet is drawn.
struct SheetOptions
{
    std::string Clip;
    std::string Picture;
    std::string Times;
    std::string Skin = "models/skins/Rookie.glb";
    std::string RightHand;
    std::string LeftHand;
    std::string Partner;
    std::string PartnerSkin = "models/skins/Boxer.glb";
    std::string Distance = "1.3";
    std::string Delay = "0";
} s_Options;

/// A way of looking at the floor midway between the fighters.
struct Viewpoint
{
    Vector3 Direction;
    Vector3 Light;
    Projection Lens;
};

// Their order is the order of the blocks of rows in the sheet, and their number sets its height.
const Viewpoint Viewpoints[] = {
    {{-1.0f, -0.04f, 0.0f}, {-0.6f, -0.7f, -0.3f}, {.IsOrthographic = true, .OrthographicSize = 1.6f}},
    {{-0.45f, -0.62f, 0.75f}, {-0.2f, -0.8f, 0.55f}, {.FieldOfView = 28.0f}},
};

struct Performer
{
    SceneObject* Model = nullptr;
    const AnimationClip* Clip = nullptr;
    Vector3 Start = Zero;
    Quaternion Facing = Identity;
    float Delay = 0.0f;

    // The clip stays at its first moment until the delay has passed: with a delay of 0.5, the
    // moment 0.3 shows 0 and 0.8 shows 0.3. Turning the travel by `Facing` makes the partner's
    // forward steps lead towards the first fighter.
    void Pose(float i_Seconds) const
    {
        const float seconds = std::max(i_Seconds - Delay, 0.0f);
        Clip->PoseModel(*Model->GetTransform(), seconds);
        Model->GetTransform()->SetPose(Start + Facing * Clip->Travel(0.0, seconds).Position, Facing);
    }
};

/// Empty, with an error logged, unless the text is all numbers.
std::vector<float> ReadNumbers(const std::string& i_Text)
{
    std::istringstream stream(i_Text);
    std::vector<float> numbers{std::istream_iterator<float>(stream), {}};
    // Reading stops at the first thing that is not a number, and only reaching the end of the text
    // shows that nothing was left over. "0.1, 0.2" stops at the comma and is refused, as is an
    // empty text.
    if (stream.eof() && !numbers.empty())
        return numbers;
    Log::Error("Expected numbers, not '{}'", i_Text);
    return {};
}

SceneObject* Place(const std::string& i_Model, Transform* i_Parent = nullptr)
{
    const SceneObject* model = Resources::Load<SceneObject>(i_Model);
    return model ? Instantiate(model, i_Parent) : nullptr;
}

bool Hold(const SceneObject& i_Fighter, std::string_view i_Hand, const std::string& i_Model)
{
    const SceneObject* hand = i_Fighter.FindDescendant(i_Hand);
    // No model to hold counts as success, even if the skin has no such hand.
    return i_Model.empty() || (hand && Place(i_Model, hand->GetTransform()));
}

/// Empty when something can't be loaded.
std::vector<Performer> Cast()
{
    std::vector<Performer> cast{{Place(s_Options.Skin), Resources::Load<AnimationClip>(s_Options.Clip)}};
    if (!s_Options.Partner.empty())
    {
        const std::vector<float> distance = ReadNumbers(s_Options.Distance);
        const std::vector<float> delay = ReadNumbers(s_Options.Delay);
        if (distance.empty() || delay.empty())
            return {};
        // Only the first number of each option counts. By default the partner stands 1.3 forward
        // of the first fighter and looks back at them.
        cast.push_back({Place(s_Options.PartnerSkin), Resources::Load<AnimationClip>(s_Options.Partner),
                        Forward * distance.front(), LookRotation(Back, Up), delay.front()});
    }
    // `Place` and `Load` may have returned null above, so this has to come before the first model
    // is dereferenced.
    for (const Performer& performer : cast)
        if (!performer.Model || !performer.Clip)
            return {};
    const SceneObject& lead = *cast.front().Model;
    if (!Hold(lead, "RightHand", s_Options.RightHand) || !Hold(lead, "LeftHand", s_Options.LeftHand))
        return {};
    return cast;
}

/// Half-metre tiles, against which sliding and sinking show.
void AddFloor(DrawQueue& o_Queue)
{
    constexpr float Tile = 0.5f;
    FlatMesh& floor = o_Queue.Scratch();
    for (int x = -3; x < 3; ++x)
        for (int z = -10; z < 14; ++z)
            floor.AddPicture({}, Vector3(x + 0.5f, 0.0f, z + 0.5f) * Tile, Right * Tile * 0.5f, Forward * Tile * 0.5f,
                             (x + z) % 2 == 0 ? Color(0.55f, 0.6f, 0.68f) : Color(0.63f, 0.68f, 0.75f));
    o_Queue.AddFlat(floor, {});
}

Bitmap DrawCell(GraphicsDevice& i_Device, const std::vector<Performer>& i_Cast, const Viewpoint& i_Viewpoint)
{
    const Vector3 first = i_Cast.front().Model->GetTransform()->Position();
    const SceneObject* head = i_Cast.back().Model->FindDescendant("Head");
    const SceneObject* hips = i_Cast.back().Model->FindDescendant("Hips");
    // Only the head's position along the forward axis counts, so a partner who is thrown sideways
    // or upwards doesn't pull the focus that way.
    const Vector3 last = i_Cast.size() > 1 && head ? Forward * head->GetTransform()->Position().z : first;
    // The view widens to keep a thrown partner in it, however far or high: a body reaches about a metre from its hips.
    const float height = i_Cast.size() > 1 && hips ? hips->GetTransform()->Position().y + 1.0f : 0.0f;
    // The larger need wins, and two fighters never get less than 1. Heads 1.3 from the first
    // fighter need 2.6 / 2.9, which stays at 1; at 2.5 they need 3.8 / 2.9, about 1.31. Hips at a
    // height of 3 need 4.2 / 3, or 1.4.
    const float widening =
        i_Cast.size() == 1 ? 0.9f : std::max({1.0f, (Length(last - first) + 1.3f) / 2.9f, (height + 0.2f) / 3.0f});
    Projection lens = i_Viewpoint.Lens;
    lens.OrthographicSize *= widening;
    const Vector3 direction = Normalized(i_Viewpoint.Direction);
    // The orthographic focus rises with the widened size, 1.41 at a size of 1.6, which keeps the
    // floor near the lower edge however wide the view gets.
    const Vector3 focus = (first + last) * 0.5f + Up * (lens.IsOrthographic ? lens.OrthographicSize * 0.88f : 1.0f);

    DrawQueue queue;
    const float aspect = static_cast<float>(CellSize.x) / static_cast<float>(CellSize.y);
    queue.Begin(View::From(focus - direction * 6.6f * widening, LookRotation(direction, Up), lens, aspect), nullptr);
    AddFloor(queue);
    for (const Performer& performer : i_Cast)
        for (MeshRenderer* renderer : performer.Model->GetComponentsInChildren<MeshRenderer>())
            renderer->Submit(queue);
    queue.Sort();
    return i_Device.DrawPicture(queue, {.LightDirection = Normalized(i_Viewpoint.Light)}, CellSize, Backdrop);
}

bool DrawSheet()
{
    const std::vector<float> times = ReadNumbers(s_Options.Times);
    const std::vector<Performer> cast = Cast();
    GraphicsDevice* device = GraphicsDevice::Require();
    if (times.empty() || cast.empty() || !device)
        return false;

    const int count = static_cast<int>(times.size());
    // Rounded up, so that a part-filled row still gets its space: 10 moments in 8 columns take 2
    // rows a view.
    const int rowsToAView = (count + Columns - 1) / Columns;
    const Vector2Int pitch = CellSize + Gutter;
    Bitmap sheet(pitch.x * std::min(count, Columns), pitch.y * rowsToAView * static_cast<int>(std::size(Viewpoints)),
                 Pixel(255));
    for (int frame = 0; frame < count; ++frame)
    {
        // Both viewpoints share this pose, and `DrawCell` reads the head and hips from it.
        for (const Performer& performer : cast)
            performer.Pose(times[frame]);
        int row = frame / Columns;
        for (const Viewpoint& viewpoint : Viewpoints)
        {
            // Rows count down from the largest y. With 10 moments the sheet is 1048 high, and the
            // last of them goes to x 242, at y 524 for the first view and y 0 for the second.
            sheet.Paste(DrawCell(*device, cast, viewpoint), frame % Columns * pitch.x,
                        sheet.Height() - (row + 1) * pitch.y);
            row += rowsToAView;
        }
    }
    if (sheet.SavePng(s_Options.Picture))
        return true;
    Log::Error("Can't write '{}'", s_Options.Picture);
    return false;
}
}

AT_PROGRAM_START(
    EditCommand::Add({"contact-sheet",
                      "Draw moments of a clip from the side and from above the fighter's shoulder",
                      {{"CLIP", "The clip, by its path in the content", &s_Options.Clip, true},
                       {"PICTURE", "The PNG file to write", &s_Options.Picture, true},
                       {"--times", "The moments, in seconds, with spaces between them", &s_Options.Times, true},
                       {"--skin", "The model that plays the clip", &s_Options.Skin},
                       {"--right", "A model for the right hand to hold", &s_Options.RightHand},
                       {"--left", "A model for the left hand to hold", &s_Options.LeftHand},
                       {"--partner", "The clip of a second fighter, who faces the first", &s_Options.Partner},
                       {"--partner-skin", "The second fighter's model", &s_Options.PartnerSkin},
                       {"--distance", "Metres between the two", &s_Options.Distance},
                       {"--delay", "Seconds before the second fighter's clip starts", &s_Options.Delay}},
                      DrawSheet}));
