#!/usr/bin/env python3
# Writes the test model of the 3D test console commands,
# Modelos/old_factory_free/scene.gltf with its scene.bin: a small factory
# hall (a concrete floor, brick walls on three sides, a steel beam and
# wooden crates), so that "strv.Importar3D old_factory_free" has something
# to show. Run from this folder: python3 HacerFabrica.py
#
# glTF axes, metres: x across, y up, z towards the open front.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../scripts"))
from gltf import Gltf, caja  # noqa: E402

COLORES = {
    "Hormigon": (0.42, 0.41, 0.39),
    "Ladrillo": (0.45, 0.22, 0.15),
    "Acero": (0.30, 0.32, 0.35),
    "Madera": (0.55, 0.38, 0.20),
}

PIEZAS = [
    ("Piso", "Hormigon", (-12, -0.1, -8), (12, 0, 8)),
    ("Pared_Fondo", "Ladrillo", (-12, 0, -8), (12, 6, -7.7)),
    ("Pared_Izquierda", "Ladrillo", (-12, 0, -7.7), (-11.7, 6, 8)),
    ("Pared_Derecha", "Ladrillo", (11.7, 0, -7.7), (12, 6, 8)),
    ("Viga", "Acero", (-11.7, 5.2, -0.2), (11.7, 5.6, 0.2)),
    ("Cajon_1", "Madera", (-9, 0, -6), (-7.8, 1.2, -4.8)),
    ("Cajon_2", "Madera", (-7.6, 0, -6), (-6.4, 1.2, -4.8)),
    ("Cajon_3", "Madera", (-8.4, 1.2, -5.8), (-7.2, 2.4, -4.6)),
    ("Cajon_4", "Madera", (7, 0, 3), (9, 1.5, 5)),
]

modelo = Gltf()
nombres = list(COLORES)
modelo.json["materials"] = [{"name": n, "pbrMetallicRoughness": {"baseColorFactor": list(COLORES[n]) + [1], "metallicFactor": 0}}
                            for n in nombres]
modelo.json["meshes"] = []
for nombre, material, minimo, maximo in PIEZAS:
    posiciones, normales, _, indices = caja(minimo, maximo)
    modelo.json["meshes"].append({"name": nombre, "primitives": [modelo.primitiva(posiciones, normales, None, indices, nombres.index(material))]})
modelo.json["nodes"] = [{"name": m["name"], "mesh": i} for i, m in enumerate(modelo.json["meshes"])]
modelo.json["scenes"] = [{"nodes": list(range(len(PIEZAS)))}]
modelo.json["scene"] = 0
modelo.escribir_gltf("Modelos/old_factory_free/scene.gltf", bin_nombre="scene.bin")
