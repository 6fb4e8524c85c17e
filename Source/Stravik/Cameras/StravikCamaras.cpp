#include "Cameras/StravikCamaras.h"

#include "Interface/StravikAyuda.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikMundoJuego.h"

#include "Engine/Engine.h"

IMPLEMENT_CLASS(UStravikCamaras, "/Script/Stravik", CLASS_None)

void UStravikCamaras::BindMembers(TClassBuilder<UStravikCamaras>& B)
{
    B.Function("AbrirAyuda", &UStravikCamaras::AbrirAyuda, {"WorldContextObject", "Tema"});
    B.Function("AbrirCarpetaGuias", &UStravikCamaras::AbrirCarpetaGuias);
}

void UStravikCamaras::AbrirAyuda(UObject* WorldContextObject, std::string Tema)
{
    UWorld* Mundo = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    MostrarVentanaAyuda(Mundo ? Mundo : BuscarMundoJuego(), Tema);
}

void UStravikCamaras::AbrirCarpetaGuias()
{
    ::AbrirCarpetaGuias();
}

IMPLEMENT_CLASS(UStravikBotonInfo, "/Script/Stravik", CLASS_None)

void UStravikBotonInfo::BindMembers(TClassBuilder<UStravikBotonInfo>& B)
{
    B.Property<&UStravikBotonInfo::Tema>("Tema", CPF_Edit | CPF_BlueprintVisible);
}

std::shared_ptr<SWidget> UStravikBotonInfo::RebuildWidget()
{
    return CrearBotonInfo(Tema);
}
