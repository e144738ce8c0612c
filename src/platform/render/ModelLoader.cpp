/*
 * Turns a glTF file into a flat list of triangle meshes in the engine's mirrored frame, with node
 * transforms baked into the vertices. loadModel hands tinygltf file callbacks tied to the model's
 * folder, then walks the scene's nodes; addNode accumulates matrices down the tree and
 * addPrimitive converts the geometry, reading it through bounds-checked accessors. Problems in the
 * parsed data are thrown as Failure from any depth and become the error text in loadModel, so a
 * half-built model is not returned. Bounds are taken last, from the finished vertices.
 */
#include "platform/render/ModelLoader.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <tiny_gltf.h>

#include "platform/content/JsonFile.h"

namespace lv {

namespace {

// Thrown by the helpers below and caught in loadModel; where is a slash-separated path into the
// glTF document, what is the reason.
struct Failure {
    std::string where;
    std::string what;
};

// Reads accessor element i as floats (normalised integers become 0...1).
class AccessorReader {
public:
    // Checks the whole chain from accessor to view to buffer up front, so later reads need no
    // range test while i stays below count(). A wantComponents of 0 accepts any width. The reader
    // keeps pointers into model, which must outlive it and stay unchanged.
    AccessorReader(const tinygltf::Model& model, int index, int wantComponents, const std::string& where)
        : where_(where) {
        if (index < 0 || size_t(index) >= model.accessors.size()) throw Failure{where, "no such accessor"};
        acc_ = &model.accessors[size_t(index)];
        const int n = tinygltf::GetNumComponentsInType(uint32_t(acc_->type));
        if (wantComponents && n != wantComponents)
            throw Failure{where, "expected " + std::to_string(wantComponents) + " components, got " +
                                     std::to_string(n)};
        components_ = n;
        if (acc_->bufferView < 0 || size_t(acc_->bufferView) >= model.bufferViews.size())
            throw Failure{where, "accessor has no buffer view"};
        const tinygltf::BufferView& view = model.bufferViews[size_t(acc_->bufferView)];
        if (view.buffer < 0 || size_t(view.buffer) >= model.buffers.size())
            throw Failure{where, "buffer view has no buffer"};
        const tinygltf::Buffer& buffer = model.buffers[size_t(view.buffer)];
        stride_ = size_t(acc_->ByteStride(view));
        const int componentSize = tinygltf::GetComponentSizeInBytes(uint32_t(acc_->componentType));
        if (acc_->ByteStride(view) <= 0 || componentSize <= 0) throw Failure{where, "bad component layout"};
        componentSize_ = size_t(componentSize);
        const size_t start = view.byteOffset + acc_->byteOffset;
        // The last element needs only its own bytes, not a full stride: three float vec3s
        // interleaved at stride 24 need 24 * 2 + 12 = 60 bytes, not 72. An empty accessor needs
        // none.
        const size_t needed = acc_->count == 0 ? 0 : stride_ * (acc_->count - 1) + componentSize_ * size_t(n);
        // Two limits apply: the bytes must exist in the buffer, and must also stay within the
        // view's own length.
        if (start + needed > buffer.data.size() || acc_->byteOffset + needed > view.byteLength)
            throw Failure{where, "accessor reads past the end of its buffer"};
        data_ = buffer.data.data() + start;
    }

    size_t count() const { return acc_->count; }

    float component(size_t i, int c) const {
        const unsigned char* p = data_ + i * stride_ + size_t(c) * componentSize_;
        switch (acc_->componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return load<float>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return scaled(load<uint8_t>(p), 255.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return scaled(load<uint16_t>(p), 65535.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return float(load<uint32_t>(p));
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return scaled(load<int8_t>(p), 127.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return scaled(load<int16_t>(p), 32767.0f);
        default:
            throw Failure{where_, "unsupported component type"};
        }
    }
    // Kept apart from component() because a float cannot hold every integer above 2^24, and
    // because indices must not be scaled by the normalised flag.
    uint32_t index(size_t i) const {
        const unsigned char* p = data_ + i * stride_;
        switch (acc_->componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return load<uint8_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return load<uint16_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return load<uint32_t>(p);
        default:
            throw Failure{where_, "indices must be unsigned integers"};
        }
    }
    // Components the accessor lacks keep 0, 0, 0, 1, and callers cut the result down to the width
    // they asked for.
    glm::vec4 vec(size_t i) const {
        glm::vec4 v(0, 0, 0, 1);
        for (int c = 0; c < components_ && c < 4; ++c)
            v[c] = component(i, c);
        return v;
    }

private:
    // Copies bytes instead of casting the pointer, since strides and offsets from the file need
    // not suit T's alignment.
    template <class T> static T load(const unsigned char* p) {
        T v;
        std::memcpy(&v, p, sizeof(T));
        return v;
    }
    // The clamp matters for signed types: a normalised byte of -128 gives -128 / 127, about
    // -1.008, and is held at -1. Values not marked normalised pass through unscaled.
    template <class T> float scaled(T v, float max) const {
        return acc_->normalized ? std::max(float(v) / max, -1.0f) : float(v);
    }

    const tinygltf::Accessor* acc_ = nullptr;
    const unsigned char* data_ = nullptr;
    size_t stride_ = 0;
    size_t componentSize_ = 0;
    int components_ = 0;
    std::string where_;
};

// A full 16-value matrix wins over separate translation, rotation and scale. Otherwise the product
// is T * R * S, so scale acts first: x = 1 with scale 2 and translation 5 ends at 7, not 12.
glm::mat4 nodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        glm::dmat4 m = glm::make_mat4(node.matrix.data());
        return glm::mat4(m);
    }
    glm::mat4 m(1);
    if (node.translation.size() == 3)
        m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores quaternions as x, y, z, w, while this glm constructor takes w first.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(glm::quat(float(node.rotation[3]), float(node.rotation[0]),
                                      float(node.rotation[1]), float(node.rotation[2])));
    if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

// A primitive without a valid material, or a factor without four values, gets white, which leaves
// the colour it multiplies unchanged.
glm::vec4 materialColour(const tinygltf::Model& model, int material) {
    if (material < 0 || size_t(material) >= model.materials.size()) return glm::vec4(1);
    const std::vector<double>& f = model.materials[size_t(material)].pbrMetallicRoughness.baseColorFactor;
    if (f.size() != 4) return glm::vec4(1);
    return {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
}

// Appends one part to out, or nothing when the primitive is not a triangle list. The part is
// pushed only at the end, after all checks have passed.
void addPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& prim, const glm::mat4& transform,
                  const std::string& where, ModelData& out) {
    if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) return; // lines and points are not drawn
    const auto pos = prim.attributes.find("POSITION");
    if (pos == prim.attributes.end()) throw Failure{where, "primitive has no POSITION"};
    const AccessorReader positions(model, pos->second, 3, where + "/attributes/POSITION");
    std::optional<AccessorReader> normals, uvs;
    if (auto n = prim.attributes.find("NORMAL"); n != prim.attributes.end())
        normals.emplace(model, n->second, 3, where + "/attributes/NORMAL");
    if (auto t = prim.attributes.find("TEXCOORD_0"); t != prim.attributes.end())
        uvs.emplace(model, t->second, 2, where + "/attributes/TEXCOORD_0");
    // The vertex loop reads normals and UVs at position indices, so a shorter array would be read
    // past its end.
    if (normals && normals->count() != positions.count()) throw Failure{where, "NORMAL count differs"};
    if (uvs && uvs->count() != positions.count()) throw Failure{where, "TEXCOORD_0 count differs"};

    // Mirror X: glTF's right-handed frame into ours.
    const glm::mat4 mirror = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
    // The mirror stands on the left so it applies after the node transforms: a point placed at (1,
    // 2, 3) becomes (-1, 2, 3).
    const glm::mat4 m = mirror * transform;
    // The inverse transpose keeps normals perpendicular under uneven scale. With node scale (2, 1,
    // 1), normal (1, 1, 0) becomes (-0.5, 1, 0) including the mirror, and is then normalised.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m));

    MeshData part;
    part.colour = materialColour(model, prim.material);
    part.vertices.resize(positions.count());
    for (size_t i = 0; i < positions.count(); ++i) {
        Vertex& v = part.vertices[i];
        v.position = glm::vec3(m * glm::vec4(glm::vec3(positions.vec(i)), 1));
        if (normals) v.normal = glm::normalize(normalMatrix * glm::vec3(normals->vec(i)));
        if (uvs) v.uv = glm::vec2(uvs->vec(i));
    }
    if (prim.indices >= 0) {
        const AccessorReader idx(model, prim.indices, 1, where + "/indices");
        part.indices.resize(idx.count());
        for (size_t i = 0; i < idx.count(); ++i) {
            part.indices[i] = idx.index(i);
            // Checked here because the normal pass below uses these values directly as vertex
            // subscripts.
            if (part.indices[i] >= part.vertices.size())
                throw Failure{where + "/indices", "index out of range"};
        }
    } else {
        // Without an index accessor, consecutive vertices form the triangles: 0, 1, 2, then 3, 4,
        // 5.
        for (uint32_t i = 0; i < uint32_t(part.vertices.size()); ++i)
            part.indices.push_back(i);
    }
    if (part.indices.size() % 3) throw Failure{where, "triangle list with a partial triangle"};
    // glTF fronts wind counter-clockwise in a right-handed frame; after the mirror they turn
    // inwards by our rule, so swap two corners of every triangle.
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3)
        std::swap(part.indices[i + 1], part.indices[i + 2]);
    // Builds smooth normals when the file has none. It must run after the corner swap, because the
    // cross product takes its direction from the winding.
    if (!normals) {
        // Clears the default upward normal, which would otherwise tilt the sums.
        for (Vertex& v : part.vertices)
            v.normal = glm::vec3(0);
        for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            Vertex& a = part.vertices[part.indices[i]];
            Vertex& b = part.vertices[part.indices[i + 1]];
            Vertex& c = part.vertices[part.indices[i + 2]];
            // Left unnormalised on purpose of weighting: its length is twice the triangle's area,
            // so larger faces pull a shared vertex's normal harder.
            const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += n, b.normal += n, c.normal += n;
        }
        // A vertex used by no triangle, or only by zero-area ones, has a zero sum that cannot be
        // normalised, so it points up.
        for (Vertex& v : part.vertices)
            v.normal = glm::length(v.normal) > 0 ? glm::normalize(v.normal) : glm::vec3(0, 1, 0);
    }
    out.parts.push_back(std::move(part));
}

// Depth-first walk in which each child inherits the product of its ancestors' matrices. A mesh
// used by two nodes is converted twice, once per placement.
void addNode(const tinygltf::Model& model, int index, const glm::mat4& parent, int depth, ModelData& out) {
    const std::string where = "/nodes/" + std::to_string(index);
    if (index < 0 || size_t(index) >= model.nodes.size()) throw Failure{where, "no such node"};
    // Roots start at depth 0, so 65 levels are accepted; a node that reaches itself through its
    // children stops here instead of exhausting the stack.
    if (depth > 64) throw Failure{where, "node hierarchy is too deep (a cycle?)"};
    const tinygltf::Node& node = model.nodes[size_t(index)];
    const glm::mat4 world = parent * nodeMatrix(node);
    if (node.mesh >= 0) {
        if (size_t(node.mesh) >= model.meshes.size()) throw Failure{where, "no such mesh"};
        const auto& prims = model.meshes[size_t(node.mesh)].primitives;
        for (size_t p = 0; p < prims.size(); ++p)
            addPrimitive(model, prims[p], world,
                         "/meshes/" + std::to_string(node.mesh) + "/primitives/" + std::to_string(p), out);
    }
    for (int child : node.children)
        addNode(model, child, world, depth + 1, out);
}

// A model may read only files in its own folder (its buffers, beside it), never a path that
// climbs out of it, and only regular files of bounded size.
struct ModelFolder {
    // Must already be canonical, because lexically_relative compares path text without touching
    // the disk.
    std::filesystem::path root;
    // Resolves links and dots first, then judges the path relative to root: with root /m,
    // /m/a/b.bin gives a/b.bin, while /m/../n/b.bin gives ../n/b.bin. A path that cannot be
    // resolved or made relative counts as outside.
    bool contains(const std::string& file) const {
        std::error_code ec;
        const auto full = std::filesystem::weakly_canonical(file, ec);
        if (ec) return false;
        const auto rel = full.lexically_relative(root);
        return !rel.empty() && isContainedRelativePath(rel.string());
    }
};

bool modelFileExists(const std::string& file, void* folder) {
    std::error_code ec;
    return static_cast<ModelFolder*>(folder)->contains(file) && std::filesystem::is_regular_file(file, ec);
}

// tinygltf's path expansion hook; returning the name untouched means no variables or home
// shortcuts are expanded.
std::string keepPath(const std::string& file, void*) {
    return file;
}

// Repeats the folder test rather than relying on modelFileExists having been called. On failure
// out is left untouched and the reason is appended to err.
bool readModelFile(std::vector<unsigned char>* out, std::string* err, const std::string& file, void* folder) {
    if (!static_cast<ModelFolder*>(folder)->contains(file)) {
        if (err) *err += "'" + file + "' is outside the model's folder\n";
        return false;
    }
    std::string error;
    auto bytes = readRegularFile(file, error);
    if (!bytes) {
        if (err) *err += "'" + file + "': " + error + "\n";
        return false;
    }
    out->assign(bytes->begin(), bytes->end());
    return true;
}

} // namespace

std::optional<ModelData> loadModel(const std::filesystem::path& file, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string err, warn;
    std::error_code ec;
    ModelFolder folder{std::filesystem::weakly_canonical(file, ec).parent_path()};
    // The callbacks receive folder by address, so it has to live until loading ends.
    loader.SetFsCallbacks({&modelFileExists, &keepPath, &readModelFile, nullptr, &folder});
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, file.string())
                           : loader.LoadASCIIFromFile(&model, &err, &warn, file.string());
    if (!ok) {
        // Error lines end in a newline, trimmed here so the message stays tidy after the file
        // name.
        while (!err.empty() && (err.back() == '\n' || err.back() == ' '))
            err.pop_back();
        error = file.string() + ": " + (err.empty() ? "could not be read as glTF" : err);
        return std::nullopt;
    }
    ModelData out;
    try {
        std::vector<int> roots;
        if (!model.scenes.empty()) {
            // A negative defaultScene means the file names none, so the first scene is used.
            const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
            if (size_t(scene) >= model.scenes.size()) throw Failure{"/scene", "no such scene"};
            roots = model.scenes[size_t(scene)].nodes;
        } else {
            for (int i = 0; i < int(model.nodes.size()); ++i)
                roots.push_back(i);
        }
        for (int r : roots)
            addNode(model, r, glm::mat4(1), 0, out);
    } catch (const Failure& f) {
        error = file.string() + ": " + f.where + ": " + f.what;
        return std::nullopt;
    }
    if (out.parts.empty()) {
        error = file.string() + ": has no triangle meshes";
        return std::nullopt;
    }
    out.bounds = boundsOf(out.parts);
    return out;
}

} // namespace lv
