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
    if (Paso.Actores.empty()) return;
    Deshechos.clear();
    Hechos.push_back(std::move(Paso));
    if (Hechos.size() > MaximoPasos) Hechos.pop_front();
}

bool FHistorialEditor::Deshacer()
{
    if (Hechos.empty()) return false;
    Poner(Hechos.back(), Hechos.back().Antes);
    Deshechos.push_back(std::move(Hechos.back()));
    Hechos.pop_back();
    return true;
}

bool FHistorialEditor::Rehacer()
{
    if (Deshechos.empty()) return false;
    Poner(Deshechos.back(), Deshechos.back().Despues);
    Hechos.push_back(std::move(Deshechos.back()));
    Deshechos.pop_back();
    return true;
}

void FHistorialEditor::Poner(const FPaso& Paso, const std::vector<FTransform>& Transformaciones)
{
    for (std::size_t I = 0; I < Paso.Actores.size(); ++I)
    {
        AActor* Pantalla = Paso.Actores[I].Get();
        if (Pantalla && !Pantalla->IsActorBeingDestroyed()) Pantalla->SetActorTransform(Transformaciones[I]);
    }
}
