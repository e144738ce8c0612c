#pragma once
// The render module's part of content: its component types and its asset kinds.
namespace lv {

class ComponentRegistry;
class Content;

// Camera, MeshRenderer, DirectionalLight, RenderSettings, SpriteRenderer, ParticleEffect,
// DepthOfField, and the enums PrimitiveShape and FogMode.
void registerRenderComponents(ComponentRegistry& registry);
// "model": content/models/*.gltf|*.glb; "picture": content/pictures/*.png|*.json.
void addRenderAssetKinds(Content& content);

} // namespace lv
