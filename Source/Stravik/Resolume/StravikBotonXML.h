#pragma once
// UStravikBotonXML: the content's button for the Resolume XML functions.
//
//   Accion 0 (and any other value)  UPDATE VENUE: ActualizarDesdeXML
//   Accion 1                        LIVE on/off: AlternarLive
//   Accion 2                        "XML  v": IMPORT (new venue) / UPDATE VENUE / LIVE
//
// The label (the button's text block), the tooltip and, for LIVE and the
// drop-down, a red tint while LIVE is on follow the language and the XML
// state (AlCambiarEstadoXML) while the button's Slate widget exists. The
// colour the button had before the first tint is kept once and restored
// exactly. IMPORT presses the button "BTN_EdImportarXML" of the same widget
// tree (nothing without it); the drop-down holds the button weakly, so a
// button gone by the time an option is chosen does nothing.

#include "Core/Delegate.h"
#include "Math/Color.h"
#include "Object/WeakObjectPtr.h"
#include "UMG/Button.h"

#include <cstdint>

class UStravikBotonXML : public UButton
{
    DECLARE_CLASS(UStravikBotonXML, UButton)

public:
    static void BindMembers(TClassBuilder<UStravikBotonXML>& B);

    int32_t Accion = 0;

    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    // Bound to OnClicked by name.
    void AlClic();
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    friend void RefrescarBotonXML(UStravikBotonXML& Boton);
    void AbrirMenu();

    FDelegateHandle ManejadorIdioma;
    FDelegateHandle ManejadorEstadoXML;
    FLinearColor ColorSinTinte = FLinearColor::White;
    bool bColorSinTinteTomado = false;
};

// Label, tint and tooltip for the button's Accion, the language and the LIVE state.
void RefrescarBotonXML(UStravikBotonXML& Boton);
// A drop-down option: 0 IMPORT, 1 UPDATE VENUE, 2 and above LIVE.
void AccionMenuXML(const TWeakObjectPtr<UStravikBotonXML>& Boton, int32_t Opcion);
// The drop-down's scale: the button's over the window's, 0.25 to 8; 1 when that is no number.
float EscalaMenuXML(float EscalaBoton, float EscalaVentana);
