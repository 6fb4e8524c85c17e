#pragma once
// UStravikEtiquetas: slice names as small labels over the game view, the
// children of a canvas panel the content owns; the width of the widest of
// a list of texts; and whether the user is typing (Interface/StravikTeclas.h).
//
//   UStravikEtiquetas::EtiquetasConstruir(Lienzo, Nombres);            // once per venue build
//   UStravikEtiquetas::EtiquetasPosicionar(Lienzo, Jugador, Pantallas); // every frame
//
// Label i belongs to Pantallas[i]: the caller passes names and screens in
// the same order. A label without a screen, over a hidden screen, over one
// without bounds or one that does not project is collapsed, never left at a
// stale place. Invalid arguments do nothing (or give false / 0). No state;
// game thread.

#include "Engine/BlueprintFunctionLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

class AActor;
class APlayerController;
class UCanvasPanel;

class UStravikEtiquetas : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikEtiquetas, UBlueprintFunctionLibrary)
public:
    static void BindMembers(TClassBuilder<UStravikEtiquetas>& B);

    static bool EscribiendoTexto();
    // Removes every child, labels or not.
    static void EtiquetasBorrar(UCanvasPanel* Lienzo);
    // One collapsed label per name, in order, in place of every child.
    static void EtiquetasConstruir(UCanvasPanel* Lienzo, const std::vector<std::string>& Nombres);
    // Moves a label only past half a unit, and sets visibility only on a change.
    static void EtiquetasPosicionar(UCanvasPanel* Lienzo, APlayerController* Jugador, const std::vector<AActor*>& Pantallas);
    // Slate units at scale 1; 0 for no texts, no renderer, a font that does not load or a size of 0 or below.
    static float MedirTextoMasLargo(const std::vector<std::string>& Textos, std::string Fuente, int32_t Tamano, int32_t Espaciado);
};
