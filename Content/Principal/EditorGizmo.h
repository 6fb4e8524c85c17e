#pragma once
// The 3D editor's transform gizmo over the selection: where it stands by
// default (the middle of the selected screens; callers may give another
// pivot), how big it is for the view, the drag of an arrow (MOVE, W) or a
// ring (ROTATE, E) and its drawing, with the magenta outline of every
// selected screen.
//
//   FArrastreGizmo Arrastre;
//   if (EmpezarArrastre(Arrastre, Seleccionadas, Pivote, Modo, Origen, Direccion, Escala)) ...   // the press met an axis
//   SeguirArrastre(Arrastre, Origen, Direccion, PasoCm, bShift);                        // each frame while held
//
// A move follows the pointer along the axis; with a step (SNAP on: STEP in
// centimetres) it jumps by whole steps. A turn follows the pointer's angle
// about the axis, past half a turn too; Shift turns by 45 degrees. Screens
// gone meanwhile are left alone; a press that meets no axis starts nothing.

#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Object/WeakObjectPtr.h"

#include <cstdint>
#include <vector>

class AActor;
class UWorld;

struct FArrastreGizmo
{
    // The axis dragged, -1 while no drag goes on.
    int32_t Eje = -1;
    int32_t Modo = 0;
    FVector Pivote;
    // The pointer's first position along the axis, or its last angle and the degrees turned so far.
    double Inicio = 0.0;
    double Ultimo = 0.0;
    double Girado = 0.0;
    std::vector<TWeakObjectPtr<AActor>> Actores;
    std::vector<FTransform> Iniciales;
    bool bCambio = false;
};

// The mean of the screens' locations; the origin for none.
FVector PivoteGizmo(const std::vector<AActor*>& Seleccionadas);
// The size factor that keeps the gizmo about the same on screen at any distance.
float EscalaGizmo(const FVector& Camara, const FVector& Pivote);
// Value to the nearest whole number of steps; unchanged for a step that is not above 0.
double AjustarAPaso(double Valor, double Paso);

bool EmpezarArrastre(FArrastreGizmo& Arrastre, const std::vector<AActor*>& Seleccionadas, const FVector& Pivote, int32_t Modo,
                     const FVector& Origen, const FVector& Direccion, float Escala);
void SeguirArrastre(FArrastreGizmo& Arrastre, const FVector& Origen, const FVector& Direccion, double PasoCm, bool bPasos45);

// This frame's lines: the outlines, then the gizmo (its axis Resaltado in yellow).
// CmPorPixel is how wide one pixel is one centimetre away from the camera.
void DibujarEditor(UWorld* World, const std::vector<AActor*>& Seleccionadas, const FVector& Pivote, int32_t Modo, int32_t Resaltado,
                   const FVector& Camara, double CmPorPixel);
