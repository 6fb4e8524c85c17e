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
#   Lejos.glb: three boxes far from the origin (x 40..43, y -3..0, z 10..12) on two
#       nodes: one mesh of two primitives, one of a single one, two materials over three slots
import base64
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
    lejos()
