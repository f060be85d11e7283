/*
 * Holds the GLSL text for meshes, flat triangles and the sky, each as a vertex and a fragment
 * stage without a version line, which ShaderProgram puts in front along with the definitions. Both
 * stages of a pair need the same definitions, because what one writes under TEXTURED or TOON the
 * other reads. Fog, light terms and the sky's gradient are worked out at the vertices and
 * interpolated.
 */
#include "engine/render/gl/Shaders.h"

// A clearness of 1 means no fog. With a start of 10, 1 / length of 0.1 and no density, a vertex at
// range 15 gets 1 - 5 * 0.1 = 0.5, half fog colour. TOON puts off the fog and flash to the
// fragment stage, since they have to cover the finished tone. Its two tones meet in a narrow ramp:
// v_Light.x up to 0.14 is all shade, and from about 0.21 all lit.
const ShaderSource Shaders::Surface = {
    R"glsl(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;

uniform mat4 u_ViewProjection;
uniform vec4 u_Eye; // A position, or with w = 0 the direction towards an orthographic camera.
uniform vec4 u_Tint;
uniform vec4 u_Flash;
uniform vec3 u_FogColor;
uniform vec4 u_FogRange; // Start, 1 / length, density, density squared.
out vec4 v_Color;

uniform mat4 u_Model;
#ifdef TEXTURED
uniform vec2 u_TextureOffset;
out vec2 v_UV;
#endif
#ifdef TOON
uniform vec3 u_ToLight;
out vec4 v_Light; // Facing to the light, nearness to the outline, upwardness, clearness of the air.
#endif

void main()
{
    mat3x4 toWorld = mat3x4(transpose(u_Model));
    vec3 position = vec4(a_Position, 1.0) * toWorld;
    gl_Position = u_ViewProjection * vec4(position, 1.0);

    vec3 toEye = u_Eye.xyz - position * u_Eye.w;
    float range = length(toEye);
    float clearness = clamp(1.0 - (range - u_FogRange.x) * u_FogRange.y, 0.0, 1.0)
                    * exp(-range * (u_FogRange.z + range * u_FogRange.w));
    v_Color = a_Color * u_Tint;

#ifdef TOON
    vec3 normal = normalize(vec4(a_Normal, 0.0) * toWorld);
    v_Light = vec4(dot(normal, u_ToLight), 1.0 - abs(dot(normal, toEye)) / range, normal.y, clearness);
#else
    v_Color.rgb = mix(u_FogColor, mix(v_Color.rgb, u_Flash.rgb, u_Flash.a), clearness);
#endif
#ifdef TEXTURED
    v_UV = a_UV + u_TextureOffset;
#endif
}
)glsl",
    R"glsl(
in vec4 v_Color;
out vec4 o_Color;

#ifdef TEXTURED
uniform sampler2D u_Texture;
in vec2 v_UV;
#endif
#ifdef TOON
uniform vec3 u_LitColor;
uniform vec3 u_ShadeColor;
uniform vec3 u_RimColor;
uniform vec3 u_FogColor;
uniform vec4 u_Flash;
in vec4 v_Light;
#endif

void main()
{
    vec4 color = v_Color;
#ifdef TEXTURED
    color *= texture(u_Texture, v_UV);
#endif
#ifdef TOON
    float lit = clamp((v_Light.x - 0.14) * 14.0, 0.0, 1.0);
    // A slight gradient inside each tone keeps the form from going flat.
    vec3 tone = mix(u_ShadeColor, u_LitColor, lit) * (0.91 + 0.12 * v_Light.x + 0.03 * v_Light.z);
    float rim = clamp((v_Light.y - 0.52) * 9.0, 0.0, 1.0) * clamp(0.7 + 0.9 * v_Light.z, 0.0, 1.0);
    vec3 shaded = color.rgb * tone + u_RimColor * rim * (0.6 + 0.4 * color.rgb);
    color.rgb = mix(u_FogColor, mix(shaded, u_Flash.rgb, u_Flash.a), v_Light.w);
#endif
    o_Color = color;
}
)glsl"};

// Sharpness and bias reshape the texture's alpha: 4 and -1.5 turn 0.375 into 0, 0.5 into 0.5 and
// 0.625 into 1, while 1 and 0 leave it as it is. The tint's alpha multiplies after the clamp, so
// fading doesn't move the edge. The style isn't interpolated, so one corner decides it for the
// whole triangle.
const ShaderSource Shaders::Flat = {
    R"glsl(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Tint;
layout(location = 3) in vec3 a_Style;

uniform mat4 u_ViewProjection;
out vec4 v_Tint;
#ifdef TEXTURED
out vec2 v_UV;
flat out vec3 v_Style; // Sharpness, bias, desaturation.
#endif

void main()
{
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
    v_Tint = a_Tint;
#ifdef TEXTURED
    v_UV = a_UV;
    v_Style = a_Style;
#endif
}
)glsl",
    R"glsl(
in vec4 v_Tint;
out vec4 o_Color;
#ifdef TEXTURED
uniform sampler2D u_Texture;
in vec2 v_UV;
flat in vec3 v_Style;
#endif

void main()
{
#ifdef TEXTURED
    vec4 texel = texture(u_Texture, v_UV);
    vec3 color = texel.rgb * v_Tint.rgb;
    color = mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), v_Style.z);
    o_Color = vec4(color, clamp(texel.a * v_Style.x + v_Style.y, 0.0, 1.0) * v_Tint.a);
#else
    o_Color = v_Tint;
#endif
}
)glsl"};

// Equal z and w put the grid at the farthest depth, so the depth test must let equal depths pass
// for it to show on a cleared buffer. At height 0 both reaches are 0, which gives the horizon
// colour; at height 0.5 with an exponent of 2 the top's reach is 1 - 0.25 = 0.75. The floor of
// 0.0001 keeps pow away from a base of 0.
const ShaderSource Shaders::Sky = {
    R"glsl(
layout(location = 0) in vec3 a_Position;

uniform mat4 u_Model; // From the screen to directions in the world.
uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_SkyBottom;
uniform vec2 u_SkyExponents;
out vec3 v_Color;

void main()
{
    gl_Position = vec4(a_Position.xy, 1.0, 1.0);
    float height = normalize(mat3(u_Model) * vec3(a_Position.xy, 1.0)).y;
    vec2 reach = 1.0 - pow(clamp(1.0 + vec2(-height, height), 0.0001, 1.0), u_SkyExponents);
    v_Color = mix(mix(u_SkyHorizon, u_SkyTop, reach.x), u_SkyBottom, reach.y);
}
)glsl",
    R"glsl(
in vec3 v_Color;
out vec4 o_Color;

void main()
{
    o_Color = vec4(v_Color, 1.0);
}
)glsl"};
