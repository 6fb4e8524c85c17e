#pragma once
// The picture on the venue's screens until a video source takes its place:
// a test card of the Resolume composition, a dark grid with each slice's
// input rectangle ("in_X", "in_Y", "in_W", "in_H") filled in a hue of its
// own and named, each screen showing its slice's part of it.
//
//   Content::AgregarMiembrosImagen(Members);     // the data manager's definition
//   DataManager "DibujarCarta"(JsonVenue)        // after "ConstruirPantallas", once per load
//   DataManager "MostrarImagen"(Imagen)          // another picture on the screens; null: the card again
//   Content::PonerImagenEnPantalla(*DataManager, Pantalla, Entrada);   // one screen, until the next load; null: back
//
// The data manager keeps the card in "Carta_Composicion" (a render target of
// the composition's "canvas_W" x "canvas_H", at most 2048 pixels on its long
// side) and what the screens show in "Imagen_Pantallas" (null: the card); a
// load draws the card anew and puts "Imagen_Pantallas" (or the card) back on
// the new screens, so a picture set once stays across loads. Each screen's
// material takes the picture as "Textura" and its slice's rectangle, as a
// share of the composition, as "Parte": clamped to the composition and at
// least one texel of the card each way. A composition size of 0, missing,
// or beyond 65,536 gives 1920 x 1080. A text that is no venue document, or a
// screen without a slice of the venue, changes nothing. Without a renderer
// (no RHI) the card is made but stays blank.

#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Object/RuntimeTypes.h"

#include <string>
#include <vector>

class AActor;
class FJsonObject;
class UTexture;

namespace Content
{
    // One slice's input rectangle, in composition pixels.
    struct FParteComposicion
    {
        std::string Nombre;
        double X = 0.0;
        double Y = 0.0;
        double Ancho = 0.0;
        double Alto = 0.0;
    };

    struct FComposicion
    {
        int32_t Ancho = 1920;
        int32_t Alto = 1080;
        // In the order of the venue's slices.
        std::vector<FParteComposicion> Partes;
    };

    FComposicion ComposicionDeVenue(const FJsonObject& Venue);
    // The card's pixels: the composition's, scaled down to 2048 on the long side.
    FIntPoint TamanoCarta(const FComposicion& Composicion);
    // The hue of the part at that index (the card fills it so).
    FLinearColor TonoDeParte(int32_t Indice);
    // The part as a share of the composition: U, V of its corner, its width and height.
    FLinearColor RectanguloDeParte(const FComposicion& Composicion, const FParteComposicion& Parte);

    // Imagen on one screen of the data manager (a video input in place of the
    // picture); null puts back "Imagen_Pantallas", or the card. bValoresSRGB:
    // Imagen holds sRGB-encoded values stored raw, decoded when drawn.
    void PonerImagenEnPantalla(const AActor& DataManager, AActor* Pantalla, UTexture* Imagen, bool bValoresSRGB = false);
    void AgregarMiembrosImagen(std::vector<FRuntimeMember>& Members);
}
