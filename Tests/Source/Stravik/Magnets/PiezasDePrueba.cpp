/*
 * Builds one-component mesh actors in a test world and compares where an actor stands with where a
 * joint would put it. MallaDeCaja makes a mesh with the wanted bounds, AgregarMalla hangs it on an
 * actor, and CrearPieza and CrearPiezaRota join the two for whole and refused pieces. DondeLaPone
 * asks the joint for its pose and hands it to MismaPose, so the comparison moves nothing. No state
 * is kept between calls; the actors belong to the world passed in.
 */
#include "PiezasDePrueba.h"

#include "Engine/Actor.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Magnets/StravikImanGeometria.h"

#include <string>

namespace
{
    // Three corners are enough for the box: Min, Max and one more.
    UStaticMesh* MallaDeCaja(const FVector& Centro, const FVector& Mitad)
    {
        auto* Mesh = NewObject<UStaticMesh>();
        FStaticMeshRawData Raw;
        // The third corner lies on the box too, so it gives the triangle an area without widening
        // the bounds. With Mitad.X at 0 it coincides with the first, and the box keeps a width of
        // 0.
        Raw.Positions = {FVector3f(Centro - Mitad), FVector3f(Centro + Mitad), FVector3f(Centro + FVector(Mitad.X, -Mitad.Y, -Mitad.Z))};
        Raw.Indices = {0, 1, 2};
        std::string Error;
        // EXPECT, as ASSERT cannot be used in a function that returns a value; a failed build is
        // reported and the test goes on.
        EXPECT_TRUE(Mesh->BuildFromRawData(Raw, Error)) << Error;
        return Mesh;
    }

    UStaticMeshComponent* AgregarMalla(AActor* Actor, USceneComponent* Raiz, UStaticMesh* Mesh)
    {
        auto* Componente = NewObject<UStaticMeshComponent>(Actor, UStaticMeshComponent::StaticClass(), "StaticMesh");
        // With no root the component stays unattached, which is how SinRaiz is made.
        if (Raiz) Componente->SetupAttachment(Raiz);
        Componente->SetStaticMesh(Mesh);
        Componente->RegisterComponent();
        return Componente;
    }

    AActor* ConRaiz(UWorld* World)
    {
        AActor* Actor = World->SpawnActor<AActor>();
        auto* Raiz = NewObject<USceneComponent>(Actor, USceneComponent::StaticClass(), "Raiz");
        Actor->SetRootComponent(Raiz);
        Raiz->RegisterComponent();
        return Actor;
    }
}

AActor* CrearPieza(UWorld* World, const FPiezaDePrueba& Pieza)
{
    AActor* Actor = ConRaiz(World);
    // The box is given by half sizes: 200 by 100 becomes 100, 50 and 0.5.
    UStaticMeshComponent* Malla = AgregarMalla(Actor, Actor->GetRootComponent(), MallaDeCaja(Pieza.CentroCaja, FVector(Pieza.Ancho / 2.0, Pieza.Alto / 2.0, 0.5)));
    Malla->SetRelativeTransform(Pieza.Malla);
    Actor->SetActorTransform(Pieza.Actor);
    return Actor;
}

AActor* CrearPiezaRota(UWorld* World, EPiezaRota Como)
{
    if (Como == EPiezaRota::SinRaiz)
    {
        AActor* Actor = World->SpawnActor<AActor>();
        AgregarMalla(Actor, nullptr, MallaDeCaja(FVector::ZeroVector, FVector(50.0, 50.0, 0.5)));
        return Actor;
    }
    // SinComponente matches neither condition below and leaves with a bare root.
    AActor* Actor = ConRaiz(World);
    if (Como == EPiezaRota::SinMalla) AgregarMalla(Actor, Actor->GetRootComponent(), nullptr);
    if (Como == EPiezaRota::AnchoCero) AgregarMalla(Actor, Actor->GetRootComponent(), MallaDeCaja(FVector::ZeroVector, FVector(0.0, 50.0, 0.5)));
    return Actor;
}

::testing::AssertionResult MismaPose(const AActor* Actor, const FVector& Ubicacion, const FQuat& Rotacion)
{
    const double Distancia = FVector::Dist(Actor->GetActorLocation(), Ubicacion);
    const double Grados = FMath::RadiansToDegrees(Actor->GetActorQuat().AngularDistance(Rotacion));
    // A NaN distance or angle fails both comparisons, so it ends as a failure.
    if (Distancia <= 0.01 && Grados <= 0.01) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the actor stands " << Distancia << " cm and " << Grados << " degrees away: at "
                                         << Actor->GetActorLocation().ToString() << ", not " << Ubicacion.ToString();
}

::testing::AssertionResult DondeLaPone(const FSTRVUnionIman& Union)
{
    FVector Ubicacion;
    FQuat Rotacion;
    if (!ImanPoseCuaternion(Union, Ubicacion, Rotacion)) return ::testing::AssertionFailure() << "the joint has no pose";
    // Looks at the moving piece alone; block members need their own MismaPose.
    return MismaPose(Union.Movil, Ubicacion, Rotacion);
}

void PrintTo(const FSTRVUnionIman& U, std::ostream* Salida)
{
    const auto Nombre = [](const AActor* Actor) { return Actor ? Actor->GetName() : std::string("null"); };
    *Salida << Nombre(U.Ancla) << ">" << Nombre(U.Movil) << " Lado " << U.Lado << " Alineacion " << U.Alineacion << " Angulo " << U.Angulo << " Desliz "
            << U.Desliz << " Giro " << U.Giro << " Bloque";
    for (size_t I = 0; I < U.Bloque.size(); ++I)
    {
        *Salida << " " << Nombre(U.Bloque[I]);
        // BloqueRel may be shorter than Bloque, so a member without an offset is printed by name
        // only.
        if (I < U.BloqueRel.size()) *Salida << " (" << U.BloqueRel[I].GetTranslation().ToString() << " " << U.BloqueRel[I].GetRotation().ToString() << ")";
    }
    *Salida << " GrupoAncla";
    for (const AActor* Miembro : U.GrupoAncla) *Salida << " " << Nombre(Miembro);
    *Salida << " \"" << U.NombreAncla << "\" \"" << U.NombreMovil << "\"";
}
