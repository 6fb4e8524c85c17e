#pragma once
// The image viewer: a layer over the library's panel (CapaVisor) that shows
// one picture scaled to fit, a remote picture of the library or the share
// picture (the key "#captura"), and the clickable frame that opens it.
//
//   Caja->AddSlot()[ImagenClicable(Imagen, [Debil, Url] { if (auto* L = Debil.Get()) AbrirVisor(*L, Url); })];
//   AbrirVisor(*Libreria, "#captura");
//
// AbrirVisor ignores an empty key. Opening a remote picture other than the
// last one opened (ignoring case) evicts that one from the picture cache, so
// only one full-size picture stays in memory; "#captura" evicts too but is
// not remembered as loaded. The layer shows "Loading the image..." until
// the picture's brush exists, then the picture, with no rebuild (it asks at
// every paint); a picture that failed keeps the text. Any mouse button
// pressed on the layer, CLOSE, or closing the overlay closes it; a rebuild
// of the panel leaves it alone. ImagenClicable runs its action on a left
// press and leaves every other press to the widgets below. Handlers hold the
// subsystem weakly. Game thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class SWidget;
class UStravikLibreria;

void AbrirVisor(UStravikLibreria& Libreria, const std::string& Clave);
void CerrarVisor(UStravikLibreria& Libreria);
// The layer for the current VisorUrl.
std::shared_ptr<SWidget> ConstruirVisor(UStravikLibreria& Libreria);
std::shared_ptr<SWidget> ImagenClicable(std::shared_ptr<SWidget> Imagen, std::function<void()> Accion);

// The key of the share picture, "#captura" in any letter case.
bool EsClaveCaptura(std::string_view Clave);
