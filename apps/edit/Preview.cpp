/*
 * Renders a model into a PNG with a `PreviewGenerator`. The options arrive as text, and `Read`
 * decodes each into the generator's field through that type's codec, so paths, numbers and vectors
 * all take one route. An option left out keeps the generator's own value. Decoding reports its
 * failures through the error log, which is checked once, after everything has been read and before
 * anything is rendered.
 */
#include "EditCommand.h"

#include "devtools/preview/PreviewGenerator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/data/Fields.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/assets/ContentFile.h"
#include "engine/scene/assets/Resources.h"

namespace
{
struct PreviewOptions
{
    std::string Model;
    std::string Picture;
    std::string Size;
    std::string View;
    std::string Up;
    std::string Pan;
    std::string Zoom;
    std::string Background;
    std::string Clip;
    std::string Time;
    std::string Camera;
    bool IsPerspective = false;
    bool IsOpaque = false;
} s_Options;

/// Reads an option as a content file would give the value, with the brackets round its numbers left out.
template <class V>
void Read(std::string_view i_Option, const std::string& i_Text, V& o_Value)
{
    // Returning here is what keeps the default already in `o_Value`.
    if (i_Text.empty())
        return;
    // Brackets make "256,256" the array [256,256]. A path is not valid JSON inside them, so it
    // falls back to an array holding the text as one string.
    const Json numbers = Json::Parse("[" + i_Text + "]").value_or(Json::Array({i_Text}));
    ContentFile source{std::string(i_Option)};
    // An array of one is unwrapped, so that "0.5" reaches the codec as a number and a path as a
    // string, while "0,1,0" stays an array for a vector.
    Codec<V>::Load(o_Value, DataReader(numbers.Size() == 1 ? numbers.Items().front() : numbers, source, i_Text));
}

void ReadBackground(BackgroundColorOrTextureInfo& o_Background)
{
    // Set even when no background is given; the background type is then left as the generator has
    // it.
    o_Background.UseBackgroundAlpha = !s_Options.IsOpaque;
    if (Resources::IsFileReference(s_Options.Background))
    {
        o_Background.backType = BackgroundTextureTypes::Texture;
        Read("--background", s_Options.Background, o_Background.BackgroundTexture);
    }
    else if (!s_Options.Background.empty())
    {
        o_Background.backType = BackgroundTextureTypes::Color;
        Read("--background", s_Options.Background, o_Background.BackgroundColor);
    }
}

bool Preview()
{
    PreviewGenerator generator;
    generator.Initialize();
    generator.OrthographicCamera = !s_Options.IsPerspective;
    // Starts from the generator's own size, because the two dimensions are separate fields there
    // but one option here. They are written back after reading, changed or not.
    Vector2Int size(generator.RenderWidth, generator.RenderHeight);
    Read("MODEL", s_Options.Model, generator.ObjectToRender);
    Read("--size", s_Options.Size, size);
    Read("--view", s_Options.View, generator.ViewDirection);
    Read("--up", s_Options.Up, generator.ViewUpDirection);
    Read("--pan", s_Options.Pan, generator.PanOffset);
    Read("--zoom", s_Options.Zoom, generator.ZoomLevel);
    Read("--clip", s_Options.Clip, generator.AnimationClipInfo.AnimationClip);
    Read("--time", s_Options.Time, generator.AnimationClipInfo.PositionInClip);
    Read("--camera", s_Options.Camera, generator.PreviewCamera);
    ReadBackground(generator.BackgroundColorOrTextureInfo);
    generator.RenderWidth = size.x;
    generator.RenderHeight = size.y;
    // Stops before rendering if any option could not be decoded, so one run can report several bad
    // options together.
    if (Log::ErrorCount() > 0)
        return false;

    generator.RenderPreviewTexture();
    return generator.SavePNG(s_Options.Picture);
}
}

AT_PROGRAM_START(EditCommand::Add(
    {"preview",
     "Picture a model, at rest or posed",
     {{"MODEL", "A model or a template, by its path in the content", &s_Options.Model, true},
      {"PICTURE", "The PNG file to write", &s_Options.Picture, true},
      {"--size", "Pixels: WIDTH,HEIGHT (256,256)", &s_Options.Size},
      {"--view", "The direction to look in: X,Y,Z (-1,-1,-1)", &s_Options.View},
      {"--up", "The direction that is up in the picture (0,1,0)", &s_Options.Up},
      {"--pan", "Moves the model by fractions of the picture: RIGHT,UP", &s_Options.Pan},
      {"--zoom", "Each 1 doubles the model's size (0, at which it just fits)", &s_Options.Zoom},
      {.Name = "--perspective", .Help = "Instead of an orthographic view", .Flag = &s_Options.IsPerspective},
      {"--background", "A colour, or a picture in the content (default: transparent)", &s_Options.Background},
      {.Name = "--opaque", .Help = "Ignore the background picture's alpha", .Flag = &s_Options.IsOpaque},
      {"--clip", "A clip to pose the model with", &s_Options.Clip},
      {"--time", "Seconds into the clip", &s_Options.Time},
      {"--camera", "A camera's template, for its field of view and its outline", &s_Options.Camera}},
     Preview}));
