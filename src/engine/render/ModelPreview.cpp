/*
 * Renders one model without its scene. Render gathers the enabled renderers below the model, Frame
 * builds a view round their mesh vertices, and the open GraphicsDevice paints the queue. The rest
 * is done on the bitmap, in a fixed order: divide by alpha, outline, background.
 */
#include "engine/render/ModelPreview.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/texture/Compositing.h"
#include "engine/scene/SceneObject.h"

namespace
{
/// Every OpenGL ES 3.0 device can draw this wide and high.
constexpr int LargestSide = 2048;
/// From over the viewer's left shoulder, in the view's space.
constexpr Vector3 KeyLight{0.55f, -0.6f, 0.58f};

/// How far from the middle of the points, which are in the view's space, the eye must be to see them all.
float FittingDistance(std::span<const Vector3> i_Points, const Vector3& i_Center, const Vector2& i_Slope)
{
    // A point is in sight when its sideways offset is at most the slope times its depth, which is
    // the distance plus offset.z. With slopes of 1, a point 2 to the side and 1 nearer the eye
    // needs 2 + 1 = 3; the same point 1 farther away needs only 1.
    float distance = 0.0f;
    for (const Vector3& point : i_Points)
    {
        const Vector3 offset = point - i_Center;
        distance =
            std::max(distance, std::max(std::abs(offset.x) / i_Slope.x, std::abs(offset.y) / i_Slope.y) - offset.z);
    }
    return distance;
}

View Frame(const ModelPreview& i_Preview, std::vector<Vector3> i_Points)
{
    const Quaternion rotation = LookRotation(i_Preview.ViewDirection, i_Preview.UpDirection);
    Bounds bounds;
    for (Vector3& point : i_Points)
        bounds.Add(point = Inverse(rotation) * point);

    const float aspect = static_cast<float>(i_Preview.Size.x) / static_cast<float>(i_Preview.Size.y);
    const Vector3 half = bounds.Size() * 0.5f;
    const Camera* camera = i_Preview.RenderCamera.Get();
    // The orthographic size is half a height, so the half width is divided by the aspect: a model
    // of half size 3 by 1 in a picture of aspect 2 needs 1.5.
    Projection lens{.IsOrthographic = i_Preview.IsOrthographic,
                    .FieldOfView = camera ? camera->FieldOfView() : i_Preview.FieldOfView,
                    .OrthographicSize = std::max(half.y, half.x / aspect)};
    // Only the two scale terms are read. They don't depend on the clip planes, which can't be set
    // until the distance is known.
    const Matrix4 focus = lens.Matrix(aspect);
    const float distance = lens.IsOrthographic
                               ? half.z + 1.0f
                               : FittingDistance(i_Points, bounds.Center(), 1.0f / Vector2(focus[0].x, focus[1].y));
    // The planes leave room on both sides of the model. In an orthographic view with half.z = 2
    // the eye is 3 away, the model lies 1 to 5 ahead, and the planes are at 0.5 and 10.
    lens.NearClip = (distance - half.z) * 0.5f;
    lens.FarClip = (distance + half.z) * 2.0f;

    View view = View::From(rotation * (bounds.Center() + Back * distance), rotation, lens, aspect);
    // Zoom 0 with a margin of 0.04 gives 0.92, and zoom 1 gives 1.84. Scale and pan act after the
    // projection, so they don't alter the perspective; the pan is doubled because the picture runs
    // from -1 to 1.
    const float scale = std::exp2(i_Preview.ZoomLevel) * (1.0f - 2.0f * i_Preview.Margin);
    view.ViewProjection =
        ComposeMatrix(Vector3(i_Preview.PanOffset * 2.0f, 0.0f), Identity, {scale, scale, 1.0f}) * view.ViewProjection;
    if (camera)
        view.CullingMask = camera->CullingMask();
    return view;
}

void DivideByAlpha(Bitmap& o_Picture)
{
    // DrawPicture returns colours multiplied by alpha: 64 at alpha 128 becomes 127. Clear pixels
    // are skipped, as they would divide by zero, and the cap keeps a result from wrapping round in
    // a byte.
    for (Pixel& pixel : o_Picture.Pixels())
        if (pixel.a > 0)
            pixel = Pixel(glm::min(glm::ivec3(pixel) * 255 / static_cast<int>(pixel.a), 255), pixel.a);
}
}

Bitmap ModelPreview::Render(SceneObject& i_Model) const
{
    if (std::min(Size.x, Size.y) < 1 || std::max(Size.x, Size.y) > LargestSide)
    {
        Log::Error("A preview can't be {} by {} pixels", Size.x, Size.y);
        return {};
    }
    GraphicsDevice* device = GraphicsDevice::Require();
    if (!device)
        return {};

    auto renderers = i_Model.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Renderer* i_Renderer) { return !i_Renderer->IsEnabled(); });
    std::vector<Vector3> points;
    // Only mesh renderers shape the framing; the other kinds are still drawn.
    for (Renderer* renderer : renderers)
        if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer))
            mesh->AppendWorldVertices(points);

    DrawQueue queue;
    queue.Begin(Frame(*this, std::move(points)), nullptr);
    for (Renderer* renderer : renderers)
        renderer->Submit(queue);
    queue.Sort();

    // The key light is turned with the view, so the model is lit from the same side of the picture
    // whatever the view direction.
    const Atmosphere studio{.LightDirection = queue.GetView().Rotation * Normalized(KeyLight)};
    Bitmap picture = device->DrawPicture(queue, studio, Size, Color::Clear);
    DivideByAlpha(picture);
    // Must come before the background, which would fill in the alpha that the outline takes its
    // silhouette from.
    if (const auto* outline = RenderCamera ? RenderCamera->GetComponent<OutlineEffect>() : nullptr)
        outline->Apply(picture);
    if (!IsTransparent)
    {
        const Pixel background(Vector4(BackgroundColor.Rgb(), BackgroundColor.a) * 255.0f + 0.5f);
        for (Pixel& pixel : picture.Pixels())
            pixel = Over(pixel, background);
    }
    return picture;
}
