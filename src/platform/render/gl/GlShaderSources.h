#pragma once
// GLSL 3.30 sources of the renderer's programs (the "#version" line is added when compiling).
// World space is left-handed; the matrices the CPU passes already map it to OpenGL's clip space.
namespace lv::shaders {

// Lit meshes, instanced (GlMesh attribute layout): base colour, emissive, one directional light
// with ambient, a shadow map, fog.
extern const char* const meshVertex;
extern const char* const meshFragment;
// The same with each pixel's blur share in alpha (BlurShareInAlpha.h), for depth of field.
extern const char* const meshBlurShareFragment;
// Depth only, from the light, for the shadow map.
extern const char* const shadowVertex;
extern const char* const shadowFragment;
// Textured world quads (sprites, particles), instanced: centre, half axes, colour.
extern const char* const quadVertex;
extern const char* const quadFragment;
// Screen-space textured triangles in pixels, y up from the bottom (UI, text, overlay).
extern const char* const screenVertex;
extern const char* const screenFragment;
// Coloured world lines (physics debug view).
extern const char* const lineVertex;
extern const char* const lineFragment;
// Depth of field (DepthOfFieldPass.h): the blur gathered at quarter size from a copy of the picture
// with each pixel's blur share in alpha, then blended over the picture where it lies out of focus.
extern const char* const depthOfFieldGatherFragment;
extern const char* const depthOfFieldComposeVertex;
extern const char* const depthOfFieldComposeFragment;
// A full-screen triangle with its uv.
extern const char* const fullScreenVertex;

} // namespace lv::shaders
