/*
 * Works out the venue's box and where its screens sit inside it, in the local space of the data
 * manager's root. The half width, half length and height come from properties read by name, with
 * defaults; the centres and the back come from the positions of the visible active screens, or
 * from fixed shares of the box when there are none. The results are then limited to the box, and
 * AlturaDeVariante picks a height from it.
 */
#include "Cameras/StravikCajaRecinto.h"

#include "Shapes/StravikPantallas.h"

#include "Engine/Actor.h"
#include "Engine/SceneComponent.h"
#include "Object/PropertyKinds.h"
#include "Object/WeakObjectPtr.h"

#include <algorithm>
#include <limits>

namespace
{
    // Metres from a double or float property above 0.5, else the default.
    double Medida(const AActor* DataManager, const char* Nombre, double PorDefecto)
    {
        // The property is looked up by name at run time, so renaming it on the data manager
        // quietly brings back the default.
        const FProperty* Propiedad = DataManager ? DataManager->GetClass()->FindPropertyByName(Nombre) : nullptr;
        if (!Propiedad) return PorDefecto;
        const void* Valor = Propiedad->ContainerPtrToValuePtr<void>(const_cast<AActor*>(DataManager));
        double Metros = PorDefecto;
        if (Propiedad->GetKind() == EPropertyKind::Double) Metros = *static_cast<const double*>(Valor);
        else if (Propiedad->GetKind() == EPropertyKind::Float) Metros = *static_cast<const float*>(Valor);
        // Also refuses NaN; infinity would reach the poses, so it counts as missing too.
        return Metros > 0.5 && Metros <= std::numeric_limits<double>::max() ? Metros : PorDefecto;
    }

    // Starts inside out, so the first point sets both corners. Centro is meaningful only after at
    // least one Sumar.
    struct FCajaPuntos
    {
        FVector Min = FVector(std::numeric_limits<double>::max());
        FVector Max = FVector(std::numeric_limits<double>::lowest());

        void Sumar(const FVector& P)
        {
            Min = FVector(std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z));
            Max = FVector(std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z));
        }
        FVector Centro() const { return (Min + Max) * 0.5; }
    };

    double Limitar(double Valor, double Bajo, double Alto)
    {
        // The lower limit is applied last and wins if the two cross. For a venue 4 m long
        // MedioLargo is 200, and Fondo's limits of 400 and 200 give 400.
        return std::max(std::min(Valor, Alto), Bajo);
    }
}

// Appends to the list without clearing it.
void PantallasVisibles(const AActor* DataManager, std::vector<AActor*>& Pantallas)
{
    for (AActor* Pantalla : PantallasActivas(DataManager))
    {
        if (!Pantalla->IsHidden()) Pantallas.push_back(Pantalla);
    }
}

FSTRVCajaRecinto CalcularCajaRecinto(UWorld* World)
{
    FSTRVCajaRecinto Caja;
    // Kept between calls for the lookup; being weak, it does not keep a destroyed actor alive.
    static TWeakObjectPtr<AActor> Cache;
    AActor* DataManager = DataManagerDelMundo(World, Cache);
    if (DataManager && DataManager->GetRootComponent()) Caja.Transform = DataManager->GetRootComponent()->GetComponentTransform();
    // Metres to half the size in centimetres: 30 m gives 1500. Alto is the full height, hence 100.
    Caja.MedioAncho = Medida(DataManager, "Recinto_Ancho", 30.0) * 50.0;
    Caja.MedioLargo = Medida(DataManager, "Recinto_Largo", 20.0) * 50.0;
    Caja.Alto = Medida(DataManager, "Recinto_Alto", 6.0) * 100.0;

    std::vector<AActor*> Pantallas;
    PantallasVisibles(DataManager, Pantallas);
    std::vector<FVector> Locales;
    for (const AActor* Pantalla : Pantallas)
    {
        const USceneComponent* Raiz = Pantalla->GetRootComponent();
        // Local positions keep the box the same when the venue is moved or turned. A screen
        // without a root counts as standing at the world origin.
        Locales.push_back(Caja.Transform.InverseTransformPosition(Raiz ? Raiz->GetComponentLocation() : FVector::ZeroVector));
    }
    if (Locales.empty())
    {
        // With the default size the screens' centre falls at Y = 800, Z = 240, and the back at
        // 900.
        Caja.CentroPantallas = FVector(0.0, 0.8 * Caja.MedioLargo, 0.4 * Caja.Alto);
        Caja.Fondo = 0.9 * Caja.MedioLargo;
        Caja.CentroFrente = FVector(0.0, 0.9 * Caja.MedioLargo, 0.45 * Caja.Alto);
    }
    else
    {
        FCajaPuntos Todas;
        for (const FVector& P : Locales) Todas.Sumar(P);
        Caja.CentroPantallas = Todas.Centro();
        Caja.Fondo = Todas.Max.Y;
        FCajaPuntos Frente;
        for (const FVector& P : Locales)
        {
            // The front group is the screens within 300 of the largest Y: with that at 900, those
            // from 600 on. The farthest screen itself passes, so the group is never empty.
            if (P.Y >= Todas.Max.Y - 300.0) Frente.Sumar(P);
        }
        Caja.CentroFrente = Frente.Centro();
    }

    // A screen placed outside the venue must not pull these points out with it.
    Caja.CentroPantallas.X = Limitar(Caja.CentroPantallas.X, -Caja.MedioAncho, Caja.MedioAncho);
    Caja.CentroFrente.X = Limitar(Caja.CentroFrente.X, -Caja.MedioAncho, Caja.MedioAncho);
    Caja.CentroPantallas.Y = Limitar(Caja.CentroPantallas.Y, -Caja.MedioLargo, Caja.MedioLargo);
    Caja.CentroPantallas.Z = Limitar(Caja.CentroPantallas.Z, 50.0, Caja.Alto);
    Caja.CentroFrente.Z = Limitar(Caja.CentroFrente.Z, 50.0, Caja.Alto);
    Caja.Fondo = Limitar(Caja.Fondo, 600.0 - Caja.MedioLargo, Caja.MedioLargo);
    return Caja;
}

// With the default height of 600, variant 3 gives 540, and 2 or any unlisted number gives the
// middle, 300.
double AlturaDeVariante(const FSTRVCajaRecinto& Caja, int32_t Variante)
{
    switch (Variante)
    {
    case 0: return 30.0;
    case 1: return 165.0;
    case 3: return Caja.Alto - 60.0;
    default: return Caja.Alto * 0.5;
    }
}
