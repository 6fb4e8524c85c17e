"""A small glTF 2.0 writer for the scripts that make test models and samples.

    modelo = Gltf()
    posiciones = modelo.accesor(floats, "VEC3", minimo=True)
    modelo.json["meshes"] = [{"primitives": [{"attributes": {"POSITION": posiciones}}]}]
    modelo.escribir_glb("caja.glb")          # or escribir_gltf(ruta, embebido=True)

Accessors and images go into one binary buffer; a .glb carries it as its
BIN chunk, a .gltf beside it as a .bin file or inside as a data URI.
"""
import base64
import json
import math
import struct
import zlib


def png(ancho, alto, pixel):
    """PNG bytes of an RGB picture; pixel(x, y) gives (r, g, b) in 0..255."""
    filas = bytearray()
    for y in range(alto):
        filas.append(0)
        for x in range(ancho):
            filas += bytes(pixel(x, y))

    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos))

    cabecera = struct.pack(">IIBBBBB", ancho, alto, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", cabecera) + trozo(b"IDAT", zlib.compress(bytes(filas), 9)) + trozo(b"IEND", b"")


def caja(minimo, maximo, celdas=None):
    """Positions, normals, UVs and indices of a box, four corners per face,
    wound counter-clockwise seen from outside. celdas maps a face ("+x",
    "-x", "+y", "-y", "+z", "-z") to its (u0, v0, u1, v1) in the texture."""
    (x0, y0, z0), (x1, y1, z1) = minimo, maximo
    caras = {
        "+x": ((1, 0, 0), [(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)]),
        "-x": ((-1, 0, 0), [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)]),
        "+y": ((0, 1, 0), [(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)]),
        "-y": ((0, -1, 0), [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)]),
        "+z": ((0, 0, 1), [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]),
        "-z": ((0, 0, -1), [(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)]),
    }
    posiciones, normales, uvs, indices = [], [], [], []
    for nombre, (normal, esquinas) in caras.items():
        base = len(posiciones)
        posiciones += esquinas
        normales += [normal] * 4
        u0, v0, u1, v1 = (celdas or {}).get(nombre, (0, 0, 1, 1))
        # Corners go bottom-left, bottom-right, top-right, top-left; V grows downwards.
        uvs += [(u0, v1), (u1, v1), (u1, v0), (u0, v0)]
        indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return posiciones, normales, uvs, indices


def cuaternion(eje, grados):
    """(x, y, z, w) of a turn about an axis."""
    mitad = math.radians(grados) / 2
    largo = math.sqrt(sum(c * c for c in eje))
    return [c / largo * math.sin(mitad) for c in eje] + [math.cos(mitad)]


class Gltf:
    def __init__(self):
        self.binario = bytearray()
        self.json = {"asset": {"version": "2.0", "generator": "Stravik test models"}, "bufferViews": [], "accessors": []}

    def vista(self, datos, paso=None):
        """A buffer view of the bytes, 4-byte aligned; its index."""
        while len(self.binario) % 4:
            self.binario.append(0)
        vista = {"buffer": 0, "byteOffset": len(self.binario), "byteLength": len(datos)}
        if paso:
            vista["byteStride"] = paso
        self.binario += datos
        self.json["bufferViews"].append(vista)
        return len(self.json["bufferViews"]) - 1

    def accesor(self, valores, tipo, componente=5126, minimo=False):
        """An accessor of tuples (or plain numbers for SCALAR); its index.
        componente: 5126 float, 5125 uint32, 5123 uint16."""
        formato = {5126: "f", 5125: "I", 5123: "H", 5121: "B"}[componente]
        planos = [c for v in valores for c in (v if isinstance(v, (tuple, list)) else (v,))]
        accesor = {"bufferView": self.vista(struct.pack("<%d%s" % (len(planos), formato), *planos)),
                   "componentType": componente, "count": len(valores), "type": tipo}
        if minimo:
            ancho = len(valores[0])
            accesor["min"] = [min(v[i] for v in valores) for i in range(ancho)]
            accesor["max"] = [max(v[i] for v in valores) for i in range(ancho)]
        self.json["accessors"].append(accesor)
        return len(self.json["accessors"]) - 1

    def primitiva(self, posiciones, normales=None, uvs=None, indices=None, material=None):
        """A triangle primitive's JSON, its arrays added as accessors."""
        finitas = all(math.isfinite(c) for v in posiciones for c in v)
        atributos = {"POSITION": self.accesor(posiciones, "VEC3", minimo=finitas)}
        if normales:
            atributos["NORMAL"] = self.accesor(normales, "VEC3")
        if uvs:
            atributos["TEXCOORD_0"] = self.accesor(uvs, "VEC2")
        primitiva = {"attributes": atributos}
        if indices is not None:
            primitiva["indices"] = self.accesor(indices, "SCALAR", 5123 if max(indices) < 65536 else 5125)
        if material is not None:
            primitiva["material"] = material
        return primitiva

    def imagen(self, datos, tipo="image/png"):
        """An image stored in the buffer; its index."""
        self.json.setdefault("images", []).append({"bufferView": self.vista(datos), "mimeType": tipo})
        return len(self.json["images"]) - 1

    def _documento(self, uri):
        documento = dict(self.json)
        if not self.binario:
            # Nothing stored: a model without buffers (glTF allows no empty one).
            for clave in ("bufferViews", "accessors"):
                if not documento[clave]:
                    del documento[clave]
            return documento
        documento["buffers"] = [{"byteLength": len(self.binario)}]
        if uri is not None:
            documento["buffers"][0]["uri"] = uri
        return documento

    def escribir_glb(self, ruta):
        texto = json.dumps(self._documento(None), separators=(",", ":")).encode()
        texto += b" " * (-len(texto) % 4)
        binario = bytes(self.binario) + b"\0" * (-len(self.binario) % 4)
        largo = 12 + 8 + len(texto) + 8 + len(binario)
        with open(ruta, "wb") as archivo:
            archivo.write(struct.pack("<4sII", b"glTF", 2, largo))
            archivo.write(struct.pack("<I4s", len(texto), b"JSON") + texto)
            archivo.write(struct.pack("<I4s", len(binario), b"BIN\0") + binario)

    def escribir_gltf(self, ruta, embebido=False, bin_nombre=None):
        """A .gltf with its buffer in a data URI, or in bin_nombre beside it."""
        if embebido:
            uri = "data:application/octet-stream;base64," + base64.b64encode(bytes(self.binario)).decode()
        else:
            uri = bin_nombre
            with open(ruta.rsplit("/", 1)[0] + "/" + bin_nombre if "/" in ruta else bin_nombre, "wb") as archivo:
                archivo.write(bytes(self.binario))
        with open(ruta, "w") as archivo:
            json.dump(self._documento(uri), archivo, indent=1)
