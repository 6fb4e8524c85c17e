#include "Library/StravikCompartirLibreria.h"

#include "Frame/StravikTipoDeMundo.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Library/StravikLibreria.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Engine/World.h"
#include "Object/ObjectIterator.h"
#include "UMG/UserWidget.h"

bool HayCambiosSinGuardarEnMundo()
{
    for (UUserWidget* Widget : TObjectRange<UUserWidget>())
    {
        const UWorld* Mundo = Widget->GetWorld();
        if (!Mundo || !AdmiteTipoDeMundo(Mundo->WorldType)) continue;
        const auto* Bandera = CastField<FBoolProperty>(Widget->GetClass()->FindPropertyByName("bCambiosSinGuardar"));
        if (Bandera && Bandera->GetPropertyValue_InContainer(Widget)) return true;
    }
    return false;
}

void AbrirCompartir(UStravikLibreria& Libreria)
{
    Libreria.Estado.clear();
    const std::string& Ruta = AjustesEscenografia().RutaVenueActual;
    const bool bGuardado = !HayCambiosSinGuardarEnMundo() && !Ruta.empty() && IFileManager::Get().FileExists(Ruta) &&
                           CaseBlind::Equals(FPaths::GetExtension(Ruta), "json");
    if (bGuardado) return;
    const std::string Aviso = Traducir("Save the venue first (SAVE VENUE): what is shared is the saved venue.");
    // The notice windows lie under the library's overlay: there the status line says it.
    if (Libreria.bAbierta) Libreria.MostrarError(Aviso);
    else MostrarAviso(Traducir("SHARE THIS VENUE"), Aviso);
}
