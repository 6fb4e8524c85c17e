#!/usr/bin/env python3
# Writes Gira.strv, the package that packing the venue Gira/Gira.json must
# give byte for byte when its members are stamped 2024-05-01 13:45:30 local
# time. Built field by field from the package layout (stored members, flags
# 0x0800, no extra fields; made by Unix version 2.0, each member a regular
# rw-r--r-- file), with zlib's CRC-32, independently of the program's own
# writer. Run from this folder: python3 HacerGira.py
import struct
import zlib

# The order of the file manager's listing: names sorted byte-wise in each
# folder, a folder's entries right after the folder.
MIEMBROS = [
    ("Gira.json", "Gira/Gira.json"),
    ("Escenografia/Gira/sala.glb", "Gira/Escenografia/Gira/sala.glb"),
    ("Escenografia/Gira/truss/truss.bin", "Gira/Escenografia/Gira/truss/truss.bin"),
    ("Escenografia/Gira/truss/truss.gltf", "Gira/Escenografia/Gira/truss/truss.gltf"),
    ("Escenografia/Gira/ñandú.glb", "Gira/Escenografia/Gira/ñandú.glb"),
]
HECHO_POR = 3 << 8 | 20
ATRIBUTOS = 0o100644 << 16
HORA = 13 * 2048 + 45 * 32 + 30 // 2
FECHA = (2024 - 1980) * 512 + 5 * 32 + 1

salida = bytearray()
directorio = bytearray()
for nombre, ruta in MIEMBROS:
    datos = open(ruta, "rb").read()
    nombre_b = nombre.encode("utf-8")
    crc = zlib.crc32(datos)
    offset = len(salida)
    comunes = struct.pack("<HHHHHIIIHH", 20, 0x0800, 0, HORA, FECHA, crc, len(datos), len(datos), len(nombre_b), 0)
    salida += struct.pack("<I", 0x04034B50) + comunes + nombre_b + datos
    directorio += struct.pack("<IH", 0x02014B50, HECHO_POR) + comunes + struct.pack("<HHHII", 0, 0, 0, ATRIBUTOS, offset) + nombre_b
inicio = len(salida)
salida += directorio
salida += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(MIEMBROS), len(MIEMBROS), len(directorio), inicio, 0)
open("Gira.strv", "wb").write(salida)
