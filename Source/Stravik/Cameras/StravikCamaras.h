#pragma once
// The cameras and interface classes the content reaches by name in "/Script/Stravik".
//
//   UStravikCamaras::AbrirAyuda(Boton, "camaras");      // Blueprint: opens or closes that help
//   UStravikBotonInfo* Info = NewObject<UStravikBotonInfo>();  Info->Tema = "luz";
//
// UStravikCamaras is the function library of the cameras and of the main
// interface; its functions are static and keep no state. UStravikBotonInfo
// is the content's "i" help button: it opens the help of its Tema ("menu"
// until the content sets it).

#include "Engine/BlueprintFunctionLibrary.h"
#include "UMG/Widget.h"

#include <memory>
#include <string>

class UStravikCamaras : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikCamaras, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UStravikCamaras>& B);

    // The help window of a topic in the context object's world (else the
    // game world with a viewport); closes it when that topic is open.
    static void AbrirAyuda(UObject* WorldContextObject, std::string Tema);
    static void AbrirCarpetaGuias();
};

class UStravikBotonInfo : public UWidget
{
    DECLARE_CLASS(UStravikBotonInfo, UWidget)

public:
    static void BindMembers(TClassBuilder<UStravikBotonInfo>& B);

    std::string Tema = "menu";

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
};
