#pragma once
// The library's pictures: downloaded from the service while the overlay is
// open, decoded into textures and image brushes, kept until it closes.
//
//   Tarjeta->AddSlot().AutoHeight()[CrearImagenRemota(*Libreria, Venue.Imagen, 200.0f, 112.0f)];
//   Fila->AddSlot().AutoWidth()[CrearImagenRemota(*Libreria, Puesta.ImagenChica, 240.0f, 135.0f, Puesta.Imagen)];
//
// ImagenRemota answers the brush of an address, or null while it is being
// fetched, after it failed, or while 13 downloads are in flight (a later
// paint asks again); the first ask starts its download (GET, 20 s). A
// picture counts as failed without a response, with a status other than 200,
// over 16 MiB, beyond 8192 pixels a side or 64 Mpixels (refused from its
// header), or when it is not a PNG or JPEG; a failed address is not asked
// again until the overlay reopens. Replies that arrive while the overlay is
// closed are dropped; none rebuilds the screen, since the image widgets ask
// for their brush at every paint. Keys compare ignoring case; the key
// "#captura" is the share picture (FotoPincel) and never downloads. The
// cache's textures are released (marked as garbage) when the overlay closes
// or the subsystem goes. A picture given a full-size address opens the image
// viewer on it when clicked (StravikVisorLibreria.h). Game thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SWidget;
class UStravikLibreria;
class UTexture2D;
struct FSlateBrush;

const FSlateBrush* ImagenRemota(UStravikLibreria& Libreria, const std::string& Url);
const FSlateBrush* PincelDeImagen(UStravikLibreria& Libreria, const std::string& Clave);
// A box of that size in interface units: the dark placeholder, and over it
// the picture once it has arrived; clickable when UrlGrande is not empty.
std::shared_ptr<SWidget> CrearImagenRemota(UStravikLibreria& Libreria, const std::string& Url, float Ancho, float Alto,
                                           const std::string& UrlGrande = {});

// A new transient texture (B8G8R8A8) of a PNG or JPEG held in memory, within
// the caps above; null otherwise. The caller releases it with MarkAsGarbage.
UTexture2D* TexturaDeBytes(const std::vector<uint8_t>& Bytes);
// An image brush of the texture at its size in pixels; null for no texture.
std::shared_ptr<FSlateBrush> PincelDeTextura(UTexture2D* Textura);
