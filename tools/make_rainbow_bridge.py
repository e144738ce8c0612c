#!/usr/bin/env python3
"""Writes content/templates/RainbowBridgeArea.json: the rainbow bridge's whole area, its root at the
middle of the area's south edge (+Z north, 30 m wide, 40 m deep, ground top y = 0).

The bridge spans a chasm between two landings. It has two runs of seven rows, red to purple;
each row is three tiles side by side across the whole deck (so no row can be walked around), one
of them the next colour and two that are not. Between rows a strip of plain deck lets the player
stop and choose. A fall in the first run returns to StartPoint, in the second to MidPoint, where
the second run starts with red again. Every tile carries its colour's pip count (red 1 ...
purple 7, pictures from tools/make_rainbow_symbols.py), and so do the seven lamps on the arch at
the far end, which light up in order as the player crosses.

The tiles repeat too often to keep by hand: change this script and run it again,
    python3 tools/make_rainbow_bridge.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates",
                   "RainbowBridgeArea.json")

COLOURS = ["Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Purple"]
# Rainbow names, but picked to stay apart under colour-vision deficiencies and in brightness.
TILE_COLOUR = ["#D55E00", "#E69F00", "#F0E442", "#009E73", "#56B4E9", "#2B4FA8", "#CC79A7"]
TILE_GLOW = ["#5A2400", "#5C3F00", "#5E5A18", "#003F2E", "#22485D", "#101F44", "#523043"]

COLUMN_X = [-2.8, 0.0, 2.8]
TILE_WIDTH = 2.8   # trigger width: the three columns meet, so a row cannot be slipped through
TILE_DEPTH = 1.3   # trigger depth
ROW_PITCH = 2.3    # leaves 1 m of plain deck between rows, wider than the player
RUN_A_START = 2.6  # south landing z 0 .. 2.6
MID_START = RUN_A_START + 7 * ROW_PITCH       # 18.7
RUN_B_START = MID_START + 2.4                 # 21.1
END_START = RUN_B_START + 7 * ROW_PITCH       # 37.2
DECK_HALF = 4.5
TRIGGER_HEIGHT = 1.2

# Which column holds the right colour, row by row; the two others are traps.
RIGHT_COLUMN = {"A": [1, 0, 2, 1, 2, 0, 1], "B": [0, 2, 1, 0, 1, 2, 0]}


def r(v):
    return round(v, 3)


def box(name, centre, size, colour, tag=None, emissive=None, collider=True, layer=None, comment=None):
    o = {"name": name}
    if comment:
        o = {"comment": comment, **o}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    o["position"] = [r(c) for c in centre]
    o["scale"] = [r(s) for s in size]
    renderer = {"type": "MeshRenderer", "shape": "Box", "baseColour": colour}
    if emissive:
        renderer["emissiveColour"] = emissive
    o["components"] = ([{"type": "BoxCollider", "size": [1, 1, 1]}] if collider else []) + [renderer]
    return o


def span(name, x0, x1, z0, z1, y0, y1, colour, **kw):
    return box(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], [x1 - x0, y1 - y0, z1 - z0], colour, **kw)


def row_colours(colour):
    """The right colour in its column and two traps: neither this colour nor the one before it,
    both of which would be safe to stand on."""
    traps = [(colour + 1) % 7, (colour + 3) % 7]
    return traps


def tile(run, row, column, colour, z):
    return {
        "name": "%s%d_%s" % (run, row + 1, ["West", "Middle", "East"][column]),
        "layer": 2,
        "position": [r(COLUMN_X[column]), TRIGGER_HEIGHT / 2, r(z)],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [TILE_WIDTH, TRIGGER_HEIGHT, TILE_DEPTH]},
            {"type": "AudioSource", "clip": "RainbowFall", "playOnCreate": False, "volume": 0.8},
            {"type": "RainbowBridge", "startPosition": "StartPoint", "midPosition": "MidPoint",
             "isMid": run == "B", "cState": COLOURS[colour], "teleportEffectFac": "TeleportEffect"},
        ],
        "children": [
            {"name": "Slab", "position": [0, r(-TRIGGER_HEIGHT / 2 + 0.02), 0], "scale": [2.66, 0.04, TILE_DEPTH],
             "components": [{"type": "MeshRenderer", "shape": "Box", "baseColour": TILE_COLOUR[colour],
                             "emissiveColour": TILE_GLOW[colour]}]},
            {"name": "Symbol", "position": [0, r(-TRIGGER_HEIGHT / 2 + 0.045), 0], "rotation": [90, 0, 0],
             "components": [{"type": "SpriteRenderer", "picture": "RainbowPips%d" % (colour + 1),
                             "size": [1.05, 1.05], "faceCamera": False}]},
            {"name": "Frame", "position": [0, r(-TRIGGER_HEIGHT / 2), 0],
             "components": [{"type": "MeshRenderer", "model": "RainbowTileFrame", "castShadow": False}]},
        ],
    }


def run_rows(run, start):
    tiles = []
    for row in range(7):
        z = start + ROW_PITCH * row + ROW_PITCH / 2
        right = RIGHT_COLUMN[run][row]
        traps = iter(row_colours(row))
        for column in range(3):
            colour = row if column == right else next(traps)
            tiles.append(tile(run, row, column, colour, z))
    return tiles


def lamp(index):
    x = -4.5 + 1.5 * index
    return {
        "name": COLOURS[index],
        "position": [r(x), 2.1, 0],
        "components": [{"type": "Animator", "controller": "RainbowIndicator"}],
        "children": [
            {"name": "Base", "position": [0, 0, 0.05], "rotation": [90, 0, 0], "scale": [1.15, 0.08, 1.15],
             "components": [{"type": "MeshRenderer", "shape": "Cylinder", "baseColour": TILE_COLOUR[index]}]},
            {"name": "Glow", "scale": [0, 0, 0],
             "components": [{"type": "MeshRenderer", "shape": "Sphere", "baseColour": TILE_COLOUR[index],
                             "emissiveColour": TILE_COLOUR[index]}]},
            {"name": "Symbol", "position": [0, 0, -0.62],
             "components": [{"type": "SpriteRenderer", "picture": "RainbowPips%d" % (index + 1),
                             "size": [0.8, 0.8], "faceCamera": False}]},
        ],
    }


def lantern(name, x, z):
    return {"template": "GardenLantern", "name": name, "position": [r(x), 0, r(z)]}


def main():
    stone, deck, rail, rock, fence = "#B9AE9C", "#D8D0C2", "#7A5A3C", "#6F6A66", "#8A6A4A"
    children = [
        {"comment": "Where a fall in the first run puts the player back, facing the bridge.",
         "name": "StartPoint", "position": [0, 0.55, 1.3]},
        {"comment": "Where a fall in the second run puts the player back; the second run starts with red.",
         "name": "MidPoint", "position": [0, 0.55, r(MID_START + 1.2)]},
        {"comment": "The bridge's colour state and its seven lamps on the arch, red to purple.",
         "name": "Manager",
         "components": [{"type": "RBManager", "anim": ["Arch/Lamps/%s:Animator" % c for c in COLOURS]}]},

        span("SouthLanding", -15, 15, 0, RUN_A_START, -5, 0, stone, tag="Ground"),
        span("NorthLanding", -15, 15, END_START, 40, -5, 0, stone, tag="Ground"),
        span("Deck", -DECK_HALF, DECK_HALF, RUN_A_START, END_START, -0.5, 0, deck, tag="Ground",
             comment="The walkway under the tiles; its rails keep everyone on it."),
        span("MidPlatform", -DECK_HALF, DECK_HALF, MID_START, RUN_B_START, -0.5, 0.01, stone, collider=False),
        span("RailWest", -DECK_HALF, -DECK_HALF + 0.3, RUN_A_START, END_START, 0, 1.2, rail),
        span("RailEast", DECK_HALF - 0.3, DECK_HALF, RUN_A_START, END_START, 0, 1.2, rail),
        span("SouthFenceWest", -15, -DECK_HALF, RUN_A_START - 0.3, RUN_A_START, 0, 1.2, fence),
        span("SouthFenceEast", DECK_HALF, 15, RUN_A_START - 0.3, RUN_A_START, 0, 1.2, fence),
        span("NorthFenceWest", -15, -DECK_HALF, END_START, END_START + 0.3, 0, 1.2, fence),
        span("NorthFenceEast", DECK_HALF, 15, END_START, END_START + 0.3, 0, 1.2, fence),
        span("CliffWest", -16, -15, 0, 40, -5, 2.5, rock,
             comment="The valley's rock walls close the area's sides."),
        span("CliffEast", 15, 16, 0, 40, -5, 2.5, rock),
        span("ChasmWater", -15, 15, RUN_A_START, END_START, -4.6, -4.4, "#3F6E9A", collider=False,
             emissive="#0E2236"),
        {"comment": "Nobody should get over the rails, but whoever does falls into the water and starts again.",
         "name": "ChasmFall", "layer": 2, "position": [0, -3.5, r((RUN_A_START + END_START) / 2)],
         "components": [{"type": "BoxCollider", "isTrigger": True,
                         "size": [30, 2, r(END_START - RUN_A_START)]},
                        {"type": "WaterFall"}]},

        {"comment": "Reaching the far end with a colour stepped on rings the bridge's end bells.",
         "name": "BridgeEnd", "layer": 2, "position": [0, 1, r(END_START + 1.2)],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2 * DECK_HALF, 2, 1.4]},
                        {"type": "AudioSource", "clip": "RainbowBridgeEnd", "playOnCreate": False},
                        {"type": "UI_End"}]},

        {"comment": "The lamps hang in the arch over the far landing below the follow camera's height: in view all the way across, never behind the HUD at the top of the screen, and with gaps between them so the camera still sees the player walking through.",
         "name": "Arch", "position": [0, 0, 39.3], "children": [
            box("PostWest", [-5.6, 2.6, 0], [0.5, 5.2, 0.5], rail),
            box("PostEast", [5.6, 2.6, 0], [0.5, 5.2, 0.5], rail),
            box("Beam", [0, 5.0, 0], [11.7, 0.4, 0.5], rail, collider=False),
            box("LampRail", [0, 2.1, 0.12], [10.6, 0.12, 0.12], rail, collider=False),
            {"name": "Lamps", "children": [lamp(i) for i in range(7)]},
        ]},
    ]
    children += [{"name": "RunA", "children": run_rows("A", RUN_A_START)},
                 {"name": "RunB", "children": run_rows("B", RUN_B_START)}]
    lanterns = []
    for i, z in enumerate([RUN_A_START, MID_START, MID_START + 2.4, END_START]):
        lanterns.append(lantern("LanternWest%d" % i, -DECK_HALF + 0.15, z + (0.15 if i % 2 == 0 else -0.15)))
        lanterns.append(lantern("LanternEast%d" % i, DECK_HALF - 0.15, z + (0.15 if i % 2 == 0 else -0.15)))
    children.append({"comment": "Warm lanterns mark the bridge's ends and the rest in the middle.",
                     "name": "Lanterns", "children": lanterns})

    legend = [{"name": "Swatch%d" % i, "position": [r(-1.05 + 0.35 * i), 1.55, -0.06], "children": [
        {"name": "Colour", "scale": [0.3, 0.3, 0.02],
         "components": [{"type": "MeshRenderer", "shape": "Box", "baseColour": TILE_COLOUR[i],
                         "emissiveColour": TILE_GLOW[i]}]},
        {"name": "Symbol", "position": [0, 0, -0.02],
         "components": [{"type": "SpriteRenderer", "picture": "RainbowPips%d" % (i + 1), "size": [0.28, 0.28],
                         "faceCamera": False}]}]} for i in range(7)]
    children.append({
        "comment": "A sign by the bridge's foot: the seven colours with their pips in order, and a hint to talk to.",
        "name": "HintSign", "position": [-6.5, 0, 1.2], "rotation": [0, -20, 0],
        "children": [
            box("Post", [0, 0.7, 0.05], [0.14, 1.4, 0.14], rail),
            box("Board", [0, 1.55, 0], [2.6, 0.6, 0.08], "#E9DFC8"),
            *legend,
            {"name": "TalkZone", "layer": 2, "position": [0, 0.8, 0],
             "components": [
                 {"type": "SphereCollider", "isTrigger": True, "radius": 1.8},
                 {"type": "DialogueTrigger", "dialogue": {
                     "UID": ["SIGN_RAINBOW_1", "SIGN_RAINBOW_2", "SIGN_RAINBOW_3"],
                     "sentences": [
                         "The rainbow bridge. Step on the colours in rainbow order: red, orange, yellow, green, blue, indigo, purple.",
                         "Each tile also shows dots: one for red up to seven for purple. Count up by one with every row.",
                         "A wrong tile sends you back. The lamps on the far arch show how far you have come."]}}]},
        ]})

    area = {
        "comment": "Generated by tools/make_rainbow_bridge.py; edit the script, not this file. " + __doc__.split("\n\n")[0].replace("\n", " "),
        "name": "RainbowBridgeArea",
        "children": children,
    }
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(area, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
