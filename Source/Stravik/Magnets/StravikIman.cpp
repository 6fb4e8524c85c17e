/*
 * Registers the static joint and pitch functions with the reflection system, so that Blueprint
 * content can call them by name; no joint logic runs here.
 */
#include "Magnets/StravikIman.h"

#include "Engine/Actor.h"

// The package path is part of the class's identity: content that refers to the class finds it
// under "/Script/Stravik".
IMPLEMENT_CLASS(UStravikIman, "/Script/Stravik", CLASS_None)

void UStravikIman::BindMembers(TClassBuilder<UStravikIman>& B)
{
    // A pure node has no execution pin and is evaluated whenever its output is needed, possibly
    // several times, so only functions without side effects may carry these flags.
    constexpr EFunctionFlags Pura = FUNC_BlueprintCallable | FUNC_BlueprintPure;
    // The names follow the order of the C++ parameters here and in the calls below, so a reordered
    // signature needs its list reordered too.
    B.Function("ImanAplicar", &ImanAplicar, {"Union"});
    B.Function("ImanAplicarCascada", &ImanAplicarCascada, {"Uniones", "Movidas"});
    B.Function("ImanAutoDetectar", &ImanAutoDetectar, {"Ancla", "Movil", "Union"});
    B.Function("ImanAutoDetectarGrupos", &ImanAutoDetectarGrupos, {"GrupoAncla", "GrupoMovil", "Union"});
    B.Function("ImanBuscarActiva", &ImanBuscarActiva, {"Uniones", "Seleccionadas"}, Pura);
    B.Function("ImanBuscarMovil", &ImanBuscarMovil, {"Uniones", "Movil"}, Pura);
    B.Function("ImanBuscarParaSeleccion", &ImanBuscarParaSeleccion, {"Uniones", "Seleccionadas"}, Pura);
    B.Function("ImanDeserializar", &ImanDeserializar, {"Texto", "Pantallas", "Nombres"}, Pura);
    // InOut marks the joint lists taken by non-const reference: the function reads the caller's
    // list and edits it in place.
    B.Function("ImanDeslizarSegunMovil", &ImanDeslizarSegunMovil, {InOut("Uniones"), "Indice"});
    B.Function("ImanDeslizDesdeUbicacion", &ImanDeslizDesdeUbicacion, {"Union", "UbicacionDeseada"}, Pura);
    B.Function("ImanFijarAngulo", &ImanFijarAngulo, {InOut("Uniones"), "Indice", "Angulo"});
    B.Function("ImanFijarGiro", &ImanFijarGiro, {InOut("Uniones"), "Indice", "Giro"});
    B.Function("ImanFijarLado", &ImanFijarLado, {InOut("Uniones"), "Indice", "Lado", "Alineacion"});
    B.Function("ImanInvertir", &ImanInvertir, {"Uniones", "Indice", "Nueva"});
    B.Function("ImanLimpiarInvalidas", &ImanLimpiarInvalidas, {InOut("Uniones")});
    B.Function("ImanMarcoBisagra", &ImanMarcoBisagra, {"Union", "Pivote", "Rotacion"}, Pura);
    B.Function("ImanNombre", &ImanNombre, {"Union", "bAncla", "PorDefecto"}, Pura);
    B.Function("ImanPose", &ImanPose, {"Union", "Ubicacion", "Rotacion"}, Pura);
    B.Function("ImanPuedeUnir", &ImanPuedeUnir, {"Uniones", "Ancla", "Movil"}, Pura);
    B.Function("ImanSeparar", &ImanSeparar, {InOut("Uniones"), "Pantalla"});
    B.Function("ImanSerializar", &ImanSerializar, {"Uniones", "Pantallas", "Nombres"}, Pura);
    B.Function("ImanUnirSeleccion", &ImanUnirSeleccion, {InOut("Uniones"), "Seleccionadas", "GrupoA", "GrupoB", "NombreA", "NombreB"});
    B.Function("PitchAplicar", &PitchAplicar, {"Seleccionadas", "Pantallas", "Pitches", "PitchDefecto", "PitchNuevo", "Uniones", "Cambiadas"});
    B.Function("PitchDeSeleccion", &PitchDeSeleccion, {"Seleccionadas", "Pitches", "PitchDefecto"}, Pura);
    B.Function("PitchInfo", &PitchInfo, {"Seleccionadas", "Pitches", "PitchDefecto"}, Pura);
}
