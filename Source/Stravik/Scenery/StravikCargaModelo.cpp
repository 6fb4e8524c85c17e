/*
 * Moves a scenery model from file path to visible actor, one state per call of AvanzarCargaModelo.
 * The load record in Modelo.Carga holds the parse task and the clocks; the model record holds the
 * state, the actor and the measured results. AvanzarLectura polls the parse and spawns a hidden
 * actor, AvanzarCreacion watches its meshes arrive, and TerminarCargaModelo does the rest in one
 * go, in an order its steps depend on. DescargarModelo drops the load record but leaves the actor,
 * so whoever gives up on a build must destroy the actor as well.
 */
#include "Scenery/StravikCargaModelo.h"

#include "Core/Clock.h"
#include "Core/StringUtil.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Frame/StravikLog.h"
#include "GltfRuntime/glTFRuntimeAsset.h"
#include "GltfRuntime/glTFRuntimeParseTask.h"
#include "Interface/StravikToast.h"
#include "Math/Quat.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/Texture.h"
#include "Scenery/StravikColisionModelo.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikModeloAsync.h"
#include "Scenery/StravikTextoModelo.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace
{
    // Pieces at least this large (half extent, cm) are broken exports, not scenery.
    constexpr double MaxSemiejePieza = 10000000.0;
    // These three are compared with the largest side in metres after the model's scale is applied.
    constexpr double MetrosRecinto = 20.0;
    constexpr double MetrosEnorme = 400.0;
    constexpr double MetrosDiminuto = 0.5;

    double Ahora()
    {
        return FPlatformTime::Seconds();
    }

    // The status line in one log line.
    void AnotarEstado(const FSTRVModelo& Modelo)
    {
        const std::string Texto = StringUtil::ReplaceAll(TextoEstadoDe(Modelo).ToString(), "\n", "; ");
        UE_LOG(LogStravik, Log, "Scenery model %s: %s", Modelo.Archivo.c_str(), Texto.c_str());
    }

    // Sets the state before logging, so the line reports the failure. It releases nothing: the
    // timeouts drop the load record before they call it.
    void Fallar(FSTRVModelo& Modelo)
    {
        Modelo.Estado = ESTRVEstadoModelo::Fallido;
        AnotarEstado(Modelo);
    }

    // Counts the static mesh components that already have a mesh; this is the progress
    // AvanzarCreacion watches.
    int32_t MallasConMalla(const AActor& Actor)
    {
        std::vector<UStaticMeshComponent*> Mallas;
        Actor.GetComponents(Mallas);
        return static_cast<int32_t>(std::count_if(Mallas.begin(), Mallas.end(), [](const UStaticMeshComponent* Malla) { return Malla->GetStaticMesh(); }));
    }

    // Counts mesh components of every kind, filled or empty, which makes it the total to wait for.
    int32_t ComponentesDeMalla(const AActor& Actor)
    {
        std::vector<UMeshComponent*> Mallas;
        Actor.GetComponents(Mallas);
        return static_cast<int32_t>(Mallas.size());
    }

    // Spawns the model's actor around the parsed document; null when that cannot be.
    ASTRVModeloAsync* CrearActor(USTRVEscenografiaMundo& Mundo, std::shared_ptr<FGltfDocument> Documento)
    {
        UWorld* World = Mundo.GetWorld();
        auto* Asset = Documento && World ? NewObject<UglTFRuntimeAsset>(GetTransientPackage()) : nullptr;
        if (!Asset) return nullptr;
        // A document the asset refuses and a spawn that fails both end as a null actor, so one
        // cleanup covers them.
        ASTRVModeloAsync* Actor = Asset->SetDocument(std::move(Documento))
                                      ? World->SpawnActorDeferred<ASTRVModeloAsync>(ASTRVModeloAsync::StaticClass(), FTransform::Identity)
                                      : nullptr;
        if (!Actor)
        {
            // No actor refers to the asset yet, so it is handed to the garbage collector here.
            Asset->MarkAsGarbage();
            return nullptr;
        }
        // The asset and its settings must be in place before FinishSpawning, which runs the
        // actor's construction and start.
        Actor->Asset = Asset;
        FglTFRuntimeStaticMeshConfig& Config = Actor->StaticMeshConfig;
        Config.bBuildComplexCollision = false;
        Config.CollisionComplexity = CTF_UseComplexAsSimple;
        Config.bAllowCPUAccess = true;
        Config.MaterialsConfig.bGeneratesMipMaps = true;
        // The cap is read at this point of each load, so changing it does not alter an actor
        // already spawned.
        Config.MaterialsConfig.ImagesConfig.MaxWidth = AjustesEscenografia().TopeTexturas;
        Config.MaterialsConfig.ImagesConfig.MaxHeight = AjustesEscenografia().TopeTexturas;
        // Stays hidden until TerminarCargaModelo has measured and placed it, so no half-built
        // model shows at the origin.
        Actor->SetActorHiddenInGame(true);
        Actor->FinishSpawning(FTransform::Identity);
        return Actor;
    }

    void AvanzarLectura(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo, double Tiempo)
    {
        FSTRVCargaModelo& Carga = *Modelo.Carga;
        if (!Carga.Tarea || !Carga.Tarea->IsFinished())
        {
            // A parse that never ends would hold every other model back; its record waits as an orphan.
            if (Tiempo - Carga.InicioCarga > MaxSegundosLectura)
            {
                UE_LOG(LogStravik, Warning, "Scenery model %s: still being read after %.0f s, given up", Modelo.Archivo.c_str(), MaxSegundosLectura);
                // This clears Modelo.Carga, so the Carga reference must not be used afterwards.
                // The running parse is kept in CargasHuerfanas.
                DescargarModelo(Modelo);
                Fallar(Modelo);
            }
            return;
        }
        // Taking the task out leaves the record without one, so a later DescargarModelo does not
        // take it for a parse still running.
        const std::shared_ptr<FglTFRuntimeParseTask> Tarea = std::move(Carga.Tarea);
        Tarea->Wait();
        ASTRVModeloAsync* Actor = CrearActor(Mundo, Tarea->GetResult());
        if (!Actor)
        {
            Modelo.Carga = nullptr;
            Fallar(Modelo);
            return;
        }
        Modelo.Actor = Actor;
        Mundo.ActoresModelo.emplace_back(Actor);
        Modelo.MallasTotal = ComponentesDeMalla(*Actor);
        Modelo.Estado = ESTRVEstadoModelo::Creando;
        // The build's clock starts now; a parse of 200 s takes nothing from the 120 s allowed
        // without progress.
        Carga.UltimoAvance = Tiempo;
        // With no mesh components there is nothing to wait for, so the load finishes in this same
        // step.
        if (Modelo.MallasTotal == 0) TerminarCargaModelo(Mundo, Modelo);
    }

    void AvanzarCreacion(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo, double Tiempo)
    {
        auto* Actor = Cast<ASTRVModeloAsync>(Modelo.Actor.Get());
        if (!Actor)
        {
            // A vanished actor returns the model to waiting instead of counting as a failed load.
            Modelo.Estado = ESTRVEstadoModelo::EnEspera;
            DescargarModelo(Modelo);
            return;
        }
        FSTRVCargaModelo& Carga = *Modelo.Carga;
        Modelo.MallasListas = MallasConMalla(*Actor);
        // Any change in the count restarts the clock. With the last mesh at 50 s, a next one at
        // 160 s is in time, but none by 171 s ends the load.
        if (Modelo.MallasListas != Carga.UltimaCuenta)
        {
            Carga.UltimaCuenta = Modelo.MallasListas;
            Carga.UltimoAvance = Tiempo;
        }
        // Tested before the timeout, so a build that completes on a late tick is still accepted.
        if (Actor->bEscenasCargadas)
        {
            TerminarCargaModelo(Mundo, Modelo);
        }
        else if (Tiempo - Carga.UltimoAvance > MaxSegundosSinAvance)
        {
            DescargarModelo(Modelo);
            Actor->Destroy();
            Modelo.Actor = nullptr;
            Fallar(Modelo);
        }
    }

    // The model blocks the technician and nothing else; traces by object type still find it.
    void SoloBloqueaAlTecnico(UPrimitiveComponent& Componente)
    {
        Componente.SetCollisionEnabled(ECollisionEnabled::QueryOnly);
        // Ignoring all channels has to come first; after the pawn line it would wipe out that one
        // exception.
        Componente.SetCollisionResponseToAllChannels(ECR_Ignore);
        Componente.SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
        Componente.SetGenerateOverlapEvents(false);
    }

    bool EsPiezaRota(const UPrimitiveComponent& Componente, const FBoxSphereBounds& Limites)
    {
        // A static mesh without a first detail level or without triangles is broken whatever its
        // bounds; other primitives are judged by bounds alone.
        if (const auto* Malla = Cast<UStaticMeshComponent>(&Componente))
        {
            const UStaticMesh* Estatica = Malla->GetStaticMesh();
            const FStaticMeshLODResources* Nivel = Estatica ? Estatica->GetLODResources(0) : nullptr;
            if (!Nivel || Nivel->GetNumTriangles() == 0) return true;
        }
        // NaN needs its own test, because comparing it with the limit gives false and the piece
        // would pass as sound. The limit is a half extent of 100 km.
        const bool bFinitos = !Limites.Origin.ContainsNaN() && !Limites.BoxExtent.ContainsNaN() && std::isfinite(Limites.SphereRadius);
        return !bFinitos || Limites.BoxExtent.GetMax() >= MaxSemiejePieza;
    }

    // Hides the broken pieces and measures the others, in the model's own space.
    void Medir(AActor& Actor, FSTRVModelo& Modelo)
    {
        // The box starts inside out, so the first sound piece sets both corners.
        FVector Minimo(INFINITY), Maximo(-INFINITY);
        bool bCaja = false;
        Modelo.PiezasOcultas = 0;
        std::vector<UPrimitiveComponent*> Primitivas;
        Actor.GetComponents(Primitivas);
        for (UPrimitiveComponent* Primitiva : Primitivas)
        {
            if (!Primitiva->IsRegistered()) continue;
            // Bounds come out in world space, which equals the model's own space only because the
            // caller has reset the actor's transform to identity.
            const FBoxSphereBounds Limites = Primitiva->CalcBounds(Primitiva->GetComponentTransform());
            if (EsPiezaRota(*Primitiva, Limites))
            {
                Primitiva->SetVisibility(false, true);
                Primitiva->SetCollisionEnabled(ECollisionEnabled::NoCollision);
                ++Modelo.PiezasOcultas;
                continue;
            }
            // A piece with no extent would only pull the box towards its origin. A flat floor of
            // 10 by 10 m still counts, as its largest side is above zero.
            if (Limites.BoxExtent.GetMax() <= 0.0) continue;
            Minimo = Minimo.ComponentMin(Limites.Origin - Limites.BoxExtent);
            Maximo = Maximo.ComponentMax(Limites.Origin + Limites.BoxExtent);
            bCaja = true;
        }
        // The size is in metres, but centre and base stay in centimetres. With X from -500 to
        // 1500, the size is 20 and CentroX is 500.
        Modelo.Tamano = bCaja ? (Maximo - Minimo) / 100.0 : FVector::ZeroVector;
        Modelo.CentroX = bCaja ? (Minimo.X + Maximo.X) / 2.0 : 0.0;
        Modelo.CentroY = bCaja ? (Minimo.Y + Maximo.Y) / 2.0 : 0.0;
        Modelo.BaseZ = bCaja ? Minimo.Z : 0.0;
    }

    // Triangles are counted per component, so two chairs sharing a 500-triangle mesh add 1000.
    // Textures go through a set, so one used by many materials is weighed once. Pieces hidden by
    // Medir are not left out.
    void Contar(const AActor& Actor, FSTRVModelo& Modelo)
    {
        Modelo.Triangulos = 0;
        std::unordered_set<const UTexture*> Texturas;
        std::vector<UMeshComponent*> Mallas;
        Actor.GetComponents(Mallas);
        for (const UMeshComponent* Malla : Mallas)
        {
            if (const auto* Estatica = Cast<UStaticMeshComponent>(Malla))
            {
                const UStaticMesh* Datos = Estatica->GetStaticMesh();
                if (const FStaticMeshLODResources* Nivel = Datos ? Datos->GetLODResources(0) : nullptr) Modelo.Triangulos += Nivel->GetNumTriangles();
            }
            for (int32_t Ranura = 0; Ranura < Malla->GetNumMaterials(); ++Ranura)
            {
                // Only dynamic material instances are searched for textures; slots with other
                // materials add nothing.
                const auto* Material = Cast<UMaterialInstanceDynamic>(Malla->GetMaterial(Ranura));
                if (!Material) continue;
                std::vector<FMaterialParameterInfo> Parametros;
                std::vector<FGuid> Ids;
                Material->GetAllTextureParameterInfo(Parametros, Ids);
                for (const FMaterialParameterInfo& Parametro : Parametros)
                {
                    UTexture* Textura = nullptr;
                    if (Material->GetTextureParameterValue(Parametro, Textura) && IsValid(Textura)) Texturas.insert(Textura);
                }
            }
        }
        int64_t Bytes = 0;
        for (const UTexture* Textura : Texturas) Bytes += Textura->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal);
        Modelo.NumTexturas = static_cast<int32_t>(Texturas.size());
        Modelo.MegasTexturas = static_cast<float>(static_cast<double>(Bytes) / (1024.0 * 1024.0));
    }

    void AvisarTamano(UWorld* World, const FSTRVModelo& Modelo)
    {
        const double Mayor = Modelo.Tamano.GetMax() * Modelo.Escala;
        if (Mayor > MetrosEnorme)
        {
            MostrarToastEnMundo(World, "The 3D model is huge (over 400 m): it was probably exported in centimeters. Try SCALE 0.01 in SCENERY.");
        }
        else if (!(Mayor >= MetrosDiminuto))
        {
            // The negated comparison also brings a size that is not a number here, as well as the
            // zero size of a model with nothing to measure.
            MostrarToastEnMundo(World, "The 3D model is tiny (under 50 cm): check the export units (meters). Adjust SCALE in SCENERY.");
        }
    }
}

std::vector<std::shared_ptr<FSTRVCargaModelo>>& CargasHuerfanas()
{
    // The shared pointers keep each record, and through it the running task, alive after its model
    // has let go.
    static std::vector<std::shared_ptr<FSTRVCargaModelo>> Cargas;
    return Cargas;
}

bool IniciarCargaModelo(FSTRVModelo& Modelo)
{
    if (Modelo.Ruta.empty())
    {
        Fallar(Modelo);
        return false;
    }
    // Replaces whatever load record the model had, so an earlier load must be dropped with
    // DescargarModelo first.
    auto Carga = std::make_shared<FSTRVCargaModelo>();
    Carga->InicioCarga = Ahora();
    Carga->Tarea = glTFRuntimeParseFileAsync(Modelo.Ruta);
    Modelo.Carga = std::move(Carga);
    Modelo.Estado = ESTRVEstadoModelo::Leyendo;
    return true;
}

void AvanzarCargaModelo(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo)
{
    if (!Modelo.Carga)
    {
        // This applies whatever the state was, so a settled model without a load record must not
        // be passed in.
        Modelo.Estado = ESTRVEstadoModelo::EnEspera;
        return;
    }
    // One state per call: a model that turns to Creando in AvanzarLectura is first checked for
    // meshes on the next call.
    if (Modelo.Estado == ESTRVEstadoModelo::Leyendo) AvanzarLectura(Mundo, Modelo, Ahora());
    else if (Modelo.Estado == ESTRVEstadoModelo::Creando) AvanzarCreacion(Mundo, Modelo, Ahora());
}

void TerminarCargaModelo(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo)
{
    AActor* Actor = Modelo.Actor.Get();
    if (!Actor)
    {
        Fallar(Modelo);
        return;
    }
    // Collision is set before Medir, which turns it off again for broken pieces. The other way
    // round, the hidden pieces would block the technician.
    std::vector<UPrimitiveComponent*> Primitivas;
    Actor->GetComponents(Primitivas);
    for (UPrimitiveComponent* Primitiva : Primitivas) SoloBloqueaAlTecnico(*Primitiva);
    Actor->SetActorTransform(FTransform::Identity);
    Medir(*Actor, Modelo);
    // Decided once: a 15 m model at scale 2 measures 30 m and becomes Recinto, at scale 1 Objeto.
    // The result replaces Automatico, so later scale changes do not reclassify it.
    if (Modelo.Tipo == ESTRVTipoModelo::Automatico)
    {
        Modelo.Tipo = Modelo.Tamano.GetMax() * Modelo.Escala >= MetrosRecinto ? ESTRVTipoModelo::Recinto : ESTRVTipoModelo::Objeto;
    }
    Contar(*Actor, Modelo);
    Modelo.SegundosCarga = Modelo.Carga ? Ahora() - Modelo.Carga->InicioCarga : 0.0;
    CrearLucesModelo(Modelo);
    Modelo.UltimoBrillo = -1.0f;
    Modelo.Estado = ESTRVEstadoModelo::Cargado;
    // Set to the total because components that are not static meshes, or stayed empty, are missing
    // from the running count.
    Modelo.MallasListas = Modelo.MallasTotal;
    Modelo.bTransformacionPendiente = true;
    // Needs the centre and base from Medir, and comes before the actor is shown so that it appears
    // already in place.
    AplicarTransformacionModelo(Modelo);
    Actor->SetActorHiddenInGame(false);
    AvisarTamano(Mundo.GetWorld(), Modelo);
    PrepararColisionModelo(Mundo, Modelo);
    AnotarEstado(Modelo);
}

void AplicarTransformacionModelo(FSTRVModelo& Modelo)
{
    AActor* Actor = Modelo.Actor.Get();
    if (!Actor) return;
    // Half the turn in radians, as a quaternion about Z wants it: 90 degrees gives a sine and
    // cosine of 0.7071.
    const double Medio = Modelo.Giro * UE_PI / 360.0;
    const FQuat Giro(0.0, 0.0, std::sin(Medio), std::cos(Medio));
    const double Escala = Modelo.Escala;
    const FVector Lugar = FVector(Modelo.X, Modelo.Y, Modelo.Z) * 100.0;
    // The footprint's centre is scaled and turned like the model, then subtracted. With CentroX
    // 500, scale 2, a turn of 90 and X at 10, the translation is (1000, -1000), which puts the
    // centre at (1000, 0).
    FVector Traslacion = Lugar + Giro.RotateVector(FVector(-Escala * Modelo.CentroX, -Escala * Modelo.CentroY, -Escala * Modelo.BaseZ));
    // If the centring yields no usable number it is dropped first, and the position itself only if
    // that is bad too.
    if (Traslacion.ContainsNaN()) Traslacion = Lugar.ContainsNaN() ? FVector::ZeroVector : Lugar;
    Actor->SetActorTransform(FTransform(Giro, Traslacion, FVector(Escala)));
    // Without an actor the early return leaves the flag set, so the move stays pending.
    Modelo.bTransformacionPendiente = false;
}

void DescargarModelo(FSTRVModelo& Modelo)
{
    if (!Modelo.Carga) return;
    FSTRVCargaModelo& Carga = *Modelo.Carga;
    for (const TWeakObjectPtr<UBodySetup>& Cuerpo : Carga.CuerposEnCocina)
    {
        // The bodies are held weakly, so those already collected are skipped.
        if (UBodySetup* Vivo = Cuerpo.Get()) Vivo->AbortPhysicsMeshAsyncCreation();
    }
    Carga.CuerposEnCocina.clear();
    Carga.CuerposPorCocinar.clear();
    Carga.ComponentesPorRefrescar.clear();
    Carga.CocinasPendientes = 0;
    // Has to run while the record still exists, since the held character is kept in it.
    SoltarPersonaje(Carga);
    // The record is shared with the orphan list before the model lets go; otherwise its last owner
    // could vanish while the worker still runs.
    if (Carga.Tarea && !Carga.Tarea->IsFinished()) CargasHuerfanas().push_back(Modelo.Carga);
    Modelo.Carga = nullptr;
    Modelo.bPreparandoColision = false;
}
