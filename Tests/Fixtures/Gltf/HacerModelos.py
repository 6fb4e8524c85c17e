#!/usr/bin/env python3
# Writes the small glTF models the loader tests read. Run from this folder:
# python3 HacerModelos.py
#
#   Caja.glb, Caja.gltf (+ Caja.bin, Caja.png), CajaEmbebida.gltf (data URIs):
#       one textured box, x 0.5..1.5, y 0.2..1.2, z -0.5..0.5 (metres, glTF axes);
#       its 96 x 64 texture has six 32-pixel cells, one per face (FACES below)
#   Luces.gltf: a floor and three KHR_lights_punctual lights (point, spot down, directional)
#   Emisivo.glb: one emissive material (strength 4) on the two primitives of one mesh
#   PiezaRota.glb: a piece with NaN positions, a piece 200 km long, a good box
#   Compartida.glb: one mesh on three nodes, a second mesh, two materials sharing a 2048 x 2048 texture
#   SinMallas.gltf: a node with a light and nothing to draw
#   Veinte.glb: one box on twenty nodes
#   DosPisos.glb: floors for the technician (DOS_PISOS below, in the engine's
#       centimetres as the scenery places it: footprint centred, base at 0)
#   Lejos.glb: three boxes far from the origin (x 40..43, y -3..0, z 10..12) on two
#       nodes: one mesh of two primitives, one of a single one, two materials over three slots
import base64
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../scripts"))
from gltf import Gltf, caja, cuaternion, png  # noqa: E402

# The colour of each face's cell, in the texture's 3 x 2 grid (column, row).
FACES = {
    "+x": ((0, 0), (255, 0, 0)),
    "-x": ((1, 0), (0, 255, 0)),
    "+y": ((2, 0), (0, 0, 255)),
    "-y": ((0, 1), (255, 255, 0)),
    "+z": ((1, 1), (255, 0, 255)),
    "-z": ((2, 1), (0, 255, 255)),
}


def textura_caja():
    colores = {celda: color for celda, color in FACES.values()}
    return png(96, 64, lambda x, y: colores[(x // 32, y // 32)])


def celdas_caja():
    return {cara: (c / 3, f / 2, (c + 1) / 3, (f + 1) / 2) for cara, ((c, f), _) in FACES.items()}


def modelo_caja(imagen_por_vista):
    modelo = Gltf()
    posiciones, normales, uvs, indices = caja((0.5, 0.2, -0.5), (1.5, 1.2, 0.5), celdas_caja())
    modelo.json["meshes"] = [{"name": "Caja", "primitives": [modelo.primitiva(posiciones, normales, uvs, indices, material=0)]}]
    modelo.json["materials"] = [{"name": "Caras", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "metallicFactor": 0}}]
    modelo.json["textures"] = [{"source": 0, "sampler": 0}]
    modelo.json["samplers"] = [{"magFilter": 9728, "minFilter": 9728}]
    if imagen_por_vista:
        modelo.imagen(textura_caja())
    modelo.json["nodes"] = [{"name": "Caja", "mesh": 0}]
    modelo.json["scenes"] = [{"nodes": [0]}]
    modelo.json["scene"] = 0
    return modelo


def cajas():
    modelo_caja(True).escribir_glb("Caja.glb")
    separada = modelo_caja(False)
    separada.json["images"] = [{"uri": "Caja.png"}]
    with open("Caja.png", "wb") as archivo:
        archivo.write(textura_caja())
    separada.escribir_gltf("Caja.gltf", bin_nombre="Caja.bin")
    embebida = modelo_caja(False)
    embebida.json["images"] = [{"uri": "data:image/png;base64," + base64.b64encode(textura_caja()).decode()}]
    embebida.escribir_gltf("CajaEmbebida.gltf", embebido=True)


def luces():
    modelo = Gltf()
    suelo = [(-5, 0, -5), (5, 0, -5), (5, 0, 5), (-5, 0, 5)]
    modelo.json["meshes"] = [{"name": "Suelo", "primitives": [modelo.primitiva(suelo, [(0, 1, 0)] * 4, None, [0, 3, 2, 0, 2, 1])]}]
    modelo.json["extensionsUsed"] = ["KHR_lights_punctual"]
    modelo.json["extensions"] = {"KHR_lights_punctual": {"lights": [
        {"name": "Foco", "type": "point", "color": [1, 0.5, 0.25], "intensity": 10, "range": 5},
        {"name": "Cenital", "type": "spot", "intensity": 20, "spot": {"innerConeAngle": 0.2, "outerConeAngle": 0.6}},
        {"name": "Sol", "type": "directional", "intensity": 3},
    ]}}
    luz = lambda i: {"KHR_lights_punctual": {"light": i}}  # noqa: E731
    modelo.json["nodes"] = [
        {"name": "Suelo", "mesh": 0},
        {"name": "Foco", "translation": [0, 3, 0], "extensions": luz(0)},
        {"name": "Cenital", "translation": [2, 3, 0], "rotation": cuaternion((1, 0, 0), -90), "extensions": luz(1)},
        {"name": "Sol", "rotation": cuaternion((1, 0, 0), -45), "extensions": luz(2)},
    ]
    modelo.json["scenes"] = [{"nodes": [0, 1, 2, 3]}]
    modelo.escribir_gltf("Luces.gltf", embebido=True)


def emisivo():
    modelo = Gltf()
    arriba, abajo = caja((0, 1, 0), (1, 2, 1)), caja((0, 0, 0), (1, 1, 1))
    modelo.json["meshes"] = [{"name": "Letrero", "primitives": [
        modelo.primitiva(arriba[0], arriba[1], None, arriba[3], material=0),
        modelo.primitiva(abajo[0], abajo[1], None, abajo[3], material=0),
    ]}]
    modelo.json["extensionsUsed"] = ["KHR_materials_emissive_strength"]
    modelo.json["materials"] = [{"name": "Neon", "emissiveFactor": [1, 0.5, 0],
                                 "extensions": {"KHR_materials_emissive_strength": {"emissiveStrength": 4}}}]
    modelo.json["nodes"] = [{"name": "Letrero", "mesh": 0}]
    modelo.json["scenes"] = [{"nodes": [0]}]
    modelo.escribir_glb("Emisivo.glb")


def pieza_rota():
    modelo = Gltf()
    nan = float("nan")
    buena = caja((-1, 0, -1), (1, 2, 1))
    modelo.json["meshes"] = [
        {"name": "ConNaN", "primitives": [modelo.primitiva([(0, 0, 0), (nan, 0, 0), (0, 1, 0)], None, None, [0, 1, 2])]},
        {"name": "Lejana", "primitives": [modelo.primitiva([(0, 0, 0), (200000, 0, 0), (0, 1, 0)], None, None, [0, 1, 2])]},
        {"name": "Buena", "primitives": [modelo.primitiva(buena[0], buena[1], None, buena[3])]},
    ]
    modelo.json["nodes"] = [{"name": n, "mesh": i} for i, n in enumerate(["ConNaN", "Lejana", "Buena"])]
    modelo.json["scenes"] = [{"nodes": [0, 1, 2]}]
    modelo.escribir_glb("PiezaRota.glb")


def compartida():
    modelo = Gltf()
    cubo, losa = caja((0, 0, 0), (1, 1, 1)), caja((0, 0, 0), (4, 0.1, 4))
    modelo.json["meshes"] = [
        {"name": "Cubo", "primitives": [modelo.primitiva(cubo[0], cubo[1], cubo[2], cubo[3], material=0)]},
        {"name": "Losa", "primitives": [modelo.primitiva(losa[0], losa[1], losa[2], losa[3], material=1)]},
    ]
    textura = {"baseColorTexture": {"index": 0}}
    modelo.json["materials"] = [{"name": "Claro", "pbrMetallicRoughness": textura},
                                {"name": "Oscuro", "pbrMetallicRoughness": dict(textura, baseColorFactor=[0.5, 0.5, 0.5, 1])}]
    modelo.json["textures"] = [{"source": 0}]
    # Squares of 256 pixels: compresses to almost nothing.
    modelo.imagen(png(2048, 2048, lambda x, y: (230, 230, 230) if (x // 256 + y // 256) % 2 else (40, 40, 40)))
    modelo.json["nodes"] = [{"name": "Cubo%d" % i, "mesh": 0, "translation": [2 * i, 0, 0]} for i in range(3)]
    modelo.json["nodes"].append({"name": "Losa", "mesh": 1})
    modelo.json["scenes"] = [{"nodes": [0, 1, 2, 3]}]
    modelo.escribir_glb("Compartida.glb")


def sin_mallas():
    modelo = Gltf()
    modelo.json["extensionsUsed"] = ["KHR_lights_punctual"]
    modelo.json["extensions"] = {"KHR_lights_punctual": {"lights": [{"type": "point", "intensity": 5}]}}
    modelo.json["nodes"] = [{"name": "Foco", "translation": [0, 2, 0], "extensions": {"KHR_lights_punctual": {"light": 0}}}]
    modelo.json["scenes"] = [{"nodes": [0]}]
    modelo.escribir_gltf("SinMallas.gltf", embebido=True)


def veinte():
    modelo = Gltf()
    cubo = caja((0, 0, 0), (0.5, 0.5, 0.5))
    modelo.json["meshes"] = [{"name": "Cubo", "primitives": [modelo.primitiva(cubo[0], cubo[1], None, cubo[3])]}]
    modelo.json["nodes"] = [{"name": "Cubo%d" % i, "mesh": 0, "translation": [i, 0, 0]} for i in range(20)]
    modelo.json["scenes"] = [{"nodes": list(range(20))}]
    modelo.escribir_glb("Veinte.glb")


# The pieces of DosPisos.glb as engine boxes (X, Y, Z from, to; cm): the
# ground floor (top at 20), an upper floor 3.2 m above it, a crawl space
# 1.8 m high under a slab, a 30 cm step and a 3 m thick wall; and a 60
# degree ramp, a wedge rising along +Y from the ground floor.
DOS_PISOS = [
    ("Suelo", (-1000, -1000, 0), (1000, 1000, 20)),
    ("PisoAlto", (200, -1000, 320), (1000, -200, 340)),
    ("Entrepiso", (-1000, -1000, 200), (-400, -400, 220)),
    ("Escalon", (500, 300, 20), (1000, 1000, 50)),
    ("Pared", (-300, 400, 20), (0, 1000, 520)),
]
RAMPA = ((-1000, -600), (200, 400), 20)


def gltf_de(x, y, z):
    """A point in the engine's centimetres as glTF metres (the loader's inverse)."""
    return (-x / 100, z / 100, -y / 100)


def cara(posiciones, indices, esquinas, afuera):
    """A flat face wound counter-clockwise seen from the side afuera points to."""
    a, b, c = esquinas[0], esquinas[1], esquinas[2]
    u = [b[i] - a[i] for i in range(3)]
    v = [c[i] - a[i] for i in range(3)]
    normal = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    if sum(normal[i] * afuera[i] for i in range(3)) < 0:
        esquinas = list(reversed(esquinas))
    base = len(posiciones)
    posiciones += esquinas
    for i in range(1, len(esquinas) - 1):
        indices += [base, base + i, base + i + 1]


def dos_pisos():
    modelo = Gltf()
    modelo.json["materials"] = [{"name": "Hormigon", "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.5, 0.5, 1], "metallicFactor": 0}}]
    modelo.json["meshes"] = []
    for nombre, desde, hasta in DOS_PISOS:
        a, b = gltf_de(*desde), gltf_de(*hasta)
        minimo, maximo = tuple(min(a[i], b[i]) for i in range(3)), tuple(max(a[i], b[i]) for i in range(3))
        posiciones, normales, _, indices = caja(minimo, maximo)
        modelo.json["meshes"].append({"name": nombre, "primitives": [modelo.primitiva(posiciones, normales, None, indices, 0)]})
    (x0, x1), (y0, y1), z0 = RAMPA
    z1 = z0 + (y1 - y0) * math.tan(math.radians(60))
    puntos = {n: gltf_de(*p) for n, p in {
        "a0": (x0, y0, z0), "a1": (x1, y0, z0), "b0": (x0, y1, z0), "b1": (x1, y1, z0), "c0": (x0, y1, z1), "c1": (x1, y1, z1)}.items()}
    centro = gltf_de((x0 + x1) / 2, (y0 + 2 * y1) / 3, (2 * z0 + z1) / 3)
    posiciones, indices = [], []
    for esquinas in (("a0", "a1", "b1", "b0"), ("b0", "b1", "c1", "c0"), ("a0", "a1", "c1", "c0"), ("a0", "b0", "c0"), ("a1", "b1", "c1")):
        puntos_cara = [puntos[n] for n in esquinas]
        medio = [sum(p[i] for p in puntos_cara) / len(puntos_cara) for i in range(3)]
        cara(posiciones, indices, puntos_cara, [medio[i] - centro[i] for i in range(3)])
    modelo.json["meshes"].append({"name": "Rampa", "primitives": [modelo.primitiva(posiciones, None, None, indices, 0)]})
    modelo.json["nodes"] = [{"name": m["name"], "mesh": i} for i, m in enumerate(modelo.json["meshes"])]
    modelo.json["scenes"] = [{"nodes": list(range(len(modelo.json["nodes"])))}]
    modelo.escribir_glb("DosPisos.glb")


def lejos():
    modelo = Gltf()
    a, b, c = caja((40, -3, 10), (42, -1, 11)), caja((42, -3, 10), (43, 0, 11)), caja((40, -3, 11), (41, -2, 12))
    modelo.json["meshes"] = [
        {"name": "Nave", "primitives": [modelo.primitiva(a[0], a[1], None, a[3], material=0),
                                        modelo.primitiva(b[0], b[1], None, b[3], material=1)]},
        {"name": "Caja", "primitives": [modelo.primitiva(c[0], c[1], None, c[3], material=0)]},
    ]
    modelo.json["materials"] = [{"name": "Gris", "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.5, 0.5, 1]}},
                                {"name": "Rojo", "pbrMetallicRoughness": {"baseColorFactor": [0.8, 0.1, 0.1, 1]}}]
    modelo.json["nodes"] = [{"name": "Nave", "mesh": 0}, {"name": "Caja", "mesh": 1}]
    modelo.json["scenes"] = [{"nodes": [0, 1]}]
    modelo.escribir_glb("Lejos.glb")


if __name__ == "__main__":
    cajas()
    luces()
    emisivo()
    pieza_rota()
    compartida()
    sin_mallas()
    veinte()
    dos_pisos()
    lejos()
