/*
 * Registers console commands that import glTF models into the running world and then turn, move,
 * light, list or delete them, reporting through on-screen messages. They share state through
 * function-local statics: the imported actors, their names and the two test lights, all held
 * weakly, so an actor destroyed elsewhere simply drops out. Importar resolves a path, loads and
 * spawns the actor, sets it on the origin and records it; the other model commands act on what
 * ModelosVivos still finds alive. Lengths are typed and printed in metres and multiplied by 100
 * for world units.
 */
#include "Scenery/StravikPrueba3D.h"

#include "Core/CaseBlind.h"
#include "Core/Clock.h"
#include "Core/ConsoleManager.h"
#include "Core/FileManager.h"
#include "Core/Lex.h"
#include "Core/Paths.h"
#include "Core/PathConfinement.h"
#include "Core/StringUtil.h"
#include "Engine/ActorIterator.h"
#include "Engine/Engine.h"
#include "Engine/LightActors.h"
#include "Engine/LightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "GltfRuntime/glTFRuntimeAssetActor.h"
#include "GltfRuntime/glTFRuntimeFunctionLibrary.h"
#include "Math/MathUtility.h"
#include "Object/ObjectGlobals.h"
#include "Render/EngineResources.h"
#include "Render/Textures/TextureCube.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <unordered_set>

namespace
{
    constexpr float SegundosAviso = 15.0f;
    constexpr const char* Uso = "No encuentro el archivo. Uso: strv.Importar3D old_factory_free";
    // The room parts of the content's data manager, in the order they are looked for.
    constexpr std::array<const char*, 6> PartesRecinto = {"Pared_Fondo", "Pared_Izquierda", "Pared_Derecha", "Pared_Frente", "Techo_Recinto", "Piso_Recinto"};
    // The box lit when no model lives: the default room, in world units.
    const FBox CajaPorDefecto(FVector(-1500.0, -1000.0, 0.0), FVector(1500.0, 1000.0, 600.0));

    // Key -1 adds a new message each time instead of replacing one, so a command that reports
    // several models shows them all. Without an engine nothing happens.
    void Avisar(const std::string& Texto, FColor Color = FColor::Cyan)
    {
        if (GEngine) GEngine->AddOnScreenDebugMessage(-1, SegundosAviso, Color, "[3D] " + Texto, true, FVector2D::UnitVector);
    }

    // PorDefecto covers only a missing argument. One that is present goes through LexFromString,
    // with 0.0 as the starting value.
    double Numero(const std::vector<std::string>& Argumentos, size_t Indice, double PorDefecto)
    {
        if (Indice >= Argumentos.size()) return PorDefecto;
        double Valor = 0.0;
        LexFromString(Valor, Argumentos[Indice]);
        return Valor;
    }

    // A light setting goes into a float.
    bool CabeEnFloat(double Valor)
    {
        // Guards the narrowing casts of the light commands. A ceiling argument of 1e36 is turned
        // away, because times 500 it gives 5e38 and a float ends near 3.4e38.
        return std::isfinite(Valor) && std::fabs(Valor) <= FLT_MAX;
    }

    // Returns a separate list of plain pointers, so Borrar can destroy actors while walking it;
    // use it within one command and do not keep it. Entries whose actor is gone are skipped here
    // but stay in ModelosPrueba until Borrar clears it.
    std::vector<AActor*> ModelosVivos()
    {
        std::vector<AActor*> Vivos;
        for (const TWeakObjectPtr<AActor>& Modelo : ModelosPrueba())
        {
            if (AActor* Vivo = Modelo.Get()) Vivos.push_back(Vivo);
        }
        return Vivos;
    }

    // The false includes components without collision. Extension is half the size, which is what
    // BuildAABB expects.
    FBox LimitesDe(const AActor& Actor)
    {
        FVector Origen, Extension;
        Actor.GetActorBounds(false, Origen, Extension);
        return FBox::BuildAABB(Origen, Extension);
    }

    // Meant for at least one actor: Girar returns early on an empty list and Luz takes
    // CajaPorDefecto instead.
    FBox LimitesModelos(const std::vector<AActor*>& Vivos)
    {
        FBox Caja;
        for (const AActor* Vivo : Vivos) Caja += LimitesDe(*Vivo);
        return Caja;
    }

    // A folder counts only when its own name ends in glb or gltf. A plain model folder does not,
    // which lets ResolverRutaModelo go on to the scene.gltf inside it.
    bool HayAlgo(const std::string& Ruta)
    {
        if (IFileManager::Get().FileExists(Ruta)) return true;
        const std::string Extension = FPaths::GetExtension(Ruta);
        return IFileManager::Get().DirectoryExists(Ruta) && (CaseBlind::Equals(Extension, "glb") || CaseBlind::Equals(Extension, "gltf"));
    }

    // The name scene.gltf tells models apart no better than a number would, so the folder gives
    // the name: old_factory_free/scene.gltf becomes old_factory_free. The path is made full first
    // so that a bare scene.gltf has a folder too.
    std::string NombreVisible(const std::string& Ruta)
    {
        if (CaseBlind::EndsWith(Ruta, "scene.gltf")) return FPaths::GetBaseFilename(FPaths::GetPath(FPaths::ConvertRelativePathToFull(Ruta)));
        return FPaths::GetBaseFilename(Ruta);
    }

    void Importar(const std::vector<std::string>& Argumentos, UWorld* World)
    {
        if (!World) return;
        // Joining the arguments again lets a path with blanks be typed without quotes.
        const std::string Ruta = ResolverRutaModelo(StringUtil::Join(Argumentos, " "));
        if (Ruta.empty())
        {
            Avisar(Uso, FColor::Red);
            return;
        }
        const double Inicio = FPlatformTime::Seconds();
        UglTFRuntimeAsset* Asset = UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(Ruta, false);
        if (!Asset)
        {
            Avisar("No se pudo leer el archivo: " + Ruta, FColor::Red);
            return;
        }
        // Spawning is deferred so that the asset and the collision setting are in place before
        // FinishSpawning starts the actor. CTF_UseComplexAsSimple makes collision use the
        // triangles of the mesh itself.
        auto* Actor = World->SpawnActorDeferred<AglTFRuntimeAssetActor>(nullptr, FTransform::Identity);
        if (!Actor) return;
        Actor->Asset = Asset;
        Actor->StaticMeshConfig.CollisionComplexity = CTF_UseComplexAsSimple;
        Actor->FinishSpawning(FTransform::Identity);
        NombresPrueba()[Actor] = NombreVisible(Ruta);
        // Measured only after FinishSpawning, when the actor has its meshes. The offset centres
        // the box on X and Y and puts its bottom at Z 0: a box from (200, -100, -50) to (600, 300,
        // 250) moves by (-400, -100, 50).
        const FBox Caja = LimitesDe(*Actor);
        Actor->AddActorWorldOffset(FVector(-Caja.GetCenter().X, -Caja.GetCenter().Y, -Caja.Min.Z));
        ModelosPrueba().emplace_back(Actor);
        // Needs the name stored above. The time covers loading, spawning and placing.
        InformarModelo(*Actor, FPlatformTime::Seconds() - Inicio);
    }

    // Counts only the actors still alive but empties both containers, stale entries included. The
    // test lights stay; strv.Luz3D 0 removes those.
    void Borrar()
    {
        int32_t Borrados = 0;
        for (AActor* Vivo : ModelosVivos())
        {
            Vivo->Destroy();
            ++Borrados;
        }
        ModelosPrueba().clear();
        NombresPrueba().clear();
        Avisar(Printf("Borrados %d modelos.", Borrados));
    }

    // The 0.0 stands in for a load time, so these reports read 0.00 s.
    void Info()
    {
        for (const AActor* Vivo : ModelosVivos()) InformarModelo(*Vivo, 0.0);
    }

    // Turns all models as one group about the vertical axis through their common centre, by 90
    // degrees when no argument is given. Heights do not change.
    void Girar(const std::vector<std::string>& Argumentos)
    {
        const std::vector<AActor*> Vivos = ModelosVivos();
        if (Vivos.empty()) return;
        const double Grados = Numero(Argumentos, 0, 90.0);
        // Taken once, before the first model moves; recomputed inside the loop, the pivot would
        // shift from one model to the next.
        const FVector Centro = LimitesModelos(Vivos).GetCenter();
        const FQuat Giro(FVector(0.0, 0.0, 1.0), FMath::DegreesToRadians(Grados));
        for (AActor* Vivo : Vivos)
        {
            const FVector Relativo = Vivo->GetActorLocation() - Centro;
            // Only the horizontal offset turns: with the centre at (0, 0), an actor at (300, 0,
            // 50) goes to (0, 300, 50) after 90 degrees. The actor's own rotation is multiplied
            // from the left below, so it turns about the world's Z axis and not its own.
            const FVector Girado = Giro.RotateVector(FVector(Relativo.X, Relativo.Y, 0.0));
            const FVector Lugar(Centro.X + Girado.X, Centro.Y + Girado.Y, Vivo->GetActorLocation().Z);
            Vivo->SetActorLocationAndRotation(Lugar, Giro * Vivo->GetActorQuat());
            Avisar(Printf("Modelo girado %.0f grados (total %.0f).", Grados, Vivo->GetActorRotation().Yaw));
        }
    }

    // Moves every model by Desplazamiento, then says where it is; one the move would send past the finite numbers stays.
    void Desplazar(const FVector& Desplazamiento, const std::function<std::string(const AActor&)>& Aviso)
    {
        for (AActor* Vivo : ModelosVivos())
        {
            // ContainsNaN is true for infinite components as well. The sum is tested, not the
            // offset, because two finite numbers can overflow together; each model is judged on
            // its own.
            if ((Vivo->GetActorLocation() + Desplazamiento).ContainsNaN()) continue;
            Vivo->AddActorWorldOffset(Desplazamiento);
            Avisar(Aviso(*Vivo));
        }
    }

    // The arguments are an offset, not a destination: "2 -1.5" moves by (200, -150, 0) units. A
    // missing one counts as 0, so without arguments the command just prints the positions.
    void Mover(const std::vector<std::string>& Argumentos)
    {
        Desplazar(FVector(Numero(Argumentos, 0, 0.0) * 100.0, Numero(Argumentos, 1, 0.0) * 100.0, 0.0), [](const AActor& Vivo) {
            const FVector Lugar = Vivo.GetActorLocation() / 100.0;
            return Printf("Modelo movido. Posicion: X %.2f  Y %.2f  Z %.2f m.", Lugar.X, Lugar.Y, Lugar.Z);
        });
    }

    // A positive number lifts and a negative one lowers. Metros is captured by value for the
    // message.
    void Subir(const std::vector<std::string>& Argumentos)
    {
        const double Metros = Numero(Argumentos, 0, 0.0);
        Desplazar(FVector(0.0, 0.0, Metros * 100.0), [Metros](const AActor& Vivo) {
            return Printf("Modelo movido %.2f m. Su base esta ahora en Z = %.2f m.", Metros, Vivo.GetActorLocation().Z / 100.0);
        });
    }

    // Hangs the light at 80 percent of the box's height, with a reach of 1.5 times half its
    // diagonal. For the default room, 3000 by 2000 by 600, that is Z 480 and a radius of about
    // 2741, so even the far floor corners are within reach.
    void PonerLuzTecho(UWorld& World, const FBox& Caja, double Candelas)
    {
        const FVector Centro = Caja.GetCenter();
        const FVector Lugar(Centro.X, Centro.Y, Caja.Min.Z + 0.8 * (Caja.Max.Z - Caja.Min.Z));
        auto* Luz = World.SpawnActor<APointLight>(nullptr, Lugar, FRotator::ZeroRotator);
        UPointLightComponent* Componente = Luz ? Luz->GetPointLightComponent() : nullptr;
        if (!Componente) return;
        // Movable goes first, since a registered light of another mobility refuses some of the
        // changes below, such as the attenuation radius. The unit is set before the intensity so
        // that the number is read as candelas.
        Componente->SetMobility(EComponentMobility::Movable);
        Componente->SetIntensityUnits(ELightUnits::Candelas);
        Componente->SetIntensity(static_cast<float>(Candelas));
        Componente->SetAttenuationRadius(static_cast<float>(1.5 * Caja.GetSize().Size() / 2.0));
        Componente->SetSourceRadius(200.0f);
        Componente->SetCastShadows(false);
        LuzTechoPrueba() = Luz;
    }

    void PonerLuzCielo(UWorld& World, const FBox& Caja, double Intensidad)
    {
        auto* Luz = World.SpawnActor<ASkyLight>(nullptr, Caja.GetCenter(), FRotator::ZeroRotator);
        USkyLightComponent* Componente = Luz ? Luz->GetLightComponent() : nullptr;
        if (!Componente) return;
        Componente->SetMobility(EComponentMobility::Movable);
        // Lets light come from below the horizon too, so that faces looking down are not left
        // black.
        Componente->SetLowerHemisphereIsBlack(false);
        // If the cubemap does not load, the source type is left as it was and the light still gets
        // its colour and intensity.
        if (auto* Cubo = LoadObject<UTextureCube>(nullptr, EngineResources::DaylightAmbientCubemap))
        {
            Componente->SourceType = SLS_SpecifiedCubemap;
            Componente->SetCubemap(Cubo);
        }
        Componente->SetLightColor(FLinearColor(0.8f, 0.85f, 1.0f, 1.0f));
        Componente->SetIntensity(static_cast<float>(Intensidad));
        Componente->SetCastShadows(false);
        // Runs after the source and colour are set, so the capture uses them.
        Componente->RecaptureSky();
        LuzCieloPrueba() = Luz;
    }

    // Replaces the test lights, never adds to them. Without arguments the sky is 0.3 and the
    // ceiling light off; "0.3 2" adds a ceiling light of 1000 candelas, at 500 for each unit.
    void Luz(const std::vector<std::string>& Argumentos, UWorld* World)
    {
        if (!World) return;
        const double Cielo = Numero(Argumentos, 0, 0.3);
        const double Techo = Numero(Argumentos, 1, 0.0);
        // Checked before anything is destroyed, so refused numbers leave the present lights as
        // they are.
        if (!CabeEnFloat(Cielo) || !CabeEnFloat(Techo * 500.0)) return;
        for (TWeakObjectPtr<AActor>* Vieja : {&LuzTechoPrueba(), &LuzCieloPrueba()})
        {
            if (AActor* Viva = Vieja->Get()) Viva->Destroy();
            *Vieja = nullptr;
        }
        // Zero and negative numbers both mean off; the old lights are already gone by now.
        if (!(Cielo > 0.0) && !(Techo > 0.0))
        {
            Avisar("Luz de prueba apagada.");
            return;
        }
        const std::vector<AActor*> Vivos = ModelosVivos();
        const FBox Caja = Vivos.empty() ? CajaPorDefecto : LimitesModelos(Vivos);
        if (Techo > 0.0) PonerLuzTecho(*World, Caja, Techo * 500.0);
        if (Cielo > 0.0) PonerLuzCielo(*World, Caja, Cielo);
        Avisar(Printf("Luz de prueba: cielo %.2f, techo %.1f.", Cielo, Techo));
    }

    // Only the exact argument 0 hides the room; no argument or another text shows it.
    void Recinto(const std::vector<std::string>& Argumentos, UWorld* World)
    {
        if (!World) return;
        const bool bMostrar = Argumentos.empty() || Argumentos[0] != "0";
        int32_t Partes = 0;
        for (AActor* Actor : TActorRange<AActor>(World))
        {
            // Compares the beginning of the class name, since a blueprint's generated class
            // carries a suffix.
            if (!CaseBlind::StartsWith(Actor->GetClass()->GetName(), "BP_DataManager")) continue;
            std::vector<UPrimitiveComponent*> Primitivas;
            Actor->GetComponents(Primitivas);
            for (UPrimitiveComponent* Primitiva : Primitivas)
            {
                for (const char* Parte : PartesRecinto)
                {
                    if (!CaseBlind::StartsWith(Primitiva->GetName(), Parte)) continue;
                    // The second argument passes the visibility on to attached children. Collision
                    // changes along with it, so hidden walls do not block anything.
                    Primitiva->SetVisibility(bMostrar, true);
                    Primitiva->SetCollisionEnabled(bMostrar ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision);
                    // None of the listed names begins with another, so a component is counted once
                    // at most.
                    ++Partes;
                }
            }
        }
        Avisar(Printf("Recinto %s (%d partes).", bMostrar ? "visible" : "oculto", Partes));
    }

    // These static objects register their commands when constructed. The delegate type decides
    // what a handler receives: world and arguments, arguments alone, or nothing.
    FAutoConsoleCommand CmdImportar("strv.Importar3D", "Prueba: importa un .glb/.gltf", FConsoleCommandWithWorldAndArgsDelegate::CreateStatic(&Importar));
    FAutoConsoleCommand CmdBorrar("strv.Borrar3D", "Prueba: borra lo importado", FConsoleCommandDelegate::CreateStatic(&Borrar));
    FAutoConsoleCommand CmdInfo("strv.Info3D", "Prueba: resumen de lo importado", FConsoleCommandDelegate::CreateStatic(&Info));
    FAutoConsoleCommand CmdGirar("strv.Girar3D", "Prueba: gira lo importado <grados>", FConsoleCommandWithArgsDelegate::CreateStatic(&Girar));
    FAutoConsoleCommand CmdMover("strv.Mover3D", "Prueba: mueve lo importado <x> <y> en metros", FConsoleCommandWithArgsDelegate::CreateStatic(&Mover));
    FAutoConsoleCommand CmdSubir("strv.Subir3D", "Prueba: sube/baja lo importado en metros", FConsoleCommandWithArgsDelegate::CreateStatic(&Subir));
    FAutoConsoleCommand CmdLuz("strv.Luz3D", "Prueba: luz <cielo 0.1-1> [techo]", FConsoleCommandWithWorldAndArgsDelegate::CreateStatic(&Luz));
    FAutoConsoleCommand CmdRecinto("strv.Recinto3D", "Prueba: 0 oculta / 1 muestra el recinto",
                                   FConsoleCommandWithWorldAndArgsDelegate::CreateStatic(&Recinto));
}

// Built on first use and shared by all callers through the reference. The weak pointers do not
// keep the actors alive.
std::vector<TWeakObjectPtr<AActor>>& ModelosPrueba()
{
    static std::vector<TWeakObjectPtr<AActor>> Modelos;
    return Modelos;
}

// Kept apart from the list, so a model can be without an entry; InformarModelo then falls back to
// the actor's own name.
std::unordered_map<TWeakObjectPtr<AActor>, std::string>& NombresPrueba()
{
    static std::unordered_map<TWeakObjectPtr<AActor>, std::string> Nombres;
    return Nombres;
}

TWeakObjectPtr<AActor>& LuzTechoPrueba()
{
    static TWeakObjectPtr<AActor> Luz;
    return Luz;
}

TWeakObjectPtr<AActor>& LuzCieloPrueba()
{
    static TWeakObjectPtr<AActor> Luz;
    return Luz;
}

// Ends in a slash because ResolverRutaModelo appends the name directly.
std::string CarpetaModelosPrueba()
{
    return FPaths::ProjectDir() + "Samples/Modelos/";
}

// Turns typed text into an existing path, or an empty string when nothing fits. Outer blanks and
// one quote at either end are dropped, then the text is tried as a path of its own and last as a
// name in the samples folder.
std::string ResolverRutaModelo(std::string_view Texto)
{
    std::string_view Limpio = StringUtil::Trim(Texto);
    if (Limpio.starts_with('"')) Limpio.remove_prefix(1);
    if (Limpio.ends_with('"')) Limpio.remove_suffix(1);
    const std::string Ruta(Limpio);
    if (Ruta.empty()) return {};
    if (HayAlgo(Ruta)) return Ruta;
    // Only the text's own path may lead anywhere; a name stays inside the folder.
    if (!FPathConfinement::IsSafeRelativePath(Ruta)) return {};
    // The empty ending comes first, for names typed with their extension. For old_factory_free as
    // a plain folder the first three candidates fail and old_factory_free/scene.gltf is found.
    for (const char* Final : {"", ".glb", ".gltf", "/scene.gltf"})
    {
        const std::string Candidata = CarpetaModelosPrueba() + Ruta + Final;
        if (HayAlgo(Candidata)) return Candidata;
    }
    return {};
}

// Pieces are the components that have a mesh. Triangles are those of the most detailed level,
// added once per component, so a mesh used twice counts twice; materials go through a set, so a
// shared one counts once.
void InformarModelo(const AActor& Modelo, double Segundos)
{
    const auto Nombre = NombresPrueba().find(TWeakObjectPtr<AActor>(&Modelo));
    int32_t Piezas = 0;
    long long Triangulos = 0;
    std::unordered_set<const UMaterialInterface*> Materiales;
    std::vector<UStaticMeshComponent*> Mallas;
    Modelo.GetComponents(Mallas);
    for (const UStaticMeshComponent* Malla : Mallas)
    {
        const UStaticMesh* Estatica = Malla->GetStaticMesh();
        if (!Estatica) continue;
        ++Piezas;
        if (const FStaticMeshLODResources* Nivel = Estatica->GetLODResources(0)) Triangulos += Nivel->GetNumTriangles();
        for (int32_t Ranura = 0; Ranura < Malla->GetNumMaterials(); ++Ranura)
        {
            if (const UMaterialInterface* Material = Malla->GetMaterial(Ranura)) Materiales.insert(Material);
        }
    }
    // The box is aligned to the world axes, so turning a model can change the width and length
    // reported.
    const FVector Tamano = LimitesDe(Modelo).GetSize() / 100.0;
    Avisar(Printf("%s: %.2f s | %d piezas | %lld triangulos | %d materiales | %.1f x %.1f m, alto %.1f m",
                  Nombre != NombresPrueba().end() ? Nombre->second.c_str() : Modelo.GetName().c_str(), Segundos, Piezas, Triangulos,
                  static_cast<int32_t>(Materiales.size()), Tamano.X, Tamano.Y, Tamano.Z),
           FColor::Green);
}
