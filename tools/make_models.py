"""Writes the game's low-poly models, content/models/*.glb, with Blender in background mode:

    blender -b --factory-startup --python tools/make_models.py
    blender -b --factory-startup --python tools/make_models.py -- Rock TreeRound   (only these)

Every model is a handful of flat-shaded parts, one colour each; the loader multiplies each part's
colour by the MeshRenderer's baseColour. Parts meant to take the scene's colour (rocks, the spire,
sign posts) are white, so a scene tints them as it tinted the shape they replace.

Sizes follow the game's frame: metres, +Y up, +Z the model's front, +X its right. Models that stand
in for a built-in shape keep that shape's unit frame (noted per model), so the object's scale and
any clip that animates it keep working unchanged.

Blender is needed only to make these files again; the game reads the committed .glb files.
"""
import math
import os
import random
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "models")

# Game (x right, y up, z front) to Blender (front is -Y, up is +Z, a model's right is -X). The
# exporter and the loader undo this exactly. It is a mirror, so faces are turned outward again
# after every part is placed.
G2B = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))


def hex_colour(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (1.0,)


class Model:
    """Collects parts by colour; each colour becomes one mesh object (one glTF primitive)."""

    def __init__(self, name):
        self.name = name
        self.meshes = {}

    def _bm(self, colour):
        if colour not in self.meshes:
            self.meshes[colour] = bmesh.new()
        return self.meshes[colour]

    @staticmethod
    def _place(pos, rot, scale):
        """A game-frame placement: scale, then rotate (degrees about game x, y, z), then move."""
        m = Matrix.Translation(Vector(pos))
        rx, ry, rz = rot
        m = m @ Matrix.Rotation(math.radians(ry), 4, "Y") @ Matrix.Rotation(math.radians(rx), 4, "X") \
            @ Matrix.Rotation(math.radians(rz), 4, "Z")
        return m @ Matrix.Diagonal(Vector(scale + (1,)))

    def _add(self, colour, build, pos, rot, scale):
        # Build the piece alone in a game frame with the piece's axis along +Y, then bring it in.
        piece = bmesh.new()
        build(piece)
        up = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, -1, 0, 0), (0, 0, 0, 1)))  # Blender-built Z axis to game Y
        bmesh.ops.transform(piece, matrix=G2B @ self._place(pos, rot, scale) @ up, verts=piece.verts)
        bmesh.ops.recalc_face_normals(piece, faces=piece.faces)
        mesh = bpy.data.meshes.new("piece")
        piece.to_mesh(mesh)
        piece.free()
        self._bm(colour).from_mesh(mesh)
        bpy.data.meshes.remove(mesh)

    def box(self, colour, pos, size, rot=(0, 0, 0)):
        self._add(colour, lambda b: bmesh.ops.create_cube(b, size=1.0), pos, rot, tuple(size))

    def cone(self, colour, pos, r_bottom, r_top, height, segments=8, rot=(0, 0, 0), scale=(1, 1, 1)):
        """A capped frustum along Y, centred on pos."""
        def build(b):
            bmesh.ops.create_cone(b, cap_ends=True, cap_tris=False, segments=segments,
                                  radius1=r_bottom, radius2=r_top, depth=height)
        self._add(colour, build, pos, rot, scale)

    def ball(self, colour, pos, radius, scale=(1, 1, 1), subdiv=1, jitter=0.0, seed=0, rot=(0, 0, 0)):
        """An icosphere; jitter pushes each corner in or out by up to that fraction."""
        def build(b):
            bmesh.ops.create_icosphere(b, subdivisions=subdiv, radius=radius)
            rng = random.Random(seed)
            for v in b.verts:
                v.co *= 1.0 + rng.uniform(-jitter, jitter)
        self._add(colour, build, pos, rot, scale)

    def slab(self, colour, outline, thickness, pos=(0, 0, 0), rot=(0, 0, 0)):
        """A flat plate: outline is a loop of (x, y) in the game's XY plane, extruded along Z."""
        def build(b):
            # Built with the plate in Blender's XZ so the frame change above lays it in game XY.
            verts = [b.verts.new((x, 0, y)) for x, y in outline]
            face = b.faces.new(verts)
            ext = bmesh.ops.extrude_face_region(b, geom=[face])
            moved = [e for e in ext["geom"] if isinstance(e, bmesh.types.BMVert)]
            bmesh.ops.translate(b, vec=(0, thickness, 0), verts=moved)
            bmesh.ops.translate(b, vec=(0, -thickness / 2, 0), verts=b.verts)
            bmesh.ops.triangulate(b, faces=b.faces)
        self._add(colour, build, pos, rot, (1, 1, 1))

    def write(self):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        triangles = 0
        for i, (colour, b) in enumerate(self.meshes.items()):
            mesh = bpy.data.meshes.new(f"{self.name}{i}")
            bmesh.ops.triangulate(b, faces=b.faces)
            triangles += len(b.faces)
            b.to_mesh(mesh)
            b.free()
            material = bpy.data.materials.new(colour)
            material.use_nodes = True
            shader = material.node_tree.nodes["Principled BSDF"]
            shader.inputs["Base Color"].default_value = hex_colour(colour)
            shader.inputs["Roughness"].default_value = 0.9
            mesh.materials.append(material)
            obj = bpy.data.objects.new(mesh.name, mesh)
            bpy.context.scene.collection.objects.link(obj)
        os.makedirs(OUT, exist_ok=True)
        path = os.path.join(OUT, self.name + ".glb")
        bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_texcoords=False,
                                  export_normals=True, export_colors=False, export_materials="EXPORT",
                                  export_animations=False, export_yup=True)
        print(f"{self.name}: {triangles} triangles -> {os.path.relpath(path)}")


WHITE = "#FFFFFF"

# ---- The player ---------------------------------------------------------------------------------

TUNIC = "#3F6FB8"
TUNIC_DARK = "#2F558F"
BELT = "#6B4526"
BUCKLE = "#E8C860"
SKIN = "#F2D2B0"
HAIR = "#7A4A2A"
EYES = "#2A2233"
CHEEK = "#E9A48C"
HAT = "#2E3A59"
HAT_BAND = "#C8663A"
BOOT = "#5A3B24"
TROUSERS = "#3B3F4F"


def player_body(m):
    """Unit capsule frame (radius 0.5, height 2): the clips scale it to the tunic's size."""
    m.cone(TUNIC, (0, -0.35, 0), 0.5, 0.42, 1.3)       # skirt of the tunic, widest at the hem
    m.cone(TUNIC, (0, 0.55, 0), 0.42, 0.36, 0.7)        # chest
    m.cone(TUNIC_DARK, (0, 0.94, 0), 0.36, 0.22, 0.12)  # shoulders into the collar
    m.cone(TUNIC_DARK, (0, -0.98, 0), 0.5, 0.5, 0.06)   # hem band
    m.cone(BELT, (0, 0.18, 0), 0.44, 0.44, 0.16)
    m.box(BUCKLE, (0, 0.18, 0.44), (0.16, 0.13, 0.04))


def player_head(m):
    """Metres, about 0.36 across, centred on the head's middle; the face looks along +Z."""
    m.ball(SKIN, (0, 0, 0), 0.18, scale=(1, 0.95, 1), subdiv=2)
    m.ball(HAIR, (0, 0.045, -0.03), 0.178, scale=(1.08, 0.9, 1.04), subdiv=2)  # a cap of hair, open at the face
    m.box(HAIR, (0, 0.075, 0.14), (0.26, 0.05, 0.05), rot=(-20, 0, 0))          # fringe
    for x in (-0.065, 0.065):
        m.box(EYES, (x, 0.02, 0.16), (0.035, 0.05, 0.02))
        m.box(CHEEK, (x * 1.5, -0.05, 0.145), (0.04, 0.02, 0.02))


def player_hat(m):
    """Metres: a brimmed traveller's hat with a band, about 0.36 across."""
    m.cone(HAT, (0, 0, 0), 0.2, 0.2, 0.03, segments=10)
    m.cone(HAT, (0, 0.07, 0), 0.13, 0.1, 0.11, segments=10)
    m.cone(HAT_BAND, (0, 0.035, 0), 0.135, 0.13, 0.04, segments=10)
    m.cone(HAT, (0, 0.15, -0.02), 0.1, 0.01, 0.1, segments=10, rot=(-20, 0, 0))


def player_sleeve(m):
    """Metres, centred half-way down the arm (0.14 below the shoulder): sleeve, cuff and hand."""
    m.cone(TUNIC, (0, 0.04, 0), 0.05, 0.045, 0.2, segments=6)
    m.cone(TUNIC_DARK, (0, -0.065, 0), 0.05, 0.05, 0.03, segments=6)
    m.ball(SKIN, (0, -0.11, 0), 0.042, subdiv=1)


def player_boot(m):
    """Metres, centred where the boot capsule stood (0.12 below the hip): trouser leg and boot."""
    m.cone(TROUSERS, (0, 0.05, -0.02), 0.05, 0.055, 0.14, segments=6)
    m.cone(BOOT, (0, -0.06, -0.02), 0.055, 0.05, 0.1, segments=6)
    m.box(BOOT, (0, -0.095, 0.025), (0.1, 0.05, 0.15))


# ---- The fairy ----------------------------------------------------------------------------------

WING = "#FFFFFF"


def fairy_wing(side):
    """Metres: two lobes growing out from the wing's root at the origin, toward side (+1 right)."""
    def build(m):
        upper = [(0, 0), (0.04, 0.05), (0.1, 0.075), (0.135, 0.06), (0.12, 0.02), (0.06, -0.005)]
        lower = [(0, -0.005), (0.05, -0.01), (0.085, -0.04), (0.07, -0.065), (0.03, -0.05)]
        for outline in (upper, lower):
            pts = [(x * side, y) for x, y in outline]
            if side < 0:
                pts.reverse()
            m.slab(WING, pts, 0.008)
    return build


def fairy_crystal(m):
    """Metres: a small eight-sided gem, 0.07 tall."""
    m.cone(WHITE, (0, 0.012, 0), 0.025, 0.0, 0.045, segments=4)
    m.cone(WHITE, (0, -0.022, 0), 0.0, 0.025, 0.025, segments=4)


# ---- Trees, rocks, lanterns ---------------------------------------------------------------------

BARK = "#6B4A2E"
LEAF = "#4E8A3C"
LEAF_DARK = "#3A6E32"
LEAF_LIGHT = "#6FA84A"
PINE = "#2F6B45"
PINE_LIGHT = "#3F8556"


def tree_round(m):
    """Metres, the trunk's foot at the origin: a broadleaf tree about 4.2 m tall."""
    m.cone(BARK, (0, 0.9, 0), 0.22, 0.14, 1.8, segments=6)
    m.cone(BARK, (0.35, 1.75, 0), 0.07, 0.04, 0.8, segments=5, rot=(0, 0, -40))
    m.ball(LEAF, (0, 2.9, 0), 1.2, scale=(1, 0.85, 1), subdiv=2, jitter=0.1, seed=1)
    m.ball(LEAF_DARK, (0.75, 2.5, -0.3), 0.8, jitter=0.12, seed=2)
    m.ball(LEAF_LIGHT, (-0.6, 2.7, 0.45), 0.75, jitter=0.12, seed=3)
    m.ball(LEAF_LIGHT, (0.1, 3.6, 0.2), 0.6, jitter=0.1, seed=4)


def tree_pine(m):
    """Metres, the trunk's foot at the origin: a fir about 4.6 m tall, three tiers."""
    m.cone(BARK, (0, 0.5, 0), 0.18, 0.12, 1.0, segments=6)
    m.cone(PINE, (0, 1.6, 0), 1.25, 0.35, 1.4, segments=8)
    m.cone(PINE_LIGHT, (0, 2.65, 0), 0.95, 0.25, 1.2, segments=8, rot=(0, 22, 0))
    m.cone(PINE, (0, 3.75, 0), 0.65, 0.0, 1.6, segments=8)


def rock_round(m):
    """The unit sphere's frame (diameter 1): a lumpy boulder, tinted by the scene."""
    m.ball(WHITE, (0, 0, 0), 0.47, scale=(1.0, 0.96, 1.0), subdiv=2, jitter=0.08, seed=7)


def rock_block(m):
    """The unit box's frame: a chipped block of stone, tinted by the scene."""
    def build(b):
        bmesh.ops.create_cube(b, size=0.94)
        bmesh.ops.bevel(b, geom=list(b.edges), offset=0.12, segments=1, affect="EDGES")
        rng = random.Random(11)
        for v in b.verts:
            v.co += Vector((rng.uniform(-0.03, 0.03), rng.uniform(-0.03, 0.03), rng.uniform(-0.03, 0.03)))
    m._add(WHITE, build, (0, 0, 0), (0, 0, 0), (1, 1, 1))


IRON = "#3A3633"
POST_WOOD = "#4A3A2A"
ROOF = "#2E2A2A"


def lantern_post(m):
    """Metres, the foot at the origin: post, plinth and the cage around the light at 1.7 m."""
    m.cone(ROOF, (0, 0.08, 0), 0.16, 0.13, 0.16, segments=6)
    m.cone(POST_WOOD, (0, 0.7, 0), 0.06, 0.05, 1.2, segments=6)
    m.cone(IRON, (0, 1.36, 0), 0.07, 0.12, 0.12, segments=6)     # bracket under the cage
    m.cone(IRON, (0, 1.45, 0), 0.2, 0.2, 0.04, segments=6)       # floor of the cage
    for i in range(6):
        a = math.radians(30 + 60 * i)
        m.box(IRON, (0.19 * math.cos(a), 1.7, 0.19 * math.sin(a)), (0.025, 0.5, 0.025), rot=(0, -30 - 60 * i, 0))
    m.cone(ROOF, (0, 2.0, 0), 0.27, 0.05, 0.18, segments=6)      # roof
    m.cone(IRON, (0, 2.12, 0), 0.03, 0.03, 0.08, segments=6)     # finial


# ---- Puzzle pieces ------------------------------------------------------------------------------

def spire(m):
    """The unit cylinder's frame (radius 0.5, height 2): an eight-sided needle on a stepped foot."""
    m.cone(WHITE, (0, -0.92, 0), 0.5, 0.46, 0.16, segments=8)
    m.cone(WHITE, (0, -0.05, 0), 0.42, 0.3, 1.6, segments=8)
    m.cone(WHITE, (0, 0.875, 0), 0.3, 0.0, 0.25, segments=8)


def sign_post(m):
    """The unit box's frame: a squared post with a pointed top, tinted by the scene."""
    m.box(WHITE, (0, -0.05, 0), (0.9, 0.9, 0.9))
    m.cone(WHITE, (0, 0.45, 0), 0.64, 0.0, 0.1, segments=4, rot=(0, 45, 0))


MODELS = {
    "PlayerBody": player_body,
    "PlayerHead": player_head,
    "PlayerHat": player_hat,
    "PlayerSleeve": player_sleeve,
    "PlayerBoot": player_boot,
    "FairyWingLeft": fairy_wing(-1),
    "FairyWingRight": fairy_wing(1),
    "FairyCrystal": fairy_crystal,
    "TreeRound": tree_round,
    "TreePine": tree_pine,
    "RockRound": rock_round,
    "RockBlock": rock_block,
    "LanternPost": lantern_post,
    "Spire": spire,
    "SignPost": sign_post,
}


def main():
    wanted = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else list(MODELS)
    for name in wanted:
        model = Model(name)
        MODELS[name](model)
        model.write()


main()
