#include "platform/render/gl/GlShaderSources.h"

#include <string>

namespace lv::shaders {

namespace {
// Fog shared by every world shader; uFog.x is the mode (-1 off, 0 linear, 1 exp, 2 exp squared).
#define LV_FOG_GLSL                                                                                          \
    "uniform vec4 uFog; /* mode, start, end, density */\n"                                                   \
    "uniform vec3 uFogColour;\n"                                                                             \
    "vec3 applyFog(vec3 colour, float dist) {\n"                                                             \
    "    float f = 0.0;\n"                                                                                   \
    "    if (uFog.x < -0.5) return colour;\n"                                                                \
    "    if (uFog.x < 0.5) f = clamp((dist - uFog.y) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);\n"             \
    "    else if (uFog.x < 1.5) f = 1.0 - exp(-uFog.w * dist);\n"                                            \
    "    else f = 1.0 - exp(-(uFog.w * dist) * (uFog.w * dist));\n"                                          \
    "    return mix(colour, uFogColour, f);\n"                                                               \
    "}\n"
} // namespace

// iModel fills locations 3 to 6. With a scale of (2, 1, 1) the cofactor matrix is diag(1, 2, 2),
// so the normal (1, 1, 0) becomes (1, 2, 0), as the stretched surface needs; its length is put
// right in the fragment shader. The handedness sign turns normals outward again on mirrored
// models. The w of iEmissive is no colour but the switch for receiving shadows.
const char* const meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColour;
layout(location = 8) in vec4 iEmissive;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out vec4 vEmissive;
out vec4 vShadowCoord;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // The cofactor matrix turns normals right under non-uniform scale without an inverse per vertex.
    mat3 m = mat3(iModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = sign(dot(m[0], cross(m[1], m[2])));
    vNormal = cofactor * aNormal * handedness;
    vWorld = world.xyz;
    vColour = iColour;
    vEmissive = iEmissive;
    vShadowCoord = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

const char* const meshFragment = "uniform vec3 uLightDirection;\n"
                                 "uniform vec3 uLightColour;\n"
                                 "uniform vec3 uAmbient;\n"
                                 "uniform vec3 uCameraPosition;\n"
                                 "uniform vec4 uPartColour;\n"
                                 "uniform int uShadows;\n"
                                 "uniform float uShadowTexel;\n"
                                 "uniform sampler2DShadow uShadowMap;\n" LV_FOG_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in vec4 vEmissive;
in vec4 vShadowCoord;
out vec4 fragColour;
float lit(vec3 n, float facing) {
    if (uShadows == 0 || vEmissive.w < 0.5) return 1.0;
    vec3 p = vShadowCoord.xyz / vShadowCoord.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Steeper surfaces need more bias against acne.
    float bias = uShadowTexel * (1.0 + 2.0 * (1.0 - facing));
    float sum = 0.0;
    for (int x = -1; x <= 1; x += 2)
        for (int y = -1; y <= 1; y += 2)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * 0.75 * uShadowTexel, p.z - bias));
    return sum * 0.25;
}
#ifdef LV_BLUR_SHARE_IN_ALPHA
uniform vec4 uLens;      // near clip, far clip, focus distance, aperture
uniform vec2 uSharpBand; // the nearest and farthest distance left as drawn
// BlurShareCode (FocusBands.h) of this pixel's own depth.
float blurShareCode() {
    float ndc = gl_FragCoord.z * 2.0 - 1.0;
    float metres = 2.0 * uLens.x * uLens.y / (uLens.y + uLens.x - ndc * (uLens.y - uLens.x));
    float share = clamp(abs(metres - uLens.z) * uLens.w, 0.0, 1.0);
    bool sharp = metres >= uSharpBand.x && metres <= uSharpBand.y;
    return sharp ? 1.0 : 1.0 - share;
}
#endif
void main() {
    vec3 n = normalize(vNormal);
    float facing = max(dot(n, -uLightDirection), 0.0);
    float shadow = facing > 0.0 ? lit(n, facing) : 1.0;
    vec3 base = vColour.rgb * uPartColour.rgb;
    float sky = 0.8 + 0.2 * n.y; // a little more ambient from above than below
    vec3 colour = base * (uAmbient * sky + uLightColour * facing * shadow) + vEmissive.rgb;
    fragColour = vec4(applyFog(colour, length(vWorld - uCameraPosition)), vColour.a * uPartColour.a);
#ifdef LV_BLUR_SHARE_IN_ALPHA
    fragColour.a = blurShareCode();
#endif
}
)";

namespace {
const std::string meshBlurShare = std::string("#define LV_BLUR_SHARE_IN_ALPHA\n") + meshFragment;
} // namespace

const char* const meshBlurShareFragment = meshBlurShare.c_str();

// Has to place vertices just as meshVertex computes vShadowCoord, or shadows would come away from
// their casters.
const char* const shadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Depth is stored without any shader output, but GlProgram takes a fragment stage in any case.
const char* const shadowFragment = R"(
void main() {}
)";

// Corners run from -1 to 1 and the two half vectors carry size and orientation, so turning a quad
// to the camera happens before this shader. Corner (-1, 1) gets uv (0, 0), the picture's first
// row.
const char* const quadVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 iCentre;
layout(location = 2) in vec3 iHalfRight;
layout(location = 3) in vec3 iHalfUp;
layout(location = 4) in vec4 iColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
out vec3 vWorld;
void main() {
    vec3 world = iCentre + iHalfRight * aCorner.x + iHalfUp * aCorner.y;
    vUv = vec2(aCorner.x * 0.5 + 0.5, 0.5 - aCorner.y * 0.5); // pictures are stored top row first
    vColour = iColour;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Alpha below 0.004, which takes in one 8-bit step (1 / 255 = 0.0039), is dropped, so such pixels
// touch neither colour nor depth. Fog changes the colour and leaves the alpha alone.
const char* const quadFragment = "uniform sampler2D uTexture;\n"
                                 "uniform vec3 uCameraPosition;\n" LV_FOG_GLSL R"(
in vec2 vUv;
in vec4 vColour;
in vec3 vWorld;
out vec4 fragColour;
void main() {
    vec4 c = texture(uTexture, vUv) * vColour;
    if (c.a < 0.004) discard;
    fragColour = vec4(applyFog(c.rgb, length(vWorld - uCameraPosition)), c.a);
}
)";

// Positions are in pixels with y counted upwards: on a 1280 x 720 screen (640, 180) lands at (0,
// -0.5).
const char* const screenVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A white texel leaves the vertex colour as it is, which lets flat shapes share this program with
// textured ones.
const char* const screenFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv) * vColour; }
)";

// Line ends are world positions already, so there is no model matrix.
const char* const lineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProjection;
out vec4 vColour;
void main() {
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// No light or fog is applied, so a line keeps its colour at any distance.
const char* const lineFragment = R"(
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// Vertices 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), so one triangle from (-1, -1) to (3, -1)
// and (-1, 3) covers the screen with uv 0..1 on the visible part. It needs no vertex buffer.
const char* const fullScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const depthOfFieldGatherFragment = R"(
uniform sampler2D uShrunk; // the picture at quarter size, filtered, BlurShareCode in alpha
uniform vec2 uTexel;       // one quarter-size pixel
uniform float uMaxRadius;  // quarter-size pixels
in vec2 vUv;
out vec4 fragColour;
void main() {
    vec4 centre = texture(uShrunk, vUv);
    float radius = (1.0 - centre.a) * uMaxRadius;
    vec3 sum = centre.rgb;
    float weight = 1.0;
    // A golden-angle spiral; a sample counts only as far as its own blur reaches here, so sharp
    // things in front do not bleed into the blurred background. Under a quarter of a pixel there is
    // nothing to gather: a loop, unlike a branch, lets a software GL skip whole blocks of such
    // pixels.
    const int allTaps = 12;
    int taps = radius >= 0.25 ? allTaps : 0;
    vec2 direction = vec2(1.0, 0.0);
    const mat2 goldenTurn = mat2(-0.73736887, 0.67549029, -0.67549029, -0.73736887);
    for (int i = 1; i <= taps; ++i) {
        direction = goldenTurn * direction;
        float r = sqrt(float(i) / float(taps)) * radius;
        vec4 tap = texture(uShrunk, vUv + direction * r * uTexel);
        float w = clamp((1.0 - tap.a) * uMaxRadius - r + 0.5, 0.0, 1.0);
        sum += tap.rgb * w;
        weight += w;
    }
    fragColour = vec4(sum / weight, centre.a);
}
)";

const char* const depthOfFieldComposeVertex = R"(
uniform float uDepth; // where the band begins, in clip space: the depth test picks its pixels
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, uDepth, 1.0);
}
)";

const char* const depthOfFieldComposeFragment = R"(
uniform sampler2D uGathered; // the blur at quarter size, BlurShareCode in alpha
uniform float uMaxRadius;    // full-size pixels
in vec2 vUv;
#ifdef GL_ES
out vec4 fragColour;
#else
// The second output weighs the blend, so the first can make the picture opaque again.
layout(location = 0, index = 0) out vec4 fragColour;
layout(location = 0, index = 1) out vec4 blurWeight;
#endif
void main() {
    vec4 gathered = texture(uGathered, vUv);
    // Under half a pixel of blur the picture is left as drawn; by two pixels it is all blur.
    float t = clamp(((1.0 - gathered.a) * uMaxRadius - 0.5) / 1.5, 0.0, 1.0);
#ifdef GL_ES
    fragColour = vec4(gathered.rgb, t);
#else
    fragColour = vec4(gathered.rgb, 1.0);
    blurWeight = vec4(t);
#endif
}
)";

} // namespace lv::shaders
