/*
 * Switches the venue room between shown and hidden, acting only when the wanted state differs from
 * the one recorded in Mundo. Each call of ActualizarOcultarRecinto first makes sure the data
 * manager's meshes are known, then refreshes the editor look if it is due, and then decides.
 * MallasRecinto and ColisionRecinto run in parallel by index, so what Ocultar records is what
 * Mostrar gives back to the same mesh.
 */
#include "Scenery/StravikOcultarRecinto.h"

#include "Core/CaseBlind.h"
#include "Engine/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Object/PropertyValue.h"
#include "Render/Materials/Material.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Shapes/StravikPantallas.h"

#include <algorithm>
#include <array>

namespace
{
    // The floor must stay first: TieneAspectoEditor reads the material of mesh 0.
    constexpr std::array<const char*, 6> NombresMallas = {"Piso_Recinto", "Techo_Recinto", "Pared_Fondo", "Pared_Frente", "Pared_Izquierda", "Pared_Derecha"};
    constexpr double IntervaloEditor = 0.25;

    // True when a data manager is at hand; a newly found one comes with its own meshes and starts shown.
    bool BuscarRecinto(USTRVEscenografiaMundo& Mundo, UWorld* World)
    {
        if (Mundo.DataManager.IsValid()) return true;
        Mundo.MallasRecinto.clear();
        const AActor* DataManager = DataManagerDelMundo(World, Mundo.DataManager);
        if (!DataManager) return false;
        // The room that was hidden is gone with its data manager: what was recorded of it belongs to no mesh now.
        Mundo.bRecintoOculto = false;
        Mundo.ColisionRecinto.clear();
        for (const char* Nombre : NombresMallas)
        {
            // A missing or non-primitive property still adds an empty entry, so the later meshes
            // keep their index.
            Mundo.MallasRecinto.emplace_back(Cast<UPrimitiveComponent>(GetPropertyByName<UObject*>(DataManager, Nombre).value_or(nullptr)));
        }
        return true;
    }

    bool TieneAspectoEditor(const USTRVEscenografiaMundo& Mundo)
    {
        // Without a floor mesh or a material on it the answer is false, and the room may be
        // hidden.
        const UPrimitiveComponent* Piso = Mundo.MallasRecinto.empty() ? nullptr : Mundo.MallasRecinto[0].Get();
        const UMaterialInterface* Material = Piso ? Piso->GetMaterial(0) : nullptr;
        const UMaterial* Base = Material ? Material->GetBaseMaterial() : nullptr;
        return Base && CaseBlind::Contains(Base->GetName(), "RecintoEditor");
    }

    bool HayRecintoCargado()
    {
        const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
        return std::any_of(Modelos.begin(), Modelos.end(), [](const FSTRVModelo& Modelo) {
            // The state alone is not enough: a model marked as loaded whose actor is gone no
            // longer hides the room.
            return Modelo.Tipo == ESTRVTipoModelo::Recinto && Modelo.Estado == ESTRVEstadoModelo::Cargado && Modelo.Actor.IsValid();
        });
    }

    void Ocultar(USTRVEscenografiaMundo& Mundo)
    {
        // Every setting first: a mesh named twice is recorded as it was, not as the first pass left it.
        Mundo.ColisionRecinto.clear();
        for (const TWeakObjectPtr<UPrimitiveComponent>& Malla : Mundo.MallasRecinto)
        {
            const UPrimitiveComponent* Viva = Malla.Get();
            // A mesh that is gone records NoCollision as a placeholder, which keeps both lists the
            // same length.
            Mundo.ColisionRecinto.push_back(static_cast<uint8_t>(Viva ? Viva->GetCollisionEnabled() : ECollisionEnabled::NoCollision));
        }
        for (const TWeakObjectPtr<UPrimitiveComponent>& Malla : Mundo.MallasRecinto)
        {
            if (UPrimitiveComponent* Viva = Malla.Get())
            {
                Viva->SetHiddenInGame(true);
                Viva->SetCollisionEnabled(ECollisionEnabled::NoCollision);
            }
        }
        Mundo.bRecintoOculto = true;
    }

    void Mostrar(USTRVEscenografiaMundo& Mundo)
    {
        for (size_t I = 0; I < Mundo.MallasRecinto.size(); ++I)
        {
            UPrimitiveComponent* Viva = Mundo.MallasRecinto[I].Get();
            if (!Viva) continue;
            Viva->SetHiddenInGame(false);
            // Entries match by index; a mesh with no recorded setting is shown with its collision
            // left alone.
            if (I < Mundo.ColisionRecinto.size()) Viva->SetCollisionEnabled(static_cast<ECollisionEnabled::Type>(Mundo.ColisionRecinto[I]));
        }
        Mundo.bRecintoOculto = false;
    }
}

void ActualizarOcultarRecinto(USTRVEscenografiaMundo& Mundo)
{
    UWorld* World = Mundo.GetWorld();
    if (!World || !BuscarRecinto(Mundo, World)) return;
    const double Ahora = World->GetTimeSeconds();
    // A look at 10.0 s sets the next one for 10.25 s; the calls in between use the stored
    // bVistaEditor, so a change of look can take that long to show.
    if (Ahora >= Mundo.ProximaRevisionRecinto)
    {
        Mundo.ProximaRevisionRecinto = Ahora + IntervaloEditor;
        Mundo.bVistaEditor = TieneAspectoEditor(Mundo);
    }
    const bool bOcultar = AjustesEscenografia().bOcultarRecinto && !Mundo.bVistaEditor && HayRecintoCargado();
    // Acting only on a change is essential: a second Ocultar in a row would record the NoCollision
    // set by the first, and Mostrar could no longer restore the real setting.
    if (bOcultar == Mundo.bRecintoOculto) return;
    if (bOcultar) Ocultar(Mundo);
    else Mostrar(Mundo);
}
