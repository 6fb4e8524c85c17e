#pragma once
// UStravikPlegable: a foldable section of a content panel. Its widget is the
// header row "v  VENUE" (">  VENUE" while folded) with the ">>" that sends
// the section to a tab; a click on the header folds or unfolds the widgets
// named in Ocultar, which are also the ones the tab takes.
//
//   auto* Seccion = Tree.Add<UStravikPlegable>("SEC_Venue", Panel);
//   Seccion->Titulo = "VENUE";  Seccion->Ocultar = {"VB_Venue"};  Seccion->Clave = "Venue";
//
// The fold state lives in "Menu_<Clave>" (true = unfolded): read at the
// first build, written and flushed at every toggle. Folding collapses the
// named widgets; unfolding gives each the visibility it had the first time
// it was seen (Collapsed and Hidden come back SelfHitTestInvisible). Names
// that find nothing are skipped. Game thread.

#include "Interface/StravikSeccion.h"

#include <map>

class UStravikPlegable : public UStravikSeccion
{
    DECLARE_CLASS(UStravikPlegable, UStravikSeccion)

public:
    static void BindMembers(TClassBuilder<UStravikPlegable>& B);

    std::string Titulo = "VENUE";
    std::vector<FName> Ocultar;
    std::string Clave = "Venue";

    bool bAbierto = true;
    bool bPlegadoLeido = false;
    std::map<FName, ESlateVisibility> VisibilidadGuardada;

    // Folds or unfolds, saves, applies.
    void Alternar();
    void AplicarPlegado();

    std::string TextoSeccion() const override;
    std::vector<FName> NombresMovibles() const override { return Ocultar; }
    std::string ClavePestana() const override { return "Pestana_" + Clave; }
    void AplicarEstadoSeccion() override { AplicarPlegado(); }

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
};
