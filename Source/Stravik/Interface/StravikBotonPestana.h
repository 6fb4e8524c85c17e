#pragma once
// UStravikBotonPestana: the ">>" alone, put into a content header that is no
// foldable section (the 3D editor's, StravikContenidoInterfaz.h), so that
// the section under it can go to a tab; and the ">>" itself.
//
//   auto* Boton = Tree.ConstructWidget<UStravikBotonPestana>();
//   Boton->NombreTitulo = "TXT_SecRoom";  Boton->NombreSuperior = "BO_SecRoom";
//   Boton->Mover = {"BO_CardRoom"};  Boton->Clave = "Ed_Recinto";
//
// Its label is the text of the text block NombreTitulo (else Clave), trimmed
// and without a leading "v " or "> " (any case); while in its tab the widget
// NombreSuperior (else the base walk) is collapsed. Game thread.

#include "Interface/StravikSeccion.h"

#include <memory>

class UStravikBotonPestana : public UStravikSeccion
{
    DECLARE_CLASS(UStravikBotonPestana, UStravikSeccion)

public:
    static void BindMembers(TClassBuilder<UStravikBotonPestana>& B);

    FName NombreTitulo;
    FName NombreSuperior;
    std::vector<FName> Mover;
    std::string Clave;

    std::string TextoSeccion() const override;
    std::vector<FName> NombresMovibles() const override { return Mover; }
    std::string ClavePestana() const override { return "Pestana_" + Clave; }
    UWidget* WidgetRaizSeccion(UPanelWidget* Panel) override;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
};

// The ">>" of a section: on the next tick after a click, the section (held
// weakly) goes to its tab.
std::shared_ptr<SWidget> CrearBotonPestana(UStravikSeccion* Seccion);
