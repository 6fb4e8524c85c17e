#pragma once
// The venue room of the content: six engine cubes on the data manager
// ("Piso_Recinto", "Techo_Recinto", "Pared_Fondo", "Pared_Frente",
// "Pared_Izquierda", "Pared_Derecha"), laid out from its room size
// ("Recinto_Ancho", "Recinto_Largo", "Recinto_Alto", metres; 30, 20, 6),
// the room's light, and the technician's standing point in it.
//
//   Content::AgregarMiembrosRecinto(Members);          // the data manager's definition
//   Content::ConstruirRecinto(DataManager);            // its construction script
//   SetPropertyByName(DataManager, "Recinto_Alto", 8.0);  Content::DisponerRecinto(*DataManager);
//
// The meshes are 20 cm thick with their inner faces on the room box (X
// across, left wall at +X; Y along, screens toward +Y; Z up from 0), the
// back wall 2 cm behind the far edge so that screens standing on it do not
// fight it for depth. They block everything, so the technician walks the
// floor and stays within the walls. A room size not above 0.5 m lays out
// with its default. The content's "ConstruirPantallas" takes the room of the
// venue it builds.

#include "Math/Transform.h"
#include "Object/RuntimeTypes.h"

#include <vector>

class AActor;
class FJsonObject;
class UClass;

namespace Content
{
    void AgregarMiembrosRecinto(std::vector<FRuntimeMember>& Members);
    // Gives the class's default object the room's default size.
    void IniciarValoresRecinto(UClass* DataManagerClass);
    void ConstruirRecinto(AActor& DataManager);
    void DisponerRecinto(AActor& DataManager);
    // The room of a venue document ("recinto_Ancho", "recinto_Largo",
    // "recinto_Alto"; a missing or non-number one is the default), laid out.
    void TomarRecintoDeVenue(AActor& DataManager, const FJsonObject& Venue);
    // On the floor where the front-of-house camera stands, facing the screens;
    // the origin facing +Y without a data manager.
    FTransform PuntoDePieRecinto(const AActor* DataManager);
}
