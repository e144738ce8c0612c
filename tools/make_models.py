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

    def solid(self, colour, verts, faces):
        """A closed solid given by its corners in the game frame and its faces as corner indices."""
        def build(b):
            # The builder's frame takes game y from Blender z and game z from -y (see _add).
            vs = [b.verts.new((x, -z, y)) for x, y, z in verts]
            for f in faces:
                b.faces.new([vs[i] for i in f])
        self._add(colour, build, (0, 0, 0), (0, 0, 0), (1, 1, 1))

    def prism(self, colour, outline, z0, z1, y_up=False):
        """A convex outline of (a, b) corners pushed out between z0 and z1: in the game's XY plane
        along Z, or with y_up in the XZ plane (a = x, b = z) between heights z0 and z1."""
        n = len(outline)
        if y_up:
            verts = [(a, z0, b) for a, b in outline] + [(a, z1, b) for a, b in outline]
        else:
            verts = [(a, b, z0) for a, b in outline] + [(a, b, z1) for a, b in outline]
        faces = [list(range(n)), list(range(2 * n - 1, n - 1, -1))]
        faces += [[i, (i + 1) % n, n + (i + 1) % n, n + i] for i in range(n)]
        self.solid(colour, verts, faces)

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


# The keystones: each colour has its own shape as well (the blue cube, the purple crescent, the
# yellow star), so the pieces and the places they belong can be told apart without colour. The
# pieces are white and grey so an instance's baseColour gives their colour, the grey parts a
# darker shade of it that still reads in greyscale.

SHADE = "#A8A8A8"


def keystone_cube(m):
    """The unit box's frame: a cut block with a raised square plate on every face."""
    def build(b):
        bmesh.ops.create_cube(b, size=0.84)
        bmesh.ops.bevel(b, geom=list(b.edges), offset=0.1, segments=1, affect="EDGES")
    m._add(SHADE, build, (0, 0, 0), (0, 0, 0), (1, 1, 1))
    for axis in range(3):
        for side in (-1, 1):
            pos = [0, 0, 0]
            pos[axis] = side * 0.44
            size = [0.46, 0.46, 0.46]
            size[axis] = 0.06
            m.box(WHITE, tuple(pos), tuple(size))


def keystone_moon(m):
    """The unit sphere's frame: a crescent opening toward +X, thickest across its back."""
    steps, outer, widest = 10, 0.48, 0.27
    first, last = math.radians(40), math.radians(320)
    rim = []
    for i in range(steps + 1):
        f = i / steps
        a = first + (last - first) * f
        bulge = math.sin(math.pi * f)
        width = 0.04 + (widest - 0.04) * bulge
        half = 0.05 + 0.09 * bulge
        rim.append((a, outer, outer - width, half))
    for (a0, r0, i0, h0), (a1, r1, i1, h1) in zip(rim, rim[1:]):
        corners = []
        for a, r, h in ((a0, r0, h0), (a1, r1, h1), (a1, i1, h1), (a0, i0, h0)):
            corners.append((r * math.cos(a) + 0.06, r * math.sin(a), h))
        verts = corners + [(x, y, -z) for x, y, z in corners]
        faces = [[0, 1, 2, 3], [7, 6, 5, 4], [0, 4, 5, 1], [1, 5, 6, 2], [2, 6, 7, 3], [3, 7, 4, 0]]
        m.solid(WHITE if a0 < math.pi else SHADE, verts, faces)


def keystone_star(m):
    """The unit sphere's frame: a five-pointed star, faceted to a ridge on both faces."""
    ring = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        r = 0.49 if i % 2 == 0 else 0.2
        ring.append((r * math.cos(a), r * math.sin(a) - 0.047))
    verts = [(x, y, 0.05) for x, y in ring] + [(x, y, -0.05) for x, y in ring] + [(0, -0.047, 0.17),
                                                                                   (0, -0.047, -0.17)]
    faces = []
    for i in range(10):
        j = (i + 1) % 10
        faces += [[20, i, j], [21, 10 + j, 10 + i], [i, 10 + i, 10 + j, j]]
    m.solid(WHITE, verts, faces)


def keystone_plinth(m):
    """Metres, the foot at the origin: the carved dais a keystone is set on, 2.2 m across and
    0.1 high, so the coloured rim laid on it shows above."""
    m.cone(SHADE, (0, 0.03, 0), 1.1, 1.05, 0.06, segments=8, rot=(0, 22.5, 0))
    m.cone(WHITE, (0, 0.08, 0), 0.97, 0.93, 0.04, segments=8, rot=(0, 22.5, 0))
    for i in range(4):
        a = math.radians(45 + 90 * i)
        m.box(WHITE, (0.98 * math.cos(a), 0.1, 0.98 * math.sin(a)), (0.16, 0.2, 0.16), rot=(0, -45 - 90 * i, 0))


def item_stand(m):
    """Metres, the foot at the origin: the low round stone a key item waits on, 1.2 m across and
    0.08 high, so the item lying on the ground beside its glow shows whole above it."""
    m.cone(SHADE, (0, 0.025, 0), 0.6, 0.57, 0.05, segments=10)
    m.cone(WHITE, (0, 0.065, 0), 0.5, 0.47, 0.03, segments=10)


# ---- The horn -----------------------------------------------------------------------------------

BRASS = "#F0C24E"
BRASS_DARK = "#B8862A"
BELL_INSIDE = "#FFE9A0"


def horn_tower(m):
    """The unit cylinder's frame (radius 0.5, height 2): a stone tower on a foot, with a band and
    a crown for the horn to sit on. Tinted by the scene."""
    m.cone(SHADE, (0, -0.95, 0), 0.5, 0.47, 0.1, segments=10)
    m.cone(WHITE, (0, -0.02, 0), 0.44, 0.4, 1.76, segments=10)
    m.cone(SHADE, (0, 0.3, 0), 0.44, 0.43, 0.05, segments=10)
    m.cone(SHADE, (0, 0.93, 0), 0.47, 0.5, 0.14, segments=10)


# The horn's tube bends from upright to this tilt (degrees about x; negative leans it toward -Z,
# where the player comes from), then flares into the bell.
HORN_BENDS = (0, -14, -28, -42, -56, -70)
HORN_SEGMENT = 0.5
HORN_BELL_LENGTH = 1.2


def horn_path():
    """Where each piece of the horn's tube lies: (centre, tilt) per segment, and the bell's
    (centre, tilt) and the centre of its mouth."""
    at = Vector((0, 0.3, 0))
    pieces = []
    for tilt in HORN_BENDS[:-1]:
        d = Vector((0, math.cos(math.radians(tilt)), math.sin(math.radians(tilt))))
        pieces.append((at + d * (HORN_SEGMENT / 2), tilt))
        at = at + d * (HORN_SEGMENT * 0.92)
    tilt = HORN_BENDS[-1]
    d = Vector((0, math.cos(math.radians(tilt)), math.sin(math.radians(tilt))))
    bell = (at + d * (HORN_BELL_LENGTH / 2), tilt)
    return pieces, bell, at + d * HORN_BELL_LENGTH


def horn_bell(m):
    """Metres, the origin at the middle of the tower's top: a brass horn that rises from its collar
    and bends over toward -Z, its bell wide open to the south."""
    m.cone(BRASS_DARK, (0, 0.15, 0), 0.9, 0.55, 0.3, segments=10)
    pieces, (bell_at, bell_tilt), mouth = horn_path()
    for i, (centre, tilt) in enumerate(pieces):
        r0 = 0.38 + 0.02 * i
        m.cone(BRASS, tuple(centre), r0, r0 + 0.02, HORN_SEGMENT, segments=8, rot=(tilt, 0, 0))
    m.cone(BRASS_DARK, tuple(pieces[2][0]), 0.45, 0.45, 0.1, segments=8, rot=(pieces[2][1], 0, 0))
    m.cone(BRASS, tuple(bell_at), 0.48, 1.2, HORN_BELL_LENGTH, segments=12, rot=(bell_tilt, 0, 0))
    d = Vector((0, math.cos(math.radians(bell_tilt)), math.sin(math.radians(bell_tilt))))
    m.cone(BRASS_DARK, tuple(mouth - d * 0.03), 1.28, 1.28, 0.1, segments=12, rot=(bell_tilt, 0, 0))
    m.cone(BELL_INSIDE, tuple(mouth - d * 0.35), 0.92, 0.92, 0.04, segments=12, rot=(bell_tilt, 0, 0))
    print(f"HornBell: mouth at {tuple(round(c, 3) for c in mouth)}, tilt {bell_tilt}")


# ---- The melody platforms -----------------------------------------------------------------------

def melody_pad(segments, radius, turn):
    """Metres, the foot at the origin, 0.12 high as the slab it replaces: a stone pad with a
    sunken groove around a raised face, all of one outline (round, diamond or square), tinted by
    the scene."""
    def build(m):
        m.cone(SHADE, (0, 0.045, 0), radius, radius * 0.97, 0.09, segments=segments, rot=(0, turn, 0))
        m.cone("#707070", (0, 0.095, 0), radius * 0.86, radius * 0.86, 0.01, segments=segments, rot=(0, turn, 0))
        m.cone(WHITE, (0, 0.105, 0), radius * 0.74, radius * 0.72, 0.03, segments=segments, rot=(0, turn, 0))
    return build


SIGN_WOOD = "#6B4A2E"
SIGN_FRAME = "#4A3322"


def note_board(m):
    """Metres, the foot at the origin: the post and frame behind a note's sign. The sign's picture
    (1.1 m square, 1.75 m up) lies in the origin's XY plane facing -Z; the frame rims it and the
    board behind it, so the picture stays in front of everything."""
    m.cone(SIGN_WOOD, (0, 0.62, 0.1), 0.06, 0.05, 1.24, segments=6)
    m.box(SIGN_WOOD, (0, 1.75, 0.04), (1.16, 1.16, 0.03))
    for y in (1.75 - 0.61, 1.75 + 0.61):
        m.box(SIGN_FRAME, (0, y, 0.025), (1.3, 0.08, 0.07))
    for x in (-0.61, 0.61):
        m.box(SIGN_FRAME, (x, 1.75, 0.025), (0.08, 1.14, 0.07))
    m.cone(SIGN_FRAME, (0, 2.45, 0.025), 0.1, 0.0, 0.1, segments=4, rot=(0, 45, 0))


# ---- Bridges ------------------------------------------------------------------------------------

TILE_FRAME = "#54463A"


def rainbow_tile_frame(m):
    """Metres, the foot on the deck at the origin: the dark frame around one coloured tile
    (2.66 by 1.3), its bars lapping the tile's edge so the colour sits in a clean window."""
    outer_x, outer_z, bar, height = 1.38, 0.71, 0.1, 0.07
    for z in (-outer_z + bar / 2, outer_z - bar / 2):
        m.box(TILE_FRAME, (0, height / 2, z), (2 * outer_x, height, bar))
    for x in (-outer_x + bar / 2, outer_x - bar / 2):
        m.box(TILE_FRAME, (x, height / 2, 0), (bar, height, 2 * outer_z - 2 * bar))
    for x in (-outer_x + 0.08, outer_x - 0.08):
        for z in (-outer_z + 0.08, outer_z - 0.08):
            m.box(TILE_FRAME, (x, height / 2 + 0.01, z), (0.16, height + 0.02, 0.16))


def step_stone(m):
    """The unit box's frame: a dressed block with chamfered edges, tinted by the scene."""
    def build(b):
        bmesh.ops.create_cube(b, size=1.0)
        bmesh.ops.bevel(b, geom=list(b.edges), offset=0.05, segments=1, affect="EDGES")
    m._add(WHITE, build, (0, 0, 0), (0, 0, 0), (1, 1, 1))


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
    "KeystoneCube": keystone_cube,
    "KeystoneMoon": keystone_moon,
    "KeystoneStar": keystone_star,
    "KeystonePlinth": keystone_plinth,
    "ItemStand": item_stand,
    "HornTower": horn_tower,
    "HornBell": horn_bell,
    "MelodyPadRound": melody_pad(16, 1.0, 0),
    "MelodyPadDiamond": melody_pad(4, 1.06, 0),
    "MelodyPadSquare": melody_pad(4, 1.27, 45),
    "NoteBoard": note_board,
    "RainbowTileFrame": rainbow_tile_frame,
    "StepStone": step_stone,
}


def main():
    wanted = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else list(MODELS)
    for name in wanted:
        model = Model(name)
        MODELS[name](model)
        model.write()


main()
