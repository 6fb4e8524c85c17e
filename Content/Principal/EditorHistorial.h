#pragma once
// The 3D editor's undo history of finished drags: each step keeps where the
// screens it moved stood before and after. UNDO puts the last step's
// screens back, REDO moves them again; a new step drops what was undone,
// and only the last 50 steps are kept. Screens gone meanwhile are skipped.
//
//   Historial.Registrar(Actores, Antes);   // after a drag that moved something
//   Historial.Deshacer();                  // false when there is nothing to undo

#include "Math/Transform.h"
#include "Object/WeakObjectPtr.h"

#include <cstddef>
#include <deque>
#include <vector>

class AActor;

class FHistorialEditor
{
public:
    static constexpr std::size_t MaximoPasos = 50;

    // The screens' transforms now are the step's "after"; Antes holds one per screen.
    void Registrar(const std::vector<TWeakObjectPtr<AActor>>& Actores, const std::vector<FTransform>& Antes);
    bool Deshacer();
    bool Rehacer();
    std::size_t PasosDeshacer() const { return Hechos.size(); }
    std::size_t PasosRehacer() const { return Deshechos.size(); }

private:
    struct FPaso
    {
        std::vector<TWeakObjectPtr<AActor>> Actores;
        std::vector<FTransform> Antes;
        std::vector<FTransform> Despues;
    };

    // Puts the last step of Desde where its Donde says and hands it to Hacia.
    static bool Pasar(std::deque<FPaso>& Desde, std::deque<FPaso>& Hacia, std::vector<FTransform> FPaso::*Donde);

    std::deque<FPaso> Hechos;
    std::deque<FPaso> Deshechos;
};
