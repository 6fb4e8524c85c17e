/*
 * Keeps two stacks of steps, newest at the back, and moves a step from one to the other on undo
 * and redo. Deshacer and Rehacer share Pasar and differ in the stacks and in the side of the step
 * applied.
 */
#include "Principal/EditorHistorial.h"

#include "Engine/Actor.h"

void FHistorialEditor::Registrar(const std::vector<TWeakObjectPtr<AActor>>& Actores, const std::vector<FTransform>& Antes)
{
    FPaso Paso;
    for (std::size_t I = 0; I < Actores.size() && I < Antes.size(); ++I)
    {
        const AActor* Pantalla = Actores[I].Get();
        if (!Pantalla || Pantalla->IsActorBeingDestroyed()) continue;
        Paso.Actores.push_back(Actores[I]);
        Paso.Antes.push_back(Antes[I]);
        Paso.Despues.push_back(Pantalla->GetActorTransform());
    }
    // A step without living screens is dropped before Deshechos is cleared, so it costs no redo.
    if (Paso.Actores.empty()) return;
    Deshechos.clear();
    Hechos.push_back(std::move(Paso));
    if (Hechos.size() > MaximoPasos) Hechos.pop_front();
}

bool FHistorialEditor::Deshacer()
{
    return Pasar(Hechos, Deshechos, &FPaso::Antes);
}

bool FHistorialEditor::Rehacer()
{
    return Pasar(Deshechos, Hechos, &FPaso::Despues);
}

bool FHistorialEditor::Pasar(std::deque<FPaso>& Desde, std::deque<FPaso>& Hacia, std::vector<FTransform> FPaso::*Donde)
{
    if (Desde.empty()) return false;
    // A reference into Desde, so the step must be applied before it is moved out and popped.
    const FPaso& Paso = Desde.back();
    for (std::size_t I = 0; I < Paso.Actores.size(); ++I)
    {
        AActor* Pantalla = Paso.Actores[I].Get();
        if (Pantalla && !Pantalla->IsActorBeingDestroyed()) Pantalla->SetActorTransform((Paso.*Donde)[I]);
    }
    Hacia.push_back(std::move(Desde.back()));
    Desde.pop_back();
    return true;
}
