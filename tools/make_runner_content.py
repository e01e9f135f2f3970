#!/usr/bin/env python3
"""Writes the runner's content: levels, road pieces, backgrounds, the hippo, money, gates, the end
area, effects and their materials, as JSON object trees under content/.

| resource                              | what it is                                                      |
|---------------------------------------|-----------------------------------------------------------------|
| Scenes/Level_1..3.prefab              | the fixed levels, each with its own background, road, gates,   |
|                                       | hand-placed pickups, end line and end area                      |
| Scenes/Level_R.prefab                 | the level that assembles itself from the pieces below           |
| Prefab/Road/Slot{0..3}_{A,B}.prefab   | road pieces, 50 units long, two gates each, pickups scattered  |
| Prefab/Background1..3.prefab          | meadow, savanna, lagoon: ground, scenery, sun, fog and sky     |
| Prefab/Player.prefab                  | the hippo with its money, label, paper tails and effects       |
| Prefab/MoneyModel.prefab              | coin piles Money1..4 and paper stacks Money5..8                |
| Prefab/Money.prefab                   | a pickup                                                        |
| Prefab/Number/Money1..4.prefab        | coins dropped on the score track                                |
| Prefab/Wall.prefab                    | a gate of two halves; levels add the sign and digit glyphs     |
| Prefab/Endline.prefab, Prefab/End.prefab | the finish line, and the score track with its 60 markers    |
| Effect/*.prefab                       | particle effects                                                |
| Materials/**.material                 | every material the above use                                    |

Geometry: x across the road (the road is 13 wide, the hippo stays within 5.93 of the middle), y up,
z along the road. Road pieces and the end line are laid down turned -90 degrees about x by the code
that places them, so inside them the object's z is up and -y runs along the road; upright() turns a
child back. The end area is turned half round about y: its markers run along its -z.

The runner's own components (Game, Player, Money, Wall, Road, ...) are written only with --runner;
without it the trees hold the engine's components alone, so the pieces can be looked at before the
game code is there. Pictures come from make_runner_art.py.

Run from the repository root: python3 tools/make_runner_content.py [--runner] [--out DIR] [--prune]
"""
import argparse
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = False
OUT = os.path.join(HERE, "..", "content")

# ---------------------------------------------------------------------------------------------------
# Writing

MATERIALS = {}


def material(path, color, texture=None, scale=None, offset=None, transparent=False, sort=0):
    body = {"color": [round(v, 4) for v in color]}
    if texture:
        body["mainTexture"] = texture
    if scale:
        body["mainTextureScale"] = scale
    if offset:
        body["mainTextureOffset"] = offset
    if transparent:
        body["transparent"] = True
    if sort:
        body["sortOrder"] = sort
    MATERIALS[path] = body
    return path


def dump(value, indent=0):
    """JSON with objects broken over lines and short arrays of numbers kept on one."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [pad + "  " + json.dumps(k) + ": " + dump(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(isinstance(v, (int, float, str)) for v in value) and len(json.dumps(value)) < 80:
            return json.dumps(value)
        items = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    if isinstance(value, float):
        text = ("%.4f" % value).rstrip("0").rstrip(".")
        return text if text not in ("-0", "") else "0"
    return json.dumps(value, ensure_ascii=False)


WRITTEN = set()


def write(path, tree):
    WRITTEN.add(path)
    full = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dump(tree) + "\n")


def r4(v):
    return [round(float(x), 4) for x in v]


def node(name, position=None, rotation=None, scale=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    t = {}
    if position is not None and any(abs(v) > 1e-9 for v in position):
        t["position"] = r4(position)
    if rotation is not None and any(abs(v) > 1e-9 for v in rotation):
        t["rotation"] = r4(rotation)
    if scale is not None:
        t["scale"] = r4(scale)
    if t:
        n["transform"] = t
    comps = [c for c in (components or []) if c]
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def instance(prefab, name=None, position=None, rotation=None, active=None, set_=None, components=None,
             children=None):
    n = {"prefab": prefab}
    if name:
        n["name"] = name
    if active is not None:
        n["active"] = active
    t = {}
    if position is not None:
        t["position"] = r4(position)
    if rotation is not None:
        t["rotation"] = r4(rotation)
    if t:
        n["transform"] = t
    if set_:
        n["set"] = set_
    comps = [c for c in (components or []) if c]
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def mesh(kind, mat, size=None, center=None):
    c = {"type": "MeshRenderer", "mesh": kind, "material": mat}
    if center is not None and any(abs(v) > 1e-9 for v in center):
        c["center"] = r4(center)
    if size is not None:
        c["size"] = r4(size)
    return c


def shape(name, kind, mat, position, size, rotation=None, active=True, extra=None, children=None):
    """An object drawing one mesh of `size` at `position`."""
    return node(name, position, rotation, components=[mesh(kind, mat, size)] + (extra or []), children=children,
                active=active)


def collider(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "center": r4(center), "size": r4(size), "isTrigger": True}


RUNNER_ENTRIES = []


def runner(type_name, **fields):
    """A component of the runner's code; left out until the code is there (see --runner)."""
    entry = {"type": type_name}
    entry.update(fields)
    RUNNER_ENTRIES.append(entry)
    return entry if RUNNER else None


def upright(child):
    """A child of a piece laid down by -90 degrees about x, given in the level's axes: its place
    (x, y, z) becomes (x, -z, y) and it is turned back up."""
    t = child.setdefault("transform", {})
    x, y, z = t.get("position", [0, 0, 0])
    t["position"] = r4([x, -z, y])
    rx, ry, rz = t.get("rotation", [0, 0, 0])
    t["rotation"] = r4([rx + 90, ry, rz])
    return child


# ---------------------------------------------------------------------------------------------------
# Palette and shared materials

LILAC = (0.7, 0.58, 0.9)
LILAC_DARK = (0.56, 0.45, 0.78)
LILAC_LIGHT = (0.86, 0.76, 0.96)
PINK = (0.96, 0.66, 0.8)
GOLD = (1.0, 0.78, 0.2)
GOLD_LIGHT = (1.0, 0.88, 0.42)
GREEN = (0.3, 0.86, 0.36)
RED = (0.98, 0.3, 0.32)

M = {}


def shared_materials():
    M["coin"] = material("Materials/Money/Coin", GOLD)
    M["coinLight"] = material("Materials/Money/CoinLight", GOLD_LIGHT)
    for i in range(1, 5):
        # A bundle is 0.24 x 0.05 x 0.46 units: the picture runs along its length.
        M["bundle%d" % i] = material("Materials/Money/Bundle%d" % i, (1, 1, 1), "Textures/Bundle%d" % i)
        M["tail%d" % i] = material("Materials/Money/Tail%d" % i, (1, 1, 1), "Textures/Bill%d" % i, scale=[4, 1])
    M["shadow"] = material("Materials/Shadow", (0.1, 0.08, 0.2, 0.28), transparent=True, sort=-1)
    M["white"] = material("Materials/White", (0.98, 0.98, 1.0))
    M["dark"] = material("Materials/Dark", (0.12, 0.1, 0.16))
    for k, ch in enumerate(GLYPH_NAMES):
        col, row = k % 4, k // 4
        M["glyph" + ch] = material("Materials/Glyph/" + GLYPH_FILES[ch], (1, 1, 1), "Textures/GateGlyphs",
                                   scale=[0.25, 0.25], offset=[col * 0.25, 0.75 - row * 0.25], transparent=True,
                                   sort=1)
    for i, colour in enumerate(((0.76, 0.82, 0.92), (0.97, 0.8, 0.6), (0.62, 0.86, 0.92)), 1):
        M["road%d" % i] = material("Materials/Road%d" % i, colour)
    M["start"] = material("Materials/StartPad", (0.84, 0.8, 0.96))
    # One stripe pair every 50 / 32 units, so pieces join without a jump.
    M["curb"] = material("Materials/Road/Curb", (1, 1, 1), "Textures/Curb", scale=[1, 32])
    M["line"] = material("Materials/Road/Line", (1, 1, 1))
    M["dash"] = material("Materials/Road/Dash", (1, 0.95, 0.62))
    M["checker"] = material("Materials/Checker", (1, 1, 1), "Textures/Checker", scale=[11, 1])
    M["banner"] = material("Materials/Banner", (1, 1, 1), "Textures/Checker", scale=[8, 1])
    M["scoreReach"] = material("Materials/ScoreReach", (1, 1, 1), "Textures/ScoreReach")
    # Effects
    M["fxSpark"] = material("Materials/Fx/Spark", (1.0, 0.95, 0.6, 1.0), transparent=True, sort=3)
    M["fxGreen"] = material("Materials/Fx/GreenPuff", (0.55, 1.0, 0.55, 1.0), transparent=True, sort=3)
    M["fxConfetti"] = material("Materials/Fx/Confetti", (1, 1, 1, 1))


GLYPH_NAMES = "0123456789+-x/"
GLYPH_FILES = {str(d): str(d) for d in range(10)}
GLYPH_FILES.update({"+": "Plus", "-": "Minus", "x": "Multiply", "/": "Divide"})


# ---------------------------------------------------------------------------------------------------
# Money model: coin piles and paper stacks inside a unit box centred on the model's origin (the
# code lifts the model by half its size and scales the piles by it, so the box bottom meets the
# ground).

COIN = (0.5, 0.09, 0.5)


def coin_stack(name, x, z, n, rnd, base=-0.5):
    coins = []
    for i in range(n):
        jx, jz = rnd.uniform(-0.015, 0.015), rnd.uniform(-0.015, 0.015)
        coins.append(shape("%s_%d" % (name, i), "LowCylinder", M["coin"] if i % 2 == 0 else M["coinLight"],
                           (x + jx, base + COIN[1] * (i + 0.5), z + jz), COIN))
    return coins


def coin_pile(index):
    rnd = random.Random(index)
    stacks = {1: [(0.0, 0.0, 3)],
              2: [(-0.16, 0.0, 5), (0.26, 0.1, 3)],
              3: [(-0.24, -0.08, 6), (0.24, -0.1, 4), (0.02, 0.3, 3)],
              4: [(0.0, 0.0, 7), (-0.4, -0.16, 5), (0.4, -0.14, 5), (-0.22, 0.38, 4), (0.26, 0.4, 3)]}[index]
    children = []
    for k, (x, z, n) in enumerate(stacks):
        children += coin_stack("c%d" % k, x, z, n, rnd)
    if index == 1:
        # One coin leaning on the stack.
        children.append(shape("lean", "LowCylinder", M["coinLight"], (0.36, -0.36, 0.06), COIN, rotation=(0, 0, 60)))
    return node("Money%d" % index, active=index == 1, children=children)


BUNDLE = (0.24, 0.05, 0.46)


def paper_stack(index):
    """A neat pile of bundles lying across the back, one more for each larger stack. The code scales
    a stack up to 5 times: flat and shallow in its unit box, the largest still leaves the hippo's head
    in view from the camera behind it."""
    count = {5: 2, 6: 3, 7: 4, 8: 5}[index]
    rnd = random.Random(10 + index)
    mat = M["bundle%d" % (index - 4)]
    children = []
    for k in range(count):
        pos = (rnd.uniform(-0.015, 0.015), -0.5 + BUNDLE[1] * (k + 0.5), rnd.uniform(-0.015, 0.015))
        children.append(shape("b%d" % k, "Box", mat, pos, BUNDLE, rotation=(0, 90 + rnd.uniform(-6, 6), 0)))
    return node("Money%d" % index, active=False, children=children)


def money_model():
    # Placed as the code places it at the smallest size.
    root = node("MoneyModel", (0, 0.5, 0), components=[
        {"type": "Animator", "triggers": [{"name": "scale", "duration": 0.25, "peakScale": 1.22}]}],
        children=[node("Coin", children=[coin_pile(i) for i in range(1, 5)]),
                  node("Paper", active=False, children=[paper_stack(i) for i in range(5, 9)])])
    write("Prefab/MoneyModel.prefab", root)


def label(text, size=0.55, y=1.75, font_size=48):
    # The outline is measured in the label's font pixels: a sixteenth of the font size, whatever that is.
    return node("Text", (0, y, 0), components=[
        {"type": "TextMesh3D", "text": text, "fontSize": font_size, "characterSize": size,
         "color": [1, 0.97, 0.78, 1], "anchor": "LowerCenter", "fontStyle": "Bold",
         "outlineColor": [0.24, 0.14, 0.36, 1], "outlineWidth": round(font_size / 16, 2)}])


def money_pickup():
    hit = node("Hit", components=[collider((1.3, 1.3, 1.3))])
    spin = {"type": "Spinner", "degreesPerSecond": 70}
    # The shadow goes with the model when the pickup is taken. The model stands half its size up: at
    # the size of every pickup but the very largest, 0.5.
    shadow = shape("Shadow", "LowCylinder", M["shadow"], (0, -0.47, 0), (1.0, 0.02, 1.0))
    model = instance("Prefab/MoneyModel", set_={"Coin": {"components": [spin]}, "Paper": {"components": [spin]}},
                     children=[hit, shadow])
    # The pickup's code sets the font size from 5 (all but the largest money) to 30.
    root = node("Money", components=[runner("Money", price=10)],
                children=[model, label("$10", size=0.5, y=1.2, font_size=5)])
    write("Prefab/Money.prefab", root)


def dropped_coins():
    for index in range(1, 5):
        rnd = random.Random(40 + index)
        n = index + 1
        children = []
        for k in range(n):
            a = k * 2.4
            r = 0 if k == 0 else 0.22
            children.append(shape("c%d" % k, "LowCylinder", M["coin"] if k % 2 else M["coinLight"],
                                  (r * math.cos(a), 0.04 + 0.02 * k, r * math.sin(a)), (0.45, 0.07, 0.45),
                                  rotation=(rnd.uniform(-10, 10), 0, rnd.uniform(-10, 10))))
        write("Prefab/Number/Money%d.prefab" % index, node("Money%d" % index, children=children))


# ---------------------------------------------------------------------------------------------------
# The hippo

def hippo_model():
    body = material("Materials/Hippo/Body", LILAC)
    belly = material("Materials/Hippo/Belly", LILAC_LIGHT)
    snout = material("Materials/Hippo/Snout", (0.85, 0.68, 0.92))
    leg = material("Materials/Hippo/Leg", LILAC_DARK)
    inner = material("Materials/Hippo/Inner", PINK)
    blush = material("Materials/Hippo/Blush", (1.0, 0.62, 0.76))
    white = M["white"]
    dark = M["dark"]
    parts = [
        shape("Body", "Sphere", body, (0, 0.68, -0.05), (1.34, 0.98, 1.8)),
        shape("Belly", "LowSphere", belly, (0, 0.52, 0.1), (1.14, 0.74, 1.5)),
        shape("Head", "Sphere", body, (0, 1.1, 0.86), (1.12, 0.96, 1.02)),
        shape("Snout", "Sphere", snout, (0, 0.84, 1.3), (1.34, 0.76, 0.86)),
        shape("NostrilL", "LowSphere", dark, (-0.24, 1.15, 1.52), (0.14, 0.08, 0.11)),
        shape("NostrilR", "LowSphere", dark, (0.24, 1.15, 1.52), (0.14, 0.08, 0.11)),
        shape("ToothL", "Box", white, (-0.17, 0.6, 1.7), (0.12, 0.13, 0.06)),
        shape("ToothR", "Box", white, (0.17, 0.6, 1.7), (0.12, 0.13, 0.06)),
        shape("BlushL", "LowSphere", blush, (-0.52, 0.96, 1.18), (0.22, 0.15, 0.1), rotation=(0, -40, 0)),
        shape("BlushR", "LowSphere", blush, (0.52, 0.96, 1.18), (0.22, 0.15, 0.1), rotation=(0, 40, 0)),
        # Eyes on top of the head, as a hippo's are: they show from behind too.
        shape("LidL", "LowSphere", body, (-0.29, 1.5, 0.86), (0.4, 0.36, 0.38)),
        shape("LidR", "LowSphere", body, (0.29, 1.5, 0.86), (0.4, 0.36, 0.38)),
        shape("EyeL", "LowSphere", white, (-0.29, 1.53, 0.95), (0.32, 0.32, 0.28)),
        shape("EyeR", "LowSphere", white, (0.29, 1.53, 0.95), (0.32, 0.32, 0.28)),
        shape("PupilL", "LowSphere", dark, (-0.29, 1.56, 1.07), (0.16, 0.18, 0.08)),
        shape("PupilR", "LowSphere", dark, (0.29, 1.56, 1.07), (0.16, 0.18, 0.08)),
        shape("EarL", "LowSphere", body, (-0.46, 1.58, 0.6), (0.28, 0.34, 0.16), rotation=(0, 20, 24)),
        shape("EarR", "LowSphere", body, (0.46, 1.58, 0.6), (0.28, 0.34, 0.16), rotation=(0, -20, -24)),
        shape("EarInL", "LowSphere", inner, (-0.45, 1.57, 0.64), (0.16, 0.21, 0.06), rotation=(0, 20, 24)),
        shape("EarInR", "LowSphere", inner, (0.45, 1.57, 0.64), (0.16, 0.21, 0.06), rotation=(0, -20, -24)),
        shape("LittleTail", "LowCylinder", leg, (0, 0.84, -0.98), (0.1, 0.32, 0.1), rotation=(-40, 0, 0)),
        shape("TailTip", "LowSphere", leg, (0, 0.72, -1.1), (0.16, 0.16, 0.16)),
    ]
    # Legs swing about the hip: the mesh hangs below the leg object.
    for name, x, z, phase in (("LegFL", -0.4, 0.5, 0.0), ("LegFR", 0.4, 0.5, 0.5), ("LegBL", -0.4, -0.5, 0.5),
                              ("LegBR", 0.4, -0.5, 0.0)):
        parts.append(node(name, (x, 0.48, z), components=[
            mesh("LowCylinder", leg, (0.38, 0.48, 0.38), (0, -0.24, 0)),
            {"type": "Oscillator", "rotationAmplitude": [28, 0, 0], "frequency": 2.6, "phase": phase}]))
    return node("Hippo", components=[{"type": "Oscillator", "positionAmplitude": [0, 0.05, 0], "frequency": 5.2,
                                      "phase": 0.25}], children=parts)


def tails():
    # The tails lie behind the hippo, their picture running backwards along them; the code scrolls
    # the picture along u. The Tail object takes the paper stack's scale.
    strips = []
    for i in range(4):
        strips.append(node("Tail%d" % i, (0, 0, -3.4), (0, -90, 0), active=False,
                           components=[mesh("Box", M["tail%d" % (i + 1)], (6, 0.03, 0.46))]))
    return node("Tail", (0, 0.03, -0.4), children=strips)


def player():
    fx = [instance("Effect/fx_CloudGreen", "fx_CloudGreen", active=False),
          instance("Effect/fx_gold", "fx_gold", active=False, set_={"Burst": {"transform": {"rotation": [0, 0, 0]}}}),
          instance("Effect/fx_money", "fx_money", active=False,
                   set_={"Burst": {"transform": {"rotation": [0, 0, 0]}}}),
          instance("Effect/EndEffect", "EndEffect", position=(0, 1, 0), active=False)]
    # Coins on the middle of the back; paper, which grows to five times its size, towards the rump,
    # so the camera behind still sees the head over the largest stack.
    model = instance("Prefab/MoneyModel", set_={"Coin": {"transform": {"position": [0, 1.0, -0.3]}},
                                                "Paper": {"transform": {"position": [0, 0.95, -0.55]}}})
    shadow = shape("Shadow", "LowCylinder", M["shadow"], (0, 0.03, 0.1), (1.7, 0.02, 2.4))
    root = node("Player", (0, 0, -24), components=[
        runner("Player", speed=5, winSpeed=10, cameraMinPos=CAMERA_MIN, cameraMaxPos=CAMERA_MAX,
               cameraMinRotate=CAMERA_MIN_PITCH, cameraMaxRotate=CAMERA_MAX_PITCH, edge=5.93),
        {"type": "Rigidbody"}, collider((1.1, 1.8, 1.4), (0, 0.9, 0.2))],
        children=[hippo_model(), model, label("$1"), tails(), shadow] + fx)
    write("Prefab/Player.prefab", root)


CAMERA_MIN = [0, 6.4, -9]
CAMERA_MAX = [0, 17, -12.5]
CAMERA_MIN_PITCH = 30
CAMERA_MAX_PITCH = 48


# ---------------------------------------------------------------------------------------------------
# Effects

def burst(**fields):
    entry = {"type": "ParticleBurst"}
    entry.update(fields)
    return entry


def sparkles(count=12, speed=(1.5, 3.5), seed=2, color=(1, 1, 0.8, 1), end=(1, 0.8, 0.2, 0)):
    return node("Sparkle", components=[burst(mesh="Box", material=M["fxSpark"], count=count, lifetime=[0.4, 0.75],
                                             speed=list(speed), spread=180, gravity=[0, 0, 0], drag=2.5,
                                             startSize=[0.08, 0.16], endSize=0, spin=[90, 360],
                                             startColor=list(color), endColor=list(end), seed=seed)])


def effects():
    # Pickup effects are turned -90 about x by the pickup, so their burst is turned back up.
    coins = burst(mesh="LowCylinder", material=M["coin"], count=10, lifetime=[0.7, 0.95], speed=[3, 5.5], spread=35,
                  gravity=[0, -14, 0], startSize=[0.36, 0.46], shape=[1, 0.16, 1], endSize=0.5, spin=[180, 720],
                  seed=11)
    write("Effect/fx_gold.prefab", node("fx_gold", children=[
        node("Burst", rotation=(90, 0, 0), components=[coins], children=[sparkles(seed=12)])]))
    bills = burst(mesh="Box", material=material("Materials/Money/Bill1", (1, 1, 1), "Textures/Bill1"), count=10, lifetime=[0.8, 1.0], speed=[3, 5], spread=50,
                  gravity=[0, -5, 0], drag=1.5, startSize=[0.5, 0.7], shape=[1, 0.03, 0.5], endSize=0.5,
                  spin=[90, 400], seed=21)
    write("Effect/fx_money.prefab", node("fx_money", children=[
        node("Burst", rotation=(90, 0, 0), components=[bills], children=[sparkles(16, (2, 4.5), 22)])]))
    puffs = burst(mesh="LowSphere", material=M["fxGreen"], count=14, lifetime=[0.55, 0.85], speed=[3, 4.5],
                  spread=88, radius=0.3, gravity=[0, 0.8, 0], drag=3.5, startSize=[0.35, 0.55], endSize=2.6,
                  spin=[0, 0], startColor=[1, 1, 1, 0.6], endColor=[1, 1, 1, 0], seed=31)
    write("Effect/fx_CloudGreen.prefab", node("fx_CloudGreen", (0, 0.6, 0), components=[puffs], children=[
        sparkles(14, (2, 4), 32, (0.85, 1, 0.6, 1), (0.4, 1, 0.3, 0))]))
    confetti = []
    for k, colour in enumerate(((1, 0.42, 0.62, 1), (1, 0.85, 0.25, 1), (0.35, 0.8, 1, 1), (0.5, 0.95, 0.45, 1))):
        confetti.append(node("Confetti%d" % k, components=[burst(
            # Seen from the end camera 25 units up: large pieces, thrown wide.
            mesh="Box", material=M["fxConfetti"], count=22, lifetime=[0.9, 1.0], speed=[8, 13], spread=60,
            radius=0.4, gravity=[0, -9, 0], drag=1.2, startSize=[0.42, 0.62], shape=[1, 0.08, 0.6], endSize=0.8,
            spin=[240, 720], startColor=list(colour), endColor=list(colour), seed=41 + k)]))
    write("Effect/EndEffect.prefab", node("EndEffect", children=confetti + [sparkles(20, (3, 6), 49)]))


def gate_effect(name, mat, colour):
    """A gate half breaking: its glass flashes and flies apart. Shown at the left half's place; the
    code moves it 6.4 to the right for the right half."""
    flash = burst(mesh="Box", material=mat, count=1, lifetime=[0.35, 0.35], speed=[0, 0], gravity=[0, 0, 0],
                  startSize=[1, 1], shape=[6.2, 2.7, 0.12], endSize=1.25, spin=[0, 0],
                  startColor=[1, 1, 1, 0.7], endColor=[1, 1, 1, 0], seed=51)
    shards = burst(mesh="Box", material=mat, count=22, lifetime=[0.6, 0.9], speed=[4, 8], direction=[0, 0.35, 1],
                   spread=70, radius=1.4, gravity=[0, -9, 0], startSize=[0.35, 0.6], shape=[1, 1, 0.15],
                   endSize=0.3, spin=[90, 420], startColor=list(colour), endColor=list(colour[:3]) + [0], seed=52)
    return node(name, active=False, children=[
        node("Flash", (-3.2, 1.55, 0), components=[flash]), node("Shards", (-3.2, 1.55, 0), components=[shards])])


# ---------------------------------------------------------------------------------------------------
# Gates

GATE_HALF = 3.2
GLASS = (6.2, 2.7, 0.12)
OPS = {"+": "Plus", "-": "Minus", "x": "Multiply", "/": "Divide"}


def wall_prefab():
    glass_green = material("Materials/Gate/GlassGreen", (0.3, 0.92, 0.42, 0.5), transparent=True)
    glass_red = material("Materials/Gate/GlassRed", (1.0, 0.3, 0.3, 0.5), transparent=True)
    bar_green = material("Materials/Gate/BarGreen", (0.22, 0.78, 0.32))
    bar_red = material("Materials/Gate/BarRed", (0.92, 0.24, 0.26))
    post = material("Materials/Gate/Post", (0.97, 0.97, 1.0))

    def panel(name, x, glass, bar, active):
        return node(name, (x, 0, 0), active=active, components=[mesh("Box", glass, GLASS, (0, 1.55, 0))], children=[
            shape("Top", "Box", bar, (0, 3.0, 0), (6.3, 0.24, 0.26)),
            shape("Bottom", "Box", bar, (0, 0.1, 0), (6.3, 0.2, 0.26))])

    posts = [shape("Post%d" % k, "LowCylinder", post, (x, 1.6, 0), (0.3, 3.3, 0.3)) for k, x in
             enumerate((-6.45, 0, 6.45))]
    posts += [shape("Cap%d" % k, "LowSphere", post, (x, 3.3, 0), (0.44, 0.44, 0.44)) for k, x in
              enumerate((-6.45, 0, 6.45))]
    red_fx = material("Materials/Fx/GateRed", (1.0, 0.35, 0.35, 1.0), transparent=True, sort=3)
    green_fx = material("Materials/Fx/GateGreen", (0.4, 1.0, 0.45, 1.0), transparent=True, sort=3)
    root = node("Wall", components=[
        runner("Wall", leftRed="leftRed", leftBlue="leftBlue", rightRed="rightRed", rightBlue="rightBlue",
               leftOpt="Plus", rightOpt="Plus", leftValue=1, rightValue=1),
        collider((12.8, 3.2, 0.6), (0, 1.6, 0))],
        children=[node("Posts", children=posts),
                  panel("leftRed", -GATE_HALF, glass_red, bar_red, False),
                  panel("leftBlue", -GATE_HALF, glass_green, bar_green, True),
                  panel("rightRed", GATE_HALF, glass_red, bar_red, False),
                  panel("rightBlue", GATE_HALF, glass_green, bar_green, True),
                  node("Root"),
                  # Named as the code names them: fx_menlv shows for Minus and Divide, fx_menhong for
                  # Plus and Multiply.
                  gate_effect("fx_menlv", red_fx, (1, 0.36, 0.36, 1)),
                  gate_effect("fx_menhong", green_fx, (0.4, 1, 0.45, 1))])
    write("Prefab/Wall.prefab", root)


def glyph_row(text, cx, y, z, size, spacing, mirror=False, rotation=None):
    """One glyph object per character, centred on cx, left to right as seen from behind the road."""
    out = []
    n = len(text)
    for i, ch in enumerate(text):
        dx = (i - (n - 1) / 2) * spacing
        x = cx - dx if mirror else cx + dx
        out.append(node("g%d" % i, (x, y, z), rotation,
                        components=[mesh("Quad", M["glyph" + ch], (size, size, 1))]))
    return out


def gate(left, right, position, name="Wall"):
    """A gate instance; left and right are (op, value) with op one of + - x /."""
    glyphs = []
    toggles = {}
    for (op, value), side, x in ((left, "left", -GATE_HALF), (right, "right", GATE_HALF)):
        text = op + str(value)
        glyphs += glyph_row(text, x, 1.6, -0.1, 1.45, 1.02)
        good = op in "+x"
        toggles[side + "Red"] = {"active": not good}
        toggles[side + "Blue"] = {"active": good}
    for k, g in enumerate(glyphs):
        g["name"] = "g%d" % k
    set_ = dict(toggles)
    set_["Root"] = {"children": glyphs}
    if RUNNER:
        set_[""] = {"Wall": {"leftOpt": OPS[left[0]], "rightOpt": OPS[right[0]], "leftValue": left[1],
                             "rightValue": right[1]}}
    return instance("Prefab/Wall", name, position=position, set_=set_)


def apply(op, value, money):
    if op == "+":
        return money + value
    if op == "-":
        return money - value
    if op == "x":
        return money * value
    return math.ceil(money / value)


# ---------------------------------------------------------------------------------------------------
# End line and score track

def endline():
    post = material("Materials/Finish/Post", (0.97, 0.97, 1.0))
    children = [upright(shape("Strip", "Box", M["checker"], (0, 0.02, 0), (13, 0.04, 1.2))),
                upright(shape("PostL", "LowCylinder", post, (-6.8, 2.6, 0), (0.36, 5.2, 0.36))),
                upright(shape("PostR", "LowCylinder", post, (6.8, 2.6, 0), (0.36, 5.2, 0.36))),
                upright(shape("Banner", "Box", M["banner"], (0, 5.0, 0), (13.6, 0.9, 0.2)))]
    # The collider is the piece's own, in its laid-down axes: 4 units up (its z), 1 deep.
    root = node("Endline", rotation=(-90, 0, 0), components=[
        runner("End"), collider((13, 1, 4), (0, 0, 2))], children=children)
    write("Prefab/Endline.prefab", root)


MARKERS = 60
MARKER_SPACING = 2.5
MARKER_FIRST = 1.0
TIERS = [(0.55, 0.8, 1.0), (0.45, 0.9, 0.85), (0.62, 0.92, 0.45), (1.0, 0.9, 0.4), (1.0, 0.66, 0.42),
         (1.0, 0.55, 0.7)]


def end_area():
    tier_mats = []
    for k, c in enumerate(TIERS):
        tier_mats.append((material("Materials/Track/Tier%d" % k, c),
                          material("Materials/Track/Tier%dLight" % k, tuple(v + (1 - v) * 0.35 for v in c))))
    base_mat = material("Materials/Track/Base", (0.95, 0.95, 1.0))
    rail_mat = material("Materials/Track/Rail", (0.7, 0.58, 0.9))
    length = MARKER_FIRST + MARKER_SPACING * MARKERS + 2
    # The tiles are the floor; the rails and a strip before the first tile close it.
    children = [shape("Apron", "Box", base_mat, (0, -0.3, 0.4), (13, 0.56, 1.2))]
    children += along("RailL", "Box", rail_mat, -6.75, 0.2, (0.5, 0.6), 1 - length, 1)
    children += along("RailR", "Box", rail_mat, 6.75, 0.2, (0.5, 0.6), 1 - length, 1)
    for k in range(1, MARKERS + 1):
        z = -(MARKER_FIRST + (k - 1) * MARKER_SPACING)
        tier = min((k - 1) // 10, len(TIERS) - 1)
        mat = tier_mats[tier][k % 2]
        # Digits painted flat on the tile, read from above looking along the road: turned half round
        # with the area, so they run towards its -x.
        digits = glyph_row(str(5 * k), 0, 0.035, 0, 1.5, 1.0, mirror=True, rotation=(90, 180, 0))
        children.append(node(str(5 * k), (0, 0, z), components=[
            mesh("Box", mat, (13, 0.6, MARKER_SPACING), (0, -0.28, 0)),
            collider((12, 1.0, MARKER_SPACING - 0.2), (0, 0.5, 0))], children=digits))
    # A trophy past the last marker.
    cup = material("Materials/Track/Cup", (1.0, 0.82, 0.24))
    zt = -(length + 2.5)
    children.append(node("Trophy", (0, 0, zt), children=[
        shape("Plinth", "Box", rail_mat, (0, 0.6, 0), (5, 1.2, 3)),
        shape("Stem", "Cylinder", cup, (0, 2.0, 0), (0.7, 1.6, 0.7)),
        shape("Cup", "Sphere", cup, (0, 3.6, 0), (3.0, 2.6, 3.0)),
        shape("Rim", "Cylinder", cup, (0, 4.6, 0), (3.2, 0.3, 3.2)),
        shape("HandleL", "Sphere", cup, (-1.7, 3.8, 0), (0.9, 1.4, 0.4)),
        shape("HandleR", "Sphere", cup, (1.7, 3.8, 0), (0.9, 1.4, 0.4))]))
    write("Prefab/End.prefab", node("End", children=children))


def marker_for(money, max_score_money=30000):
    b = math.floor(min(money, max_score_money) / (max_score_money / 60))
    return 5 if b == 0 else b * 5


# ---------------------------------------------------------------------------------------------------
# Backgrounds

THEMES = {
    1: dict(name="Meadow", ground=(0.52, 0.8, 0.36), sky_top=(0.3, 0.58, 0.96), horizon=(0.8, 0.9, 1.0),
            fog=(0.8, 0.9, 1.0), fog_start=50, fog_end=180, ambient=(0.5, 0.52, 0.6), sun=(1, 0.96, 0.88),
            sun_intensity=0.75, sun_rotation=(50, -30, 0)),
    2: dict(name="Savanna", ground=(0.8, 0.78, 0.4), sky_top=(0.42, 0.62, 0.95), horizon=(1.0, 0.86, 0.68),
            fog=(1.0, 0.86, 0.68), fog_start=50, fog_end=180, ambient=(0.55, 0.5, 0.5), sun=(1, 0.9, 0.72),
            sun_intensity=0.8, sun_rotation=(40, 35, 0)),
    3: dict(name="Lagoon", ground=(0.3, 0.78, 0.86), sky_top=(0.55, 0.45, 0.9), horizon=(1.0, 0.78, 0.88),
            fog=(1.0, 0.8, 0.9), fog_start=50, fog_end=180, ambient=(0.55, 0.52, 0.62), sun=(1, 0.92, 0.9),
            sun_intensity=0.75, sun_rotation=(45, -20, 0)),
}

SCENERY_Z = (-70, 340)
# Fog is worked out at vertices: a surface longer than this would be fogged by its far corners.
TILE = 25.0


def along(name, kind, mat, x, y, size_xy, z0, z1, rotation=None):
    """A long strip along the road cut into tiles, so fog follows the distance."""
    out = []
    n = max(1, int(math.ceil((z1 - z0) / TILE - 1e-6)))
    length = (z1 - z0) / n
    for k in range(n):
        z = z0 + (k + 0.5) * length
        out.append(shape("%s%d" % (name, k), kind, mat, (x, y, z), (size_xy[0], size_xy[1], length), rotation))
    return out


def sides(rnd, step, jitter, near, far):
    """Places along both sides of the road."""
    z = SCENERY_Z[0]
    while z < SCENERY_Z[1]:
        for side in (-1, 1):
            yield side, side * rnd.uniform(near, far), z + rnd.uniform(-jitter, jitter)
        z += step


def tree_round(name, x, z, rnd, trunk, leaves, leaves_light):
    s = rnd.uniform(0.85, 1.25)
    return node(name, (x, -0.5, z), (0, rnd.uniform(0, 360), 0), children=[
        shape("Trunk", "LowCylinder", trunk, (0, 1.1 * s, 0), (0.5 * s, 2.2 * s, 0.5 * s)),
        shape("Crown", "LowSphere", leaves, (0, 2.9 * s, 0), (2.8 * s, 2.6 * s, 2.8 * s)),
        shape("Crown2", "LowSphere", leaves_light, (0.5 * s, 3.6 * s, -0.3 * s), (1.7 * s, 1.6 * s, 1.7 * s))])


def acacia(name, x, z, rnd, trunk, leaves, leaves_light):
    s = rnd.uniform(0.9, 1.3)
    lean = rnd.uniform(-12, 12)
    return node(name, (x, -0.5, z), (0, rnd.uniform(0, 360), 0), children=[
        shape("Trunk", "LowCylinder", trunk, (0, 1.6 * s, 0), (0.3 * s, 3.2 * s, 0.3 * s), rotation=(0, 0, lean)),
        shape("Crown", "LowSphere", leaves, (0, 3.3 * s, 0), (4.6 * s, 0.9 * s, 3.8 * s)),
        shape("Crown2", "LowSphere", leaves_light, (0.4 * s, 3.6 * s, 0.2 * s), (3.0 * s, 0.6 * s, 2.6 * s))])


def palm(name, x, z, rnd, trunk, leaves, leaves_light):
    s = rnd.uniform(0.9, 1.25)
    lean = rnd.choice((-1, 1)) * rnd.uniform(8, 16)
    parts = []
    px, py = 0.0, 0.0
    for k in range(2):
        seg = 2.1 * s
        angle = math.radians(lean * (k + 1) / 2)
        cx, cy = px + math.sin(angle) * seg / 2, py + math.cos(angle) * seg / 2
        parts.append(shape("Trunk%d" % k, "LowCylinder", trunk, (-cx, cy, 0), (0.34 * s, seg * 1.05, 0.34 * s),
                           rotation=(0, 0, lean * (k + 1) / 2)))
        px, py = px + math.sin(angle) * seg, py + math.cos(angle) * seg
    for k in range(3):
        a = k * 120 + 30 + rnd.uniform(-10, 10)
        ox, oz = math.cos(math.radians(a)) * 1.0 * s, math.sin(math.radians(a)) * 1.0 * s
        parts.append(shape("Leaf%d" % k, "LowSphere", leaves if k % 2 else leaves_light, (-px + ox, py + 0.1, oz),
                           (2.4 * s, 0.22 * s, 0.8 * s), rotation=(0, -a, -18)))
    return node(name, (x, -0.5, z), children=parts)


def background(index):
    th = THEMES[index]
    rnd = random.Random(100 + index)
    pre = "Materials/Scenery/%s/" % th["name"]
    sky = material("Materials/Sky%d" % index, th["sky_top"])
    ground = material(pre + "Ground", th["ground"])
    children = [node("Sun", rotation=th["sun_rotation"], components=[
        {"type": "Light", "color": list(th["sun"]) + [1], "intensity": th["sun_intensity"]}])]
    # Beside the road only (under it the ground would be drawn just to be hidden), in tiles.
    tiles = []
    for side in (-1, 1):
        for k, (x0, x1) in enumerate(((6.5, 30.0), (30.0, 80.0), (80.0, 216.0))):
            tiles += along("G%d_%d_" % (side + 1, k), "Plane", ground, side * (x0 + x1) / 2, -0.5, (x1 - x0, 1),
                           SCENERY_Z[0] - 110, SCENERY_Z[1] + 90)
    children.append(node("Ground", children=tiles))
    scenery = []
    if index == 1:
        trunk = material(pre + "Trunk", (0.62, 0.42, 0.3))
        leaves = material(pre + "Leaves", (0.3, 0.7, 0.3))
        leaves_light = material(pre + "LeavesLight", (0.45, 0.82, 0.36))
        bush = material(pre + "Bush", (0.36, 0.74, 0.34))
        pond = material(pre + "Pond", (0.45, 0.76, 0.98))
        hill = material(pre + "Hill", (0.44, 0.74, 0.38))
        flowers = [material(pre + "Flower%d" % k, c) for k, c in
                   enumerate(((1, 0.45, 0.6), (1, 0.9, 0.35), (0.98, 0.98, 1.0), (0.7, 0.55, 1.0)))]
        hedge = material(pre + "Hedge", (0.34, 0.68, 0.32))
        for side in (-1, 1):
            scenery += along("Hedge%d_" % (side + 1), "Box", hedge, side * 7.6, -0.1, (1.0, 0.9), *SCENERY_Z)
        for k, (side, x, z) in enumerate(sides(rnd, 20, 5, 10, 26)):
            scenery.append(tree_round("Tree%d" % k, x, z, rnd, trunk, leaves, leaves_light))
        for k, (side, x, z) in enumerate(sides(rnd, 40, 8, 9, 14)):
            scenery.append(shape("Bush%d" % k, "LowSphere", bush, (x, -0.3, z + 5), (2.2, 1.4, 2.0)))
        for k, (side, x, z) in enumerate(sides(rnd, 8, 3, 8.6, 13)):
            scenery.append(shape("Flower%d" % k, "Box", flowers[k % 4], (x, -0.3, z), (0.32, 0.32, 0.32),
                                 rotation=(45, 45, 0)))
        for k, (side, x, z) in enumerate(sides(rnd, 45, 10, 16, 30)):
            scenery.append(shape("Pond%d" % k, "LowCylinder", pond, (x, -0.48, z), (rnd.uniform(7, 11), 0.04,
                                                                                 rnd.uniform(5, 8))))
        for k, (side, x, z) in enumerate(sides(rnd, 90, 15, 55, 80)):
            s = rnd.uniform(35, 55)
            scenery.append(shape("Hill%d" % k, "LowSphere", hill, (x, -3, z), (s * 1.6, s * 0.45, s)))
    elif index == 2:
        trunk = material(pre + "Trunk", (0.5, 0.36, 0.26))
        leaves = material(pre + "Leaves", (0.46, 0.62, 0.26))
        leaves_light = material(pre + "LeavesLight", (0.6, 0.72, 0.3))
        rock = material(pre + "Rock", (0.78, 0.62, 0.5))
        rock_dark = material(pre + "RockDark", (0.66, 0.5, 0.42))
        grass = material(pre + "Grass", (0.96, 0.84, 0.5))
        mesa = material(pre + "Mesa", (0.9, 0.6, 0.42))
        for side in (-1, 1):
            scenery += along("Verge%d_" % (side + 1), "Box", grass, side * 7.4, -0.35, (1.6, 0.4), *SCENERY_Z)
        for k, (side, x, z) in enumerate(sides(rnd, 15, 4, 11, 30)):
            scenery.append(acacia("Acacia%d" % k, x, z, rnd, trunk, leaves, leaves_light))
        for k, (side, x, z) in enumerate(sides(rnd, 12, 4, 8.8, 16)):
            s = rnd.uniform(0.8, 1.8)
            scenery.append(shape("Rock%d" % k, "LowSphere", rock if k % 3 else rock_dark, (x, -0.4, z),
                                 (s * 1.4, s * 0.9, s), rotation=(0, rnd.uniform(0, 360), 0)))
        for k, (side, x, z) in enumerate(sides(rnd, 26, 6, 9, 18)):
            scenery.append(shape("Mound%d" % k, "LowSphere", rock_dark, (x, 0.4, z), (1.2, 3.2, 1.2)))
        for k, (side, x, z) in enumerate(sides(rnd, 70, 20, 60, 90)):
            w = rnd.uniform(20, 40)
            scenery.append(shape("Mesa%d" % k, "Box", mesa, (x, 4, z), (w, rnd.uniform(10, 18), w * 0.7),
                                 rotation=(0, rnd.uniform(-20, 20), 0)))
    else:
        trunk = material(pre + "Trunk", (0.7, 0.5, 0.34))
        leaves = material(pre + "Leaves", (0.24, 0.72, 0.42))
        leaves_light = material(pre + "LeavesLight", (0.38, 0.84, 0.46))
        sand = material(pre + "Sand", (1.0, 0.9, 0.66))
        lily = material(pre + "Lily", (0.36, 0.8, 0.42))
        bloom = material(pre + "Bloom", (1.0, 0.62, 0.82))
        isle = material(pre + "Island", (0.98, 0.86, 0.6))
        for side in (-1, 1):
            scenery += along("Beach%d_" % (side + 1), "Box", sand, side * 7.6, -0.4, (2.2, 0.3), *SCENERY_Z)
        for k, (side, x, z) in enumerate(sides(rnd, 22, 3, 7.8, 8.4)):
            scenery.append(palm("Palm%d" % k, x, z, rnd, trunk, leaves, leaves_light))
        for k, (side, x, z) in enumerate(sides(rnd, 50, 8, 20, 34)):
            s = rnd.uniform(6, 10)
            scenery.append(node("Isle%d" % k, (x, -0.5, z), children=[
                shape("Sand", "LowSphere", isle, (0, 0, 0), (s, 1.2, s * 0.8)),
                palm("Palm", 0, 0, rnd, trunk, leaves, leaves_light)]))
        for k, (side, x, z) in enumerate(sides(rnd, 10, 3, 11, 18)):
            scenery.append(shape("Lily%d" % k, "LowCylinder", lily, (x, -0.47, z), (1.4, 0.04, 1.4)))
            if k % 3 == 0:
                scenery.append(shape("Bloom%d" % k, "LowSphere", bloom, (x + 0.2, -0.35, z), (0.45, 0.3, 0.45)))
    children.append(node("Scenery", children=scenery))
    fog = list(th["fog"]) + [1]
    root = node("Background%d" % index, components=[
        {"type": "RenderSettings", "fog": True, "fogColor": fog, "fogStartDistance": th["fog_start"],
         "fogEndDistance": th["fog_end"], "ambientLight": list(th["ambient"]) + [1], "sun": "Sun",
         "skybox": sky, "skyHorizonColor": list(th["horizon"]) + [1]},
        runner("BackGround", SkyboxMaterial=sky, EnvironmentLight="Sun", FogColor=fog,
               FogStartDistance=th["fog_start"], FogEndDistance=th["fog_end"])],
        children=children)
    write("Prefab/Background%d.prefab" % index, root)


# ---------------------------------------------------------------------------------------------------
# Road pieces

PIECE_LENGTH = 50
ROAD = (13, 0.5, PIECE_LENGTH)

# Per slot: the money scattered over each piece and two pieces of two gates (world z from the
# piece's middle, left gate, right gate).
SLOTS = [
    dict(money=dict(totalMoney=600, moneyNumber=12, maxMoney=100, minMoney=10),
         pieces={"A": [(-6, ("+", 20), ("x", 2)), (14, ("-", 60), ("+", 60))],
                 "B": [(-4, ("x", 2), ("+", 15)), (16, ("+", 80), ("-", 80))]}),
    dict(money=dict(totalMoney=1000, moneyNumber=14, maxMoney=150, minMoney=20),
         pieces={"A": [(-10, ("-", 200), ("x", 2)), (12, ("+", 150), ("/", 2))],
                 "B": [(-8, ("x", 3), ("-", 250)), (14, ("/", 2), ("+", 200))]}),
    dict(money=dict(totalMoney=1600, moneyNumber=15, maxMoney=250, minMoney=20),
         pieces={"A": [(-12, ("-", 400), ("+", 250)), (10, ("x", 2), ("-", 400))],
                 "B": [(-10, ("+", 300), ("/", 3)), (12, ("-", 500), ("x", 3))]}),
    dict(money=dict(totalMoney=2400, moneyNumber=16, maxMoney=300, minMoney=50),
         pieces={"A": [(-10, ("x", 2), ("-", 1000)), (12, ("/", 2), ("+", 800))],
                 "B": [(-8, ("-", 1000), ("x", 3)), (14, ("+", 900), ("/", 4))]}),
]


def road_surface(mat):
    # Laid down: the piece's z is up, -y runs along the road; the top sits at the piece's origin.
    return mesh("Box", mat, (ROAD[0], ROAD[2], ROAD[1]), (0, 0, -ROAD[1] / 2))


def road_marks():
    """Curbs, edge lines and the dashed middle of a 50-unit piece, in the level's axes around its
    middle. Drawn as their own boxes: only the thin curbs carry a picture."""
    marks = []
    for side in (-1, 1):
        marks.append(shape("Curb%d" % (side + 1), "Box", M["curb"], (side * 6.25, 0.0, 0), (0.5, 0.3, PIECE_LENGTH)))
        marks.append(shape("Line%d" % (side + 1), "Box", M["line"], (side * 5.55, 0.006, 0), (0.16, 0.012,
                                                                                          PIECE_LENGTH)))
    for k in range(8):
        z = -PIECE_LENGTH / 2 + 3.125 + k * 6.25
        marks.append(shape("Dash%d" % k, "Box", M["dash"], (0, 0.006, z), (0.22, 0.012, 2.6)))
    return marks


def road_pieces():
    names = []
    for slot, spec in enumerate(SLOTS):
        row = []
        for letter, gates in spec["pieces"].items():
            name = "Slot%d_%s" % (slot, letter)
            walls = [upright(gate(left, right, (0, 0, z), "Wall%d" % k)) for k, (z, left, right) in enumerate(gates)]
            road = runner("Road", moneyPrefab="Prefab/Money", moneyPosXNum=10, moneyPosZNum=50, **spec["money"])
            marks = [upright(m) for m in road_marks()]
            write("Prefab/Road/%s.prefab" % name, node(name, rotation=(-90, 0, 0), components=[
                road_surface(M["road1"]), road], children=[node("Marks", children=marks)] + walls))
            row.append("Prefab/Road/" + name)
        names.append(row)
    return names


# ---------------------------------------------------------------------------------------------------
# Levels

def camera():
    start = [0, CAMERA_MIN[1], -24 + CAMERA_MIN[2]]
    return node("Main Camera", start, (CAMERA_MIN_PITCH, 0, 0), components=[
        {"type": "Camera", "isMain": True, "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 190,
         "clearFlags": "Skybox"}])


def start_pad(mat):
    return node("StartPad", (0, 0, -50), components=[mesh("Box", mat, (13, 0.5, 50), (0, -0.25, 0))])


def game(end_path=None):
    """The level controller with the default tuning; the random level sets its end area itself."""
    fields = dict(coinNumber=14, limit1=99, limit2=499, limit3=999, limit4=1999, limit5=4999, limit6=9999,
                  limit7=19999, maxScoreMoney=30000, modelMaxSize=5, modelMinSize=1)
    if end_path:
        fields["EndObject"] = end_path
    fields["ScoreReachMaterial"] = M["scoreReach"]
    return runner("Game", **fields)


def level_random(slots):
    root = node("Level_R", components=[
        game(),
        runner("RandomLevel", RoadPrefab=[{"PrefabArray": row} for row in slots],
               RoadMaterials=[M["road1"], M["road2"], M["road3"]])],
        children=[camera(), start_pad(M["start"])])
    write("Scenes/Level_R.prefab", root)


def pickup(x, z, value, name):
    set_ = {"Text": {"TextMesh3D": {"text": "$%d" % value}}}
    if RUNNER:
        set_[""] = {"Money": {"price": value}}
    return instance("Prefab/Money", name, position=(x, 0, z), set_=set_)


# A fixed level: its background and road, gates (z, left, right) and rows of pickups (z from, z to,
# x, count, value), the end line at z = 18 beyond the last road piece's start.
FIXED = {
    1: dict(background=1, road=1, pieces=3,
            gates=[(2, ("+", 10), ("x", 3)), (34, ("x", 2), ("-", 150)), (62, ("-", 200), ("+", 100)),
                   (94, ("x", 5), ("/", 2))],
            rows=[(-17, -8, 0, 4, 5), (10, 22, -3.5, 4, 25), (10, 22, 3.5, 4, 15), (42, 54, 0, 4, 50),
                  (70, 84, -3.5, 4, 40), (70, 84, 3.5, 3, 60), (102, 112, 0, 3, 100)],
            scatter=None),
    2: dict(background=2, road=2, pieces=3,
            gates=[(-4, ("x", 2), ("+", 30)), (24, ("-", 160), ("x", 3)), (48, ("/", 2), ("+", 200)),
                   (72, ("x", 2), ("-", 1500)), (98, ("-", 500), ("x", 4))],
            rows=[(-18, -9, 0, 4, 10), (5, 15, -3.5, 4, 30), (5, 15, 3.5, 4, 20), (30, 42, 0, 4, 60),
                  (54, 64, -3.5, 3, 120), (54, 64, 3.5, 3, 80), (80, 92, 0, 4, 150), (104, 112, -3.5, 3, 200)],
            scatter=(1, dict(totalMoney=600, moneyNumber=8, maxMoney=150, minMoney=20))),
    3: dict(background=3, road=3, pieces=4,
            gates=[(-6, ("+", 40), ("x", 2)), (16, ("x", 3), ("-", 200)), (38, ("-", 300), ("/", 2)),
                   (62, ("x", 2), ("+", 300)), (88, ("/", 3), ("x", 2)), (112, ("+", 1000), ("-", 1500)),
                   (140, ("-", 2000), ("x", 2))],
            rows=[(-19, -10, 0, 4, 10), (2, 10, -3.5, 4, 25), (2, 10, 3.5, 4, 20), (24, 32, 0, 4, 60),
                  (46, 54, -3.5, 4, 100), (46, 54, 3.5, 3, 150), (70, 80, 0, 4, 150), (96, 104, -3.5, 4, 250),
                  (96, 104, 3.5, 4, 200), (120, 132, 0, 5, 300), (150, 160, 0, 4, 500)],
            scatter=(2, dict(totalMoney=1500, moneyNumber=10, maxMoney=300, minMoney=50))),
}


def fixed_level(number):
    spec = FIXED[number]
    road_mat = M["road%d" % spec["road"]]
    children = [instance("Prefab/Background%d" % spec["background"], "Background"), camera(), start_pad(road_mat)]
    for k in range(spec["pieces"]):
        comps = [mesh("Box", road_mat, (ROAD[0], ROAD[1], ROAD[2]), (0, -ROAD[1] / 2, 0))]
        if spec["scatter"] and spec["scatter"][0] == k:
            comps.append(runner("Road", moneyPrefab="Prefab/Money", moneyPosXNum=10, moneyPosZNum=50,
                                **spec["scatter"][1]))
        children.append(node("Road%d" % k, (0, 0, PIECE_LENGTH * k), components=comps, children=road_marks()))
    walls = [gate(left, right, (0, 0, z), "Wall%d" % k) for k, (z, left, right) in enumerate(spec["gates"])]
    children.append(node("Walls", children=walls))
    pickups = []
    for z0, z1, x, n, value in spec["rows"]:
        for i in range(n):
            z = z0 + (z1 - z0) * (i / (n - 1) if n > 1 else 0.5)
            pickups.append(pickup(x, z, value, "Money%d" % len(pickups)))
    children.append(node("MoneyTool", components=[runner("MoneyTool")], children=pickups))
    end_base = PIECE_LENGTH * (spec["pieces"] - 1)
    children.append(instance("Prefab/Endline", "Endline", position=(0, 0, end_base + 18), rotation=(-90, 0, 0)))
    children.append(instance("Prefab/End", "End", position=(0, 0, end_base + 27.2), rotation=(0, 180, 0)))
    write("Scenes/Level_%d.prefab" % number, node("Level_%d" % number, components=[game("End")],
                                                   children=children))
    return check_level(number, spec, end_base + 18)


def check_level(number, spec, end_z):
    """Money along the best and the worst choices of side, with every pickup on the chosen side
    taken (the scattered pickups left out): the best must win, the worst must lose."""
    events = [(z, "gate", (left, right)) for z, left, right in spec["gates"]]
    for z0, z1, x, n, value in spec["rows"]:
        for i in range(n):
            z = z0 + (z1 - z0) * (i / (n - 1) if n > 1 else 0.5)
            events.append((z, "pickup", (x, value)))
    events.sort(key=lambda e: e[0])

    def run(choose):
        money, side = 1, 0
        for z, kind, what in events:
            if kind == "pickup":
                x, value = what
                if x == 0 or (x < 0) == (side < 0):
                    money += value
            else:
                options = [(apply(op, v, money), s) for (op, v), s in ((what[0], -1), (what[1], 1))]
                money, side = choose(options)
            if money <= 0:
                return money, "lost at z=%g" % z
        return money, "won, gold %d" % marker_for(money)

    best = run(lambda o: max(o))
    worst = run(lambda o: min(o))
    straight = run(lambda o: o[1])  # never steering: x stays 0, which takes the right gate
    return "Level_%d (end line at z=%g): best %d, %s; worst %d, %s; never steering %d, %s" % (
        number, end_z, best[0], best[1], worst[0], worst[1], straight[0], straight[1])


def main():
    global RUNNER, OUT
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", action="store_true", help="write the runner's components")
    parser.add_argument("--out", default=OUT, help="content folder to write into")
    parser.add_argument("--list", action="store_true", help="print the runner components and fields written")
    parser.add_argument("--prune", action="store_true", help="remove materials and prefabs this run did not write")
    args = parser.parse_args()
    RUNNER = args.runner
    OUT = args.out
    shared_materials()
    money_model()
    money_pickup()
    dropped_coins()
    player()
    effects()
    wall_prefab()
    endline()
    end_area()
    for i in THEMES:
        background(i)
    slots = road_pieces()
    level_random(slots)
    for n in FIXED:
        print(fixed_level(n))
    for path, body in MATERIALS.items():
        WRITTEN.add(path + ".material")
        full = os.path.join(OUT, path + ".material")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(json.dumps(body) + "\n")
    print("%d materials" % len(MATERIALS))
    if args.list:
        kinds = {}
        for entry in RUNNER_ENTRIES:
            kinds.setdefault(entry["type"], set()).update(k for k in entry if k != "type")
        for kind, fields in sorted(kinds.items()):
            print("%s: %s" % (kind, ", ".join(sorted(fields)) or "(no fields)"))
    if not args.prune:
        return
    # With --prune: material and prefab files this run did not write are taken for leftovers of an
    # earlier run (only where nothing but this script writes).
    for folder, suffix in (("Materials", ".material"), ("Prefab", ".prefab"), ("Effect", ".prefab")):
        for base, _, files in os.walk(os.path.join(OUT, folder)):
            for name in files:
                rel = os.path.relpath(os.path.join(base, name), OUT)
                if name.endswith(suffix) and rel not in WRITTEN:
                    print("removed stale " + rel)
                    os.remove(os.path.join(base, name))


if __name__ == "__main__":
    main()
