#pragma once
// The screens of the open venue as the engine content holds them, read by
// name through reflection: the world's data manager (the first actor whose
// class name begins with "BP_DataManager", letter case ignored), its screen
// actors (array "Pantallas_Activas"), a screen's mesh component (the static
// mesh component "StaticMesh") and its slice record (the element of array
// "Slices_Runtime" at the screen's first index in "Pantallas_Activas":
// members beginning with "Nombre_Slice", "Out_W" and "Out_H").
// Every feature that reaches the screens goes through here.
//
//   static TWeakObjectPtr<AActor> Cache;                 // one per caller
//   for (AActor* Pantalla : PantallasActivas(DataManagerDelMundo(World, Cache))) ...
//   int32_t W = 0, H = 0;
//   const std::string Slice = DatosSliceDePantalla(Pantalla, &W, &H);
//
// Nothing fails loudly: a missing world, data manager, property or component,
// or one of another type, gives null, an empty list or an empty name (and
// sizes 0). Actors being destroyed count as missing. Game thread.

#include "Object/WeakObjectPtr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AActor;
class UObject;
class UStaticMeshComponent;
class UWorld;

// The live data manager of World. Cache is the caller's: kept while it points
// at a live actor of World, else searched again (in the order of the world's
// actors) and replaced; emptied when there is none.
AActor* DataManagerDelMundo(UWorld* World, TWeakObjectPtr<AActor>& Cache);

// Every element of the data manager's "Pantallas_Activas", in order, as it is
// (null or dead elements included); nothing when the property is missing or
// not an array of object references.
std::optional<std::vector<UObject*>> ElementosPantallasActivas(const AActor* DataManager);
// The elements that are live actors, in order.
std::vector<AActor*> PantallasActivas(const AActor* DataManager);

// The screen's static mesh component named "StaticMesh" (letter case
// ignored), else its first one; null for a missing actor.
UStaticMeshComponent* ComponenteMallaPantalla(const AActor* Pantalla);

// The slice name of the screen's record, empty when the screen, the data
// manager, an array or the record is missing. The sizes (when asked for) are
// set to 0 first, then to the record's numbers: fractions rounded half up,
// saturated to int32, NaN as 0. A later member of a prefix replaces an earlier one.
std::string DatosSliceDePantalla(const AActor* Pantalla, int32_t* Ancho = nullptr, int32_t* Alto = nullptr);
