#!/usr/bin/env python3
# Writes the hall of the sample venues Escenario3D.json (noon) and
# Escenario3DNoche.json (22:00): their scenery model Escenografia/sala.glb,
# in the "Escenografia" folder both venues look in. Run from this folder:
# python3 HacerSala.py
#
# glTF axes, metres: x across, y up, z towards the audience. The screens of
# the venue hang on their wall 10 m in front of the audience's start; the
# hall's back wall stands just behind them, its side walls 16 m either side,
# with speaker stacks beside the screens, a truss above them and the mixing
# desk in the audience. Lit colours: the sky's sun and ambient light show
# the hour on it.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../scripts"))
from gltf import Gltf, caja  # noqa: E402

COLORES = {
    "Piso": (0.24, 0.23, 0.22),
    "Fondo": (0.30, 0.28, 0.26),
    "Lateral": (0.22, 0.21, 0.20),
    "Parlante": (0.04, 0.04, 0.045),
    "Truss": (0.55, 0.56, 0.58),
    "Consola": (0.16, 0.17, 0.20),
}

PIEZAS = [
    ("Piso", (-16, 0, -11), (16, 0.02, 19)),
    ("Fondo", (-16, 0, -11), (16, 8, -10.7)),
    ("Lateral", (-16, 0, -11), (-15.7, 8, 19)),
    ("Lateral", (15.7, 0, -11), (16, 8, 19)),
    ("Lateral", (-16, 0, 18.7), (16, 8, 19)),
    ("Parlante", (-11, 0, -9.5), (-9.8, 3.2, -8.3)),
    ("Parlante", (9.8, 0, -9.5), (11, 3.2, -8.3)),
    ("Truss", (-12, 6.6, -9.6), (12, 7.0, -9.2)),
    ("Consola", (3.5, 0, 5), (6.5, 1.1, 7)),
]

modelo = Gltf()
nombres = list(COLORES)
modelo.json["materials"] = [{"name": n, "pbrMetallicRoughness": {"baseColorFactor": list(COLORES[n]) + [1], "metallicFactor": 0}}
                            for n in nombres]
modelo.json["meshes"] = []
for nombre, minimo, maximo in PIEZAS:
    posiciones, normales, _, indices = caja(minimo, maximo)
    modelo.json["meshes"].append({"name": nombre, "primitives": [modelo.primitiva(posiciones, normales, None, indices, nombres.index(nombre))]})
modelo.json["nodes"] = [{"name": m["name"], "mesh": i} for i, m in enumerate(modelo.json["meshes"])]
modelo.json["scenes"] = [{"nodes": list(range(len(PIEZAS)))}]
modelo.escribir_glb("Escenografia/sala.glb")
