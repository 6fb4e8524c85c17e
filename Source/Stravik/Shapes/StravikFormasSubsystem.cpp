/*
 * Keeps what the screens show in step with the shape store. Tick finds the data manager and its
 * screens; for each screen AplicarFormaActor brings the material parameters up to date and then
 * lets AplicarRecorteActor choose between source mesh and cut mesh. The state kept per screen ties
 * the two together: the first reads the slice name and the second uses it, while the stored hash
 * and shape tell whether the material needs new values. Purgar comes last, because it judges what
 * is in use by those states and by the meshes on show.
 */
#include "Shapes/StravikFormasSubsystem.h"

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Frame/StravikTipoDeMundo.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/Texture.h"
#include "Shapes/StravikMascara.h"
#include "Shapes/StravikPantallas.h"

#include <algorithm>

IMPLEMENT_CLASS(UStravikFormasSubsystem, "/Script/Stravik", CLASS_None)

void UStravikFormasSubsystem::BindMembers(TClassBuilder<UStravikFormasSubsystem>& B)
{
    // These are the maps behind the two caches, not the cache members themselves, although the
    // first is registered under the name of one. As properties their raw pointers are visible to
    // the object system; Transient keeps them out of saved data.
    B.Property<&UStravikFormasSubsystem::TexturasPorForma>("Texturas", CPF_Transient | CPF_Private);
    B.Property<&UStravikFormasSubsystem::MallasRecortadas>("Recortes", CPF_Transient | CPF_Private);
}

namespace
{
    UMaterialInstanceDynamic* MaterialDinamico(const UStaticMeshComponent* Componente)
    {
        return Componente ? Cast<UMaterialInstanceDynamic>(Componente->GetMaterial(0)) : nullptr;
    }
}

void UStravikFormasSubsystem::Deinitialize()
{
    Vaciar();
    Super::Deinitialize();
}

bool UStravikFormasSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
    return AdmiteTipoDeMundo(WorldType);
}

TStatId UStravikFormasSubsystem::GetStatId() const
{
    RETURN_QUICK_DECLARE_CYCLE_STAT(UStravikFormasSubsystem, STATGROUP_Tickables);
}

// Looks up without inserting, so asking about a screen leaves no state behind.
const FSTRVEstadoFormaActor* UStravikFormasSubsystem::EstadoDe(const AActor* Pantalla) const
{
    const auto Estado = EstadosFormaPorActor.find(TWeakObjectPtr<AActor>(Pantalla));
    return Estado == EstadosFormaPorActor.end() ? nullptr : &Estado->second;
}

void UStravikFormasSubsystem::Tick(float)
{
    // The last shape can leave the store while screens still show it. A nonzero HashAplicado or a
    // cut mesh keeps the tick active until the defaults are back; a later tick then finds nothing
    // active and empties states and caches.
    const bool bActivo = !FormasPorSlice().empty() || std::any_of(EstadosFormaPorActor.begin(), EstadosFormaPorActor.end(), [](const auto& Par) {
                             return Par.second.HashAplicado != 0 || Par.second.bRecorteMostrado;
                         });
    if (!bActivo)
    {
        if (!EstadosFormaPorActor.empty() || !Texturas.EstaVacia() || !Recortes.EstaVacia()) Vaciar();
        return;
    }
    AActor* Manager = DataManagerDelMundo(GetWorld(), DataManager);
    if (!Manager) return;
    const std::vector<AActor*> Pantallas = PantallasActivas(Manager);

    std::erase_if(EstadosFormaPorActor, [](const auto& Par) { return !Par.first.IsValid(); });
    const bool bCambio = VersionFormas() != UltimaVersionFormas;
    if (bCambio)
    {
        // An empty name makes AplicarFormaActor read the name and compare the shape again.
        // HashAplicado stays, so a screen whose shape is unchanged gets no new flips or mask.
        for (auto& [Actor, Estado] : EstadosFormaPorActor) Estado.NombreSlice.clear();
    }
    for (AActor* Pantalla : Pantallas) AplicarFormaActor(Pantalla);
    UltimaVersionFormas = VersionFormas();
    if (bCambio) Purgar();
}

void UStravikFormasSubsystem::AplicarFormaActor(AActor* Pantalla)
{
    FSTRVEstadoFormaActor& Estado = EstadosFormaPorActor[TWeakObjectPtr<AActor>(Pantalla)];
    UMaterialInstanceDynamic* Material = MaterialDinamico(ComponenteMallaPantalla(Pantalla));
    if (Material && (Material != Estado.Material.Get() || Estado.NombreSlice.empty()))
    {
        // What was set on the old instance says nothing about the new one. With the record back at
        // 0, a shape with content differs from it and is applied in full.
        if (Material != Estado.Material.Get())
        {
            Estado.Material = Material;
            Estado.HashAplicado = 0;
            Estado.FormaAplicada = {};
        }
        // When no name can be read it stays empty: the flips and mask are left as they are, and
        // the name is asked for again at the next active tick.
        Estado.NombreSlice = DatosSliceDePantalla(Pantalla);
        const FSTRVFormaSlice* Forma = Estado.NombreSlice.empty() ? nullptr : BuscarFormaSlice(Estado.NombreSlice);
        const uint32_t Hash = Forma ? HashForma(*Forma) : 0;
        // Equal hashes do not prove equal shapes, hence the full comparison. Without a shape Hash
        // is 0, so only a screen that had one applied is reset.
        const bool bOtraForma = Hash != Estado.HashAplicado || (Forma && !MismaForma(*Forma, Estado.FormaAplicada));
        if (!Estado.NombreSlice.empty() && bOtraForma)
        {
            if (Forma && Hash != 0)
            {
                Material->SetScalarParameterValue(ParametroFlipH, Forma->FlipH ? 1.0f : 0.0f);
                Material->SetScalarParameterValue(ParametroFlipV, Forma->FlipV ? 1.0f : 0.0f);
                const bool bConMascara = Forma->Contorno.size() > 2 || !Forma->Mascaras.empty();
                if (UTexture2D* Textura = bConMascara ? TexturaMascara(this, *Forma) : TexturaBlanca())
                {
                    Material->SetTextureParameterValue(ParametroMascara, Textura);
                }
                Estado.HashAplicado = Hash;
                Estado.FormaAplicada = *Forma;
            }
            else
            {
                Material->SetScalarParameterValue(ParametroFlipH, 0.0f);
                Material->SetScalarParameterValue(ParametroFlipV, 0.0f);
                if (UTexture2D* Blanca = TexturaBlanca()) Material->SetTextureParameterValue(ParametroMascara, Blanca);
                Estado.HashAplicado = 0;
                Estado.FormaAplicada = {};
            }
        }
    }
    // Runs even when the material needed nothing, so that a mesh set from elsewhere is noticed. It
    // needs the slice name read above.
    AplicarRecorteActor(Pantalla, Estado);
}

void UStravikFormasSubsystem::AplicarRecorteActor(AActor* Pantalla, FSTRVEstadoFormaActor& Estado)
{
    UStaticMeshComponent* Componente = ComponenteMallaPantalla(Pantalla);
    UStaticMesh* Mostrada = Componente ? Componente->GetStaticMesh() : nullptr;
    if (!Mostrada)
    {
        Estado.bRecorteMostrado = false;
        return;
    }
    // The mesh on show may itself be a cut, so the choice starts from its source; otherwise a
    // changed outline would be cut out of the previous cut.
    UStaticMesh* Fuente = MallaOriginalDeRecorte(Mostrada);
    UStaticMesh* Destino = Fuente;
    const FSTRVFormaSlice* Forma = Estado.NombreSlice.empty() ? nullptr : BuscarFormaSlice(Estado.NombreSlice);
    if (Forma && FormaTieneRecorte(*Forma) && !EsMallaTransitoria(Fuente))
    {
        // When no cut comes back, Destino stays at the source and the screen shows its whole
        // surface.
        if (UStaticMesh* Corte = MallaRecortada(this, Fuente, *Forma)) Destino = Corte;
    }
    if (Destino != Mostrada) Componente->SetStaticMesh(Destino);
    Estado.bRecorteMostrado = Destino != Fuente;

    if (UMaterialInstanceDynamic* Material = MaterialDinamico(Componente))
    {
        // Asked of the component again, since SetStaticMesh may just have changed its mesh. The
        // parameter is only ever set here to exactly 0 or 1, so comparing floats for equality
        // works and spares repeated calls.
        const float Invertir = EsMallaTransitoria(Componente->GetStaticMesh()) ? 1.0f : 0.0f;
        if (Material->K2_GetScalarParameterValue(ParametroInvertirCara) != Invertir) Material->SetScalarParameterValue(ParametroInvertirCara, Invertir);
    }
}

void UStravikFormasSubsystem::Purgar()
{
    // The callbacks return true for what is to be kept. A texture is in use while a screen's
    // HashAplicado equals its hash; a cut is in use only while a component shows that very mesh,
    // so its hash is ignored.
    Texturas.Purgar([this](uint32_t Hash, UTexture2D*) {
        return std::any_of(EstadosFormaPorActor.begin(), EstadosFormaPorActor.end(), [Hash](const auto& Par) { return Par.second.HashAplicado == Hash; });
    });
    Recortes.Purgar([this](uint32_t, UStaticMesh* Malla) {
        return Malla && std::any_of(EstadosFormaPorActor.begin(), EstadosFormaPorActor.end(), [Malla](const auto& Par) {
                   const UStaticMeshComponent* Componente = ComponenteMallaPantalla(Par.first.Get());
                   return Componente && Componente->GetStaticMesh() == Malla;
               });
    });
}

void UStravikFormasSubsystem::Vaciar()
{
    EstadosFormaPorActor.clear();
    Texturas.Vaciar();
    Recortes.Vaciar();
}
