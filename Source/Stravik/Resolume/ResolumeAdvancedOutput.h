#pragma once
// The two passes over the element tree of a Resolume Advanced Output preset.
//
//   ResultadoSlicesResolume Slices;       LeerSlicesResolume(Raiz, Slices);
//   ResultadoPantallasResolume Pantallas; LeerPantallasResolume(Raiz, Pantallas);
//   LeerPresetResolume(Raiz, Slices, Pantallas);   // both in one walk
//
// The first pass collects the slices (and polygon slices) with their screen,
// name, unique id, rectangles, flip, outline and layer position, and the
// masks and crops of the layer lists. The second collects screen output
// sizes, NDI output sizes, the composition size and the disabled state of
// every slice by unique id. No value is collected by both; the conversion
// joins them by screen name and unique id.

#include "Core/CaseBlind.h"
#include "Resolume/ResolumeElementos.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The state of the first pass at one element; every child gets its own copy.
// The texts point into the preset's tree. The path of an element is not kept
// here: the walk knows the tags above it.
struct ContextoResolume
{
    std::string_view Screen;
    std::string_view SliceName;
    std::string_view UniqueId;
    int32_t PosicionCapa = 0;
    int32_t Flip = 0;
};

struct SliceResolume
{
    std::string Screen;
    std::string Name;
    std::string UniqueId;
    // Tags from the root to the slice element, joined by "/".
    std::string SlicePath;
    RectResolume InputRect;
    RectResolume OutputRect;
    int32_t PosicionCapa = 0;
    int32_t Flip = 0;
    std::vector<FVector2D> Outline;
};

struct MascaraResolume
{
    std::string Screen;
    int32_t PosicionCapa = 0;
    // The black area is the inside of the outline.
    bool NegroDentro = false;
    std::vector<FVector2D> Vertices;
};

struct ResultadoSlicesResolume
{
    // In order of creation.
    std::vector<SliceResolume> Slices;
    // Slice key (screen, "||", first non-empty of id, name, path) to index in Slices.
    TCaseBlindFlatMap<size_t> Claves;
    std::vector<MascaraResolume> Mascaras;
    // Counts the layers of every screen in document order, from 1.
    int32_t PosicionCapa = 0;
};

struct ResultadoPantallasResolume
{
    // First entry of a name kept.
    TCaseBlindMap<TamanoResolume> TamanosPantalla;
    TCaseBlindMap<TamanoResolume> TamanosNDI;
    // Slice id to disabled; the last slice of an id decides.
    TCaseBlindFlatMap<bool> Deshabilitadas;
    bool bComposicionEncontrada = false;
    TamanoResolume Composicion{1920.0, 1080.0};
};

// Each on FXmlNode; both passes together also on FXmlCompactNode.
template <class TNodo>
void LeerSlicesResolume(const TNodo& Raiz, ResultadoSlicesResolume& Resultado);
template <class TNodo>
void LeerPantallasResolume(const TNodo& Raiz, ResultadoPantallasResolume& Resultado);
// Both passes in one walk of the tree, with the results of the two in turn.
template <class TNodo>
void LeerPresetResolume(const TNodo& Raiz, ResultadoSlicesResolume& Slices, ResultadoPantallasResolume& Pantallas);
