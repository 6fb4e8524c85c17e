/*
 * Measures the pointer's ray against one gizmo axis and turns the change since the press into new
 * transforms for the selected screens. EmpezarArrastre fills an FArrastreGizmo with the screens,
 * their starting transforms, the pivot, the mode and the axis; SeguirArrastre then works from that
 * state on every later call. Drawing keeps no state: DibujarEditor takes pivot, mode and axis from
 * its caller and sizes its lines by the camera's distance.
 */
#include "Principal/EditorGizmo.h"

#include "Frame/StravikGizmo.h"
#include "Shapes/StravikPantallas.h"

#include "Engine/Actor.h"
#include "Engine/DrawDebugHelpers.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"

#include <cmath>

namespace
{
    // Centimetres from the camera per unit of gizmo size.
    constexpr double DistanciaPorEscala = 600.0;
    constexpr double GradosPaso = 45.0;
    const FColor ColoresEje[3] = {FColor(235, 60, 60), FColor(80, 220, 80), FColor(70, 120, 255)};

    // Brings an angle into the range above -180 up to 180: 350 becomes -10, and -180 becomes 180.
    // fmod keeps the sign, hence a correction for either side.
    double Envolver(double Grados)
    {
        Grados = std::fmod(Grados, 360.0);
        if (Grados > 180.0) Grados -= 360.0;
        if (Grados <= -180.0) Grados += 360.0;
        return Grados;
    }

    double Medida(const FArrastreGizmo& Arrastre, const FVector& Origen, const FVector& Direccion)
    {
        return Arrastre.Modo == 0 ? GizmoParamEje(Origen, Direccion, Arrastre.Pivote, Arrastre.Eje)
                                  : GizmoAnguloEje(Origen, Direccion, Arrastre.Pivote, Arrastre.Eje);
    }

    // A width in centimetres that looks Pixeles wide at Punto: with CmPorPixel 0.001, 3 pixels at
    // 1000 cm give 3 cm.
    float Ancho(double CmPorPixel, const FVector& Camara, const FVector& Punto, double Pixeles)
    {
        return static_cast<float>(CmPorPixel * FVector::Dist(Camara, Punto) * Pixeles);
    }

    void DibujarContorno(UWorld* World, const AActor* Pantalla, const FVector& Camara, double CmPorPixel)
    {
        const UStaticMeshComponent* Malla = ComponenteMallaPantalla(Pantalla);
        const UStaticMesh* Forma = Malla ? Malla->GetStaticMesh() : nullptr;
        if (!Forma) return;
        const FBox Caja = Forma->GetBoundingBox();
        const FTransform& Pose = Malla->GetComponentTransform();
        const FVector Centro = Pose.TransformPosition(Caja.GetCenter());
        // A mirrored mesh has a negative scale, which would turn the box's half sizes negative
        // without GetAbs.
        const FVector Extension = Caja.GetExtent() * Pose.GetScale3D().GetAbs();
        DrawDebugBox(World, Centro, Extension, Pose.GetRotation(), FColor::Magenta, SDPG_Foreground, Ancho(CmPorPixel, Camara, Centro, 3.0));
    }

    void DibujarGizmo(UWorld* World, const FVector& Pivote, float Escala, int32_t Modo, int32_t Resaltado, const FVector& Camara, double CmPorPixel)
    {
        // The floor keeps the gizmo from shrinking to a point when the camera stands on the pivot.
        const double S = std::max(Escala, 0.01f);
        const float Grosor = Ancho(CmPorPixel, Camara, Pivote, 3.0);
        for (int32_t Eje = 0; Eje < 3; ++Eje)
        {
            const FVector A = GizmoVectorEje(Eje);
            const FColor Color = Eje == Resaltado ? FColor::Yellow : ColoresEje[Eje];
            if (Modo == 0)
            {
                const FVector Punta = Pivote + A * (92.0 * S);
                DrawDebugLine(World, Pivote + A * (12.0 * S), Punta, Color, SDPG_Foreground, Grosor);
                // The head's barbs open across the view, so that it shows from anywhere.
                FVector Lado = FVector::CrossProduct(A, Camara - Pivote).GetSafeNormal();
                // Looking straight along the axis makes the cross product zero, so another axis
                // gives the barbs their direction.
                if (Lado.IsZero()) Lado = GizmoVectorEje((Eje + 1) % 3);
                Lado *= 6.0 * S;
                for (const FVector& Barba : {Lado, -Lado}) DrawDebugLine(World, Punta, Punta - A * (14.0 * S) + Barba, Color, SDPG_Foreground, Grosor);
            }
            else
            {
                // The two other axes span the ring's plane: for axis 0 they are 1 and 2, for axis
                // 2 they are 0 and 1.
                DrawDebugCircle(World, Pivote, static_cast<float>(110.0 * S), 64, Color, SDPG_Foreground, Grosor, GizmoVectorEje((Eje + 1) % 3),
                                GizmoVectorEje((Eje + 2) % 3));
            }
        }
    }
}

FVector PivoteGizmo(const std::vector<AActor*>& Seleccionadas)
{
    FVector Suma = FVector::ZeroVector;
    int32_t Cuantas = 0;
    for (const AActor* Pantalla : Seleccionadas)
    {
        if (!IsValid(Pantalla)) continue;
        Suma += Pantalla->GetActorLocation();
        ++Cuantas;
    }
    return Cuantas > 0 ? Suma / Cuantas : FVector::ZeroVector;
}

float EscalaGizmo(const FVector& Camara, const FVector& Pivote)
{
    const double Distancia = FVector::Dist(Camara, Pivote);
    return std::isfinite(Distancia) ? static_cast<float>(Distancia / DistanciaPorEscala) : 1.0f;
}

double AjustarAPaso(double Valor, double Paso)
{
    // Written as a negation so that a NaN step also returns the value unchanged.
    if (!(Paso > 0.0) || !std::isfinite(Paso)) return Valor;
    // Halves round up, below zero too: with a step of 50, 75 gives 100 and -75 gives -50.
    return std::floor(Valor / Paso + 0.5) * Paso;
}

bool EmpezarArrastre(FArrastreGizmo& Arrastre, const std::vector<AActor*>& Seleccionadas, const FVector& Pivote, int32_t Modo,
                     const FVector& Origen, const FVector& Direccion, float Escala)
{
    Arrastre = FArrastreGizmo();
    for (AActor* Pantalla : Seleccionadas)
    {
        if (!IsValid(Pantalla)) continue;
        Arrastre.Actores.emplace_back(Pantalla);
        // Pushed together with Actores, since SeguirArrastre pairs the two lists by index.
        Arrastre.Iniciales.push_back(Pantalla->GetActorTransform());
    }
    if (Arrastre.Actores.empty()) return false;
    Arrastre.Pivote = Pivote;
    Arrastre.Modo = Modo == 0 ? 0 : 1;
    const int32_t Eje = GizmoElegirEje(Origen, Direccion, Arrastre.Pivote, Escala, Arrastre.Modo);
    if (Eje < 0)
    {
        Arrastre = FArrastreGizmo();
        return false;
    }
    Arrastre.Eje = Eje;
    // Medida reads Modo, Pivote and Eje, so all three must be set by now.
    Arrastre.Inicio = Medida(Arrastre, Origen, Direccion);
    Arrastre.Ultimo = Arrastre.Inicio;
    return true;
}

void SeguirArrastre(FArrastreGizmo& Arrastre, const FVector& Origen, const FVector& Direccion, double PasoCm, bool bPasos45)
{
    if (Arrastre.Eje < 0) return;
    const double Ahora = Medida(Arrastre, Origen, Direccion);
    // Leaving here keeps a non-finite reading out of Ultimo and Girado, where it would spoil the
    // rest of the drag.
    if (!std::isfinite(Ahora)) return;
    const FVector A = GizmoVectorEje(Arrastre.Eje);
    double Cuanto = 0.0;
    if (Arrastre.Modo == 0)
    {
        // The step rounds the distance moved, not the position: with a step of 50, a screen at 130
        // goes to 180, not 150.
        Cuanto = AjustarAPaso(Ahora - Arrastre.Inicio, PasoCm);
    }
    else
    {
        // The angle wraps at half a turn; its small steps add up past it.
        Arrastre.Girado += Envolver(Ahora - Arrastre.Ultimo);
        // From 170 to -170 the raw difference is -340, which Envolver makes 20, so Girado keeps
        // growing. This holds while the pointer turns less than 180 degrees between calls.
        Arrastre.Ultimo = Ahora;
        // Girado stays unrounded, so small turns still add up under the 45 degree steps: 20 gives
        // 0, 30 gives 45.
        Cuanto = bPasos45 ? AjustarAPaso(Arrastre.Girado, GradosPaso) : Arrastre.Girado;
    }
    for (size_t I = 0; I < Arrastre.Actores.size(); ++I)
    {
        AActor* Pantalla = Arrastre.Actores[I].Get();
        if (!Pantalla) continue;
        const FTransform& Inicial = Arrastre.Iniciales[I];
        // Starting from the saved transform each time keeps rounding errors from building up and
        // brings the screen back when the pointer returns.
        FVector Posicion = Inicial.GetLocation() + A * Cuanto;
        FRotator Rotacion = Inicial.Rotator();
        if (Arrastre.Modo != 0) GizmoRotar(Inicial.GetLocation(), Inicial.Rotator(), Arrastre.Pivote, Arrastre.Eje, static_cast<float>(Cuanto), Posicion, Rotacion);
        // A press without movement, or one still inside the first step, leaves bCambio false.
        if (Posicion.Equals(Pantalla->GetActorLocation()) && Rotacion.Equals(Pantalla->GetActorRotation())) continue;
        Pantalla->SetActorLocationAndRotation(Posicion, Rotacion);
        Arrastre.bCambio = true;
    }
}

void DibujarEditor(UWorld* World, const std::vector<AActor*>& Seleccionadas, const FVector& Pivote, int32_t Modo, int32_t Resaltado,
                   const FVector& Camara, double CmPorPixel)
{
    bool bAlguna = false;
    for (const AActor* Pantalla : Seleccionadas)
    {
        if (!IsValid(Pantalla)) continue;
        DibujarContorno(World, Pantalla, Camara, CmPorPixel);
        bAlguna = true;
    }
    if (!bAlguna) return;
    DibujarGizmo(World, Pivote, EscalaGizmo(Camara, Pivote), Modo, Resaltado, Camara, CmPorPixel);
}
