#pragma once
// The content's input actions: registered as assets under a folder
// ("/Game/Global_Assets/Character/IA_Mover" is found at
// "/Game/Global_Assets/Character/IA_Mover.IA_Mover"), loaded by folder and
// name, and the walking or flying keys of a mapping context.
//
//   Content::RegistrarAccion(Carpeta, "IA_Mover", EInputActionValueType::Axis2D);
//   Content::MapearVuelo(*Mapa, Content::Accion(Carpeta, "IA_Mover"), Content::Accion(Carpeta, "IA_Subir"));
//
// Accion is null for an action that is not registered.

#include "EnhancedInput/InputAction.h"

#include <string>
#include <string_view>

namespace Content
{
    std::string RutaAccion(std::string_view Carpeta, std::string_view Nombre);
    UInputAction* Accion(std::string_view Carpeta, std::string_view Nombre);
    void RegistrarAccion(std::string_view Carpeta, std::string_view Nombre, EInputActionValueType Tipo = EInputActionValueType::Boolean);
    // W S D A into Mover's (X right, Y ahead), E and Q into Subir's up and down.
    void MapearVuelo(UInputMappingContext& Mapa, const UInputAction* Mover, const UInputAction* Subir);
}
