#include "Venue/StravikAncla.h"

#include "Venue/AnclasSlices.h"
#include "Shapes/StravikPantallas.h"
#include "Core/CaseBlind.h"
#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_CLASS(UStravikAncla, "/Script/Stravik", CLASS_None)

void UStravikAncla::BindMembers(TClassBuilder<UStravikAncla>& B)
{
    B.Function("AnclaDeSeleccion", &UStravikAncla::AnclaDeSeleccion, {"Seleccion", "H", "V"}, FUNC_BlueprintPure);
    B.Function("CentroDesdeAncla", &UStravikAncla::CentroDesdeAncla, {"Pantalla", "PuntoDeseado", "NuevaRotacion"}, FUNC_BlueprintPure);
    B.Function("FijarAncla", &UStravikAncla::FijarAncla, {"Seleccion", "H", "V"});
    B.Function("PuntoAncla", &UStravikAncla::PuntoAncla, {"Seleccion"}, FUNC_BlueprintPure);
}

namespace
{
    struct FAncla
    {
        int32_t H = 1;
        int32_t V = 1;
        bool EsCentro() const { return H == 1 && V == 1; }
    };

    bool EsPantallaValida(const AActor* Pantalla)
    {
        return IsValid(Pantalla) && !Pantalla->IsActorBeingDestroyed();
    }

    std::vector<AActor*> PantallasValidas(const std::vector<AActor*>& Seleccion)
    {
        std::vector<AActor*> Validas;
        std::copy_if(Seleccion.begin(), Seleccion.end(), std::back_inserter(Validas), EsPantallaValida);
        return Validas;
    }

    // The anchor point is measured from the root component, wherever the mesh's box lies.
    FVector UbicacionDe(const AActor* Pantalla)
    {
        const USceneComponent* Raiz = Pantalla->GetRootComponent();
        return Raiz ? Raiz->GetComponentLocation() : FVector::ZeroVector;
    }

    FQuat RotacionDe(const AActor* Pantalla)
    {
        const USceneComponent* Raiz = Pantalla->GetRootComponent();
        return Raiz ? Raiz->GetComponentQuat() : FQuat::Identity;
    }

    FAncla AnclaDePantalla(AActor* Pantalla)
    {
        FAncla Ancla;
        const std::string Nombre = DatosSliceDePantalla(Pantalla);
        if (!Nombre.empty()) AnclaDeSlice(Nombre, Ancla.H, Ancla.V);
        return Ancla;
    }

    // Offset of the anchor point from the screen's location.
    FVector DesfaseAncla(const FAncla& Ancla, const EjesPantalla& Ejes)
    {
        FVector Desfase = FVector::ZeroVector;
        if (Ancla.H == 0) Desfase += Ejes.EjeH;
        if (Ancla.H == 2) Desfase -= Ejes.EjeH;
        if (Ancla.V == 0) Desfase -= Ejes.EjeV;
        if (Ancla.V == 2) Desfase += Ejes.EjeV;
        return Desfase;
    }

    // The common anchor of the valid screens: -1 on an axis where they differ.
    FAncla AnclaComun(const std::vector<AActor*>& Validas)
    {
        FAncla Comun{-1, -1};
        for (size_t I = 0; I < Validas.size(); ++I)
        {
            const FAncla Ancla = AnclaDePantalla(Validas[I]);
            if (I == 0)
            {
                Comun = Ancla;
                continue;
            }
            if (Ancla.H != Comun.H) Comun.H = -1;
            if (Ancla.V != Comun.V) Comun.V = -1;
        }
        return Comun;
    }
}

EjesPantalla EjesDePantalla(AActor* Pantalla)
{
    EjesPantalla Ejes;
    if (!EsPantallaValida(Pantalla)) return Ejes;
    std::vector<UStaticMeshComponent*> Componentes;
    Pantalla->GetComponents(Componentes);
    std::erase_if(Componentes, [](const UStaticMeshComponent* C) { return !C->GetStaticMesh(); });
    if (Componentes.empty()) return Ejes;
    const auto Nombrado = std::find_if(Componentes.begin(), Componentes.end(),
                                       [](const UStaticMeshComponent* C) { return CaseBlind::Equals(C->GetName(), "StaticMesh"); });
    const UStaticMeshComponent* Malla = Nombrado != Componentes.end() ? *Nombrado : Componentes.front();

    const FBox Caja = Malla->GetStaticMesh()->GetBoundingBox();
    const FVector Mitad = (Caja.Max - Caja.Min) / 2.0;
    const FVector Escala = Malla->GetComponentScale();
    const FQuat RotacionMalla = Malla->GetComponentQuat();
    const FVector A[3] = {
        RotacionMalla.RotateVector(FVector(Mitad.X, 0.0, 0.0) * Escala),
        RotacionMalla.RotateVector(FVector(0.0, Mitad.Y, 0.0) * Escala),
        RotacionMalla.RotateVector(FVector(0.0, 0.0, Mitad.Z) * Escala),
    };
    // The depth is the shortest axis; the earlier axis wins a tie.
    int Profundidad = 0;
    if (A[1].SizeSquared() < A[0].SizeSquared()) Profundidad = 1;
    if (A[2].SizeSquared() < A[Profundidad].SizeSquared()) Profundidad = 2;
    const FVector& Uno = A[(Profundidad + 1) % 3];
    const FVector& Otro = A[(Profundidad + 2) % 3];

    const FQuat Rotacion = RotacionDe(Pantalla);
    const bool bUnoVertical = std::fabs(Rotacion.UnrotateVector(Uno).Z) >= std::fabs(Rotacion.UnrotateVector(Otro).Z);
    FVector V = bUnoVertical ? Uno : Otro;
    FVector H = bUnoVertical ? Otro : Uno;
    if (Rotacion.UnrotateVector(V).Z < 0.0) V = -V;
    if (Rotacion.UnrotateVector(H).X < 0.0) H = -H;
    Ejes.EjeH = H;
    Ejes.EjeV = V;
    return Ejes;
}

FVector DesplazamientoAncla(AActor* Pantalla, double FactorAncho, double FactorAlto)
{
    if (!EsPantallaValida(Pantalla)) return FVector::ZeroVector;
    const FAncla Ancla = AnclaDePantalla(Pantalla);
    if (Ancla.EsCentro()) return FVector::ZeroVector;
    const EjesPantalla Ejes = EjesDePantalla(Pantalla);
    const FVector OH = DesfaseAncla({Ancla.H, 1}, Ejes);
    const FVector OV = DesfaseAncla({1, Ancla.V}, Ejes);
    return OH * (1.0 - FactorAncho) + OV * (1.0 - FactorAlto);
}

void UStravikAncla::AnclaDeSeleccion(const std::vector<AActor*>& Seleccion, int32_t& H, int32_t& V)
{
    const FAncla Comun = AnclaComun(PantallasValidas(Seleccion));
    H = Comun.H;
    V = Comun.V;
}

void UStravikAncla::FijarAncla(const std::vector<AActor*>& Seleccion, int32_t H, int32_t V)
{
    for (AActor* Pantalla : PantallasValidas(Seleccion))
    {
        const std::string Nombre = DatosSliceDePantalla(Pantalla);
        if (Nombre.empty()) continue;
        const FAncla Actual = AnclaDePantalla(Pantalla);
        FijarAnclaDeSlice(Nombre, std::min(H >= 0 ? H : Actual.H, 2), std::min(V >= 0 ? V : Actual.V, 2));
    }
}

FVector UStravikAncla::PuntoAncla(const std::vector<AActor*>& Seleccion)
{
    const std::vector<AActor*> Validas = PantallasValidas(Seleccion);
    if (Validas.empty()) return FVector::ZeroVector;
    if (Validas.size() == 1)
    {
        const FAncla Ancla = AnclaDePantalla(Validas[0]);
        const FVector Ubicacion = UbicacionDe(Validas[0]);
        return Ancla.EsCentro() ? Ubicacion : Ubicacion + DesfaseAncla(Ancla, EjesDePantalla(Validas[0]));
    }

    const FAncla Comun = AnclaComun(Validas);
    FVector Suma = FVector::ZeroVector;
    for (const AActor* Pantalla : Validas) Suma += UbicacionDe(Pantalla);
    const FVector Media = Suma / static_cast<double>(Validas.size());
    const bool bBordeX = Comun.H == 0 || Comun.H == 2;
    const bool bBordeZ = Comun.V == 0 || Comun.V == 2;
    if (!bBordeX && !bBordeZ) return Media;

    // The box of every screen's corners.
    double MinX = INFINITY, MaxX = -INFINITY, MinZ = INFINITY, MaxZ = -INFINITY;
    for (AActor* Pantalla : Validas)
    {
        const FVector Ubicacion = UbicacionDe(Pantalla);
        const EjesPantalla Ejes = EjesDePantalla(Pantalla);
        for (const double SH : {1.0, -1.0})
        {
            for (const double SV : {1.0, -1.0})
            {
                const FVector Esquina = Ubicacion + Ejes.EjeH * SH + Ejes.EjeV * SV;
                MinX = std::min(MinX, Esquina.X);
                MaxX = std::max(MaxX, Esquina.X);
                MinZ = std::min(MinZ, Esquina.Z);
                MaxZ = std::max(MaxZ, Esquina.Z);
            }
        }
    }
    FVector Punto = Media;
    if (Comun.H == 0) Punto.X = MaxX;
    if (Comun.H == 2) Punto.X = MinX;
    if (Comun.V == 0) Punto.Z = MinZ;
    if (Comun.V == 2) Punto.Z = MaxZ;
    return Punto;
}

FVector UStravikAncla::CentroDesdeAncla(AActor* Pantalla, FVector PuntoDeseado, FRotator NuevaRotacion)
{
    if (!EsPantallaValida(Pantalla)) return PuntoDeseado;
    const FAncla Ancla = AnclaDePantalla(Pantalla);
    if (Ancla.EsCentro()) return PuntoDeseado;
    const FQuat Rotacion = RotacionDe(Pantalla);
    const FVector Local = Rotacion.UnrotateVector(DesfaseAncla(Ancla, EjesDePantalla(Pantalla)));
    return PuntoDeseado - NuevaRotacion.Quaternion().RotateVector(Local);
}
