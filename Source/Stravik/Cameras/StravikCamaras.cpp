/*
 * Gives Blueprint content static entry points to the cameras, presets and side panels. A camera
 * call finds the world's rig through ObtenerRig, changes or reads its fields and leaves the actual
 * switch to CambiarCamara. Calls that change settings follow one order: edit the rig, save the
 * last setup, then switch or refresh the panel, so that the file and the interface show the new
 * state. Read-only calls pass false to ObtenerRig and fall back to defaults, so asking for a value
 * does not create an actor.
 */
#include "Cameras/StravikCamaras.h"

#include "Cameras/StravikCajaRecinto.h"
#include "Cameras/StravikConfigCamaras.h"
#include "Cameras/StravikDespeje.h"
#include "Cameras/StravikNombresCamara.h"
#include "Cameras/StravikPoseCamara.h"
#include "Cameras/StravikPresetsCamaras.h"
#include "Interface/StravikAyuda.h"
#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikMundoJuego.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Formats/Json.h"

#include <algorithm>

IMPLEMENT_CLASS(UStravikCamaras, "/Script/Stravik", CLASS_None)

void UStravikCamaras::BindMembers(TClassBuilder<UStravikCamaras>& B)
{
    // The strings are the names the content looks up, so they have to stay the same if a C++
    // method is renamed. Parameter names are listed in the order of the method's signature.
    B.Function("AbrirAyuda", &UStravikCamaras::AbrirAyuda, {"WorldContextObject", "Tema"});
    B.Function("AbrirCarpetaGuias", &UStravikCamaras::AbrirCarpetaGuias);
    B.Function("AlternarListaPaneles", &UStravikCamaras::AlternarListaPaneles, {"WorldContextObject"});
    B.Function("AlternarPanelCamaras", &UStravikCamaras::AlternarPanelCamaras, {"WorldContextObject"});
    B.Function("AlternarPanelLuz", &UStravikCamaras::AlternarPanelLuz, {"WorldContextObject"});
    B.Function("AlternarPanelRec", &UStravikCamaras::AlternarPanelRec, {"WorldContextObject"});
    B.Function("AutoSwitchActivo", &UStravikCamaras::AutoSwitchActivo, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("BorrarPresetCamaras", &UStravikCamaras::BorrarPresetCamaras, {"Nombre"});
    B.Function("CalcularCamaraFija", &UStravikCamaras::CalcularCamaraFija, {"WorldContextObject", "Indice", "Variante", "Tiempo", "Vista", "FOV"});
    B.Function("CamaraActual", &UStravikCamaras::CamaraActual, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("CargarPresetCamaras", &UStravikCamaras::CargarPresetCamaras, {"WorldContextObject", "Nombre"});
    B.Function("CerrarPanelCamaras", &UStravikCamaras::CerrarPanelCamaras, {"WorldContextObject"});
    B.Function("DefinirSecuencia", &UStravikCamaras::DefinirSecuencia, {"WorldContextObject", "Pasos"});
    B.Function("DetenerAutoSwitch", &UStravikCamaras::DetenerAutoSwitch, {"WorldContextObject"});
    B.Function("ExportarConfigCamaras", &UStravikCamaras::ExportarConfigCamaras, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("GuardarPresetCamaras", &UStravikCamaras::GuardarPresetCamaras, {"WorldContextObject", "Nombre"});
    B.Function("ImportarConfigCamaras", &UStravikCamaras::ImportarConfigCamaras, {"WorldContextObject", "Texto"});
    B.Function("IniciarAutoSwitch", &UStravikCamaras::IniciarAutoSwitch, {"WorldContextObject"});
    B.Function("IrACamaraFija", &UStravikCamaras::IrACamaraFija, {"WorldContextObject", "Indice"});
    B.Function("ListarPresetsCamaras", &UStravikCamaras::ListarPresetsCamaras, {}, FUNC_BlueprintPure);
    B.Function("MostrarCamara", &UStravikCamaras::MostrarCamara, {"WorldContextObject", "Indice", "Variante"});
    B.Function("NombreCamara", &UStravikCamaras::NombreCamara, {"Indice"}, FUNC_BlueprintPure);
    B.Function("NombreVariante", &UStravikCamaras::NombreVariante, {"Indice", "Variante"}, FUNC_BlueprintPure);
    B.Function("NumVariantes", &UStravikCamaras::NumVariantes, {"Indice"}, FUNC_BlueprintPure);
    B.Function("ObtenerSecuencia", &UStravikCamaras::ObtenerSecuencia, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("PanelCamarasAbierto", &UStravikCamaras::PanelCamarasAbierto, {}, FUNC_BlueprintPure);
    B.Function("VarianteDe", &UStravikCamaras::VarianteDe, {"WorldContextObject", "Indice"}, FUNC_BlueprintPure);
}

void UStravikCamaras::AbrirAyuda(UObject* WorldContextObject, std::string Tema)
{
    UWorld* Mundo = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    // A context object that leads to no world is tolerated: the game world is searched for
    // instead.
    MostrarVentanaAyuda(Mundo ? Mundo : BuscarMundoJuego(), Tema);
}

void UStravikCamaras::AbrirCarpetaGuias()
{
    ::AbrirCarpetaGuias();
}

bool UStravikCamaras::AutoSwitchActivo(UObject* WorldContextObject)
{
    const AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, false);
    return Rig && Rig->bAutoSwitch;
}

bool UStravikCamaras::BorrarPresetCamaras(std::string Nombre)
{
    std::string Limpio;
    // The name goes through NombrePreset first, and the deletion uses its result, Limpio, not the
    // caller's raw text.
    if (!NombrePreset(Nombre, Limpio)) return false;
    const bool bBorrado = BorrarPreset(Limpio);
    RefrescarPanelCamaras();
    return bBorrado;
}

bool UStravikCamaras::CalcularCamaraFija(UObject* WorldContextObject, int32_t Indice, int32_t Variante, float Tiempo, FTransform& Vista,
                                         float& FOV)
{
    // Both outputs are filled before the first early return, so a caller that ignores the result
    // still reads defined values.
    Vista = FTransform::Identity;
    FOV = 70.0f;
    UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (!World || !EsCamaraColocada(Indice)) return false;
    const FSTRVCajaRecinto Caja = CalcularCajaRecinto(World);
    const AStravikCamaraRig* Rig = ObtenerRig(World, false);
    // The view is only limited here; unlike in CambiarCamara, -1 does not stand for the stored
    // view.
    const int32_t VarianteLimitada = LimitarVariante(Indice, Variante);
    // With a rig, its path settings shape the pose; without one, a default FSTRVMovimiento does.
    // The phase comes from Tiempo in either case, not from the rig's running counters.
    const FSTRVMovimiento Movimiento = Rig ? Rig->Movimiento : FSTRVMovimiento();
    const FSTRVPose Pose = CalcularPoseCamara(Caja, Indice, VarianteLimitada, Tiempo, CalcularTrayectorias(Caja, Movimiento), Movimiento.orbModo);
    FOV = Pose.FOV;
    Vista = PoseEnMundo(Caja, Pose);
    DespejarCamara(World, static_cast<uint64_t>(Indice), Indice, VarianteLimitada, Caja, Vista, false, -1.0f);
    return true;
}

int32_t UStravikCamaras::CamaraActual(UObject* WorldContextObject)
{
    const AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, false);
    return Rig ? Rig->CamaraActual : 0;
}

bool UStravikCamaras::CargarPresetCamaras(UObject* WorldContextObject, std::string Nombre)
{
    const std::optional<std::string> Texto = LeerPreset(Nombre);
    // The text is checked before the rig is requested, so an unusable preset neither spawns a rig
    // nor alters an existing one.
    if (!Texto || !ParseObject(*Texto)) return false;
    AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, true);
    if (!Rig) return false;
    LeerConfigCamaras(*Rig, *Texto);
    GuardarUltimaConfig(*Rig);
    RefrescarPanelCamaras();
    return true;
}

// Replaces the whole program. A step for camera 9 is dropped, 0.2 seconds becomes 1 and 900
// becomes 600. A running program goes on from its current position, limited to the new length:
// step 4 with 2 steps left becomes step 1.
void UStravikCamaras::DefinirSecuencia(UObject* WorldContextObject, const std::vector<FSTRVPasoCamara>& Pasos)
{
    AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, true);
    if (!Rig) return;
    Rig->Secuencia.clear();
    for (const FSTRVPasoCamara& Paso : Pasos)
    {
        if (!EsCamaraColocada(Paso.Camara)) continue;
        Rig->Secuencia.push_back({Paso.Camara, LimitarVariante(Paso.Camara, Paso.Variante), std::clamp(Paso.Segundos, 1.0f, 600.0f)});
    }
    if (Rig->Secuencia.empty())
    {
        // Ticking is re-evaluated along with the flag, so a fixed camera stops ticking while a
        // moving one on air carries on.
        Rig->bAutoSwitch = false;
        Rig->ActualizarTick();
    }
    Rig->PasoActual = Rig->Secuencia.empty() ? 0 : std::clamp(Rig->PasoActual, 0, static_cast<int32_t>(Rig->Secuencia.size()) - 1);
    GuardarUltimaConfig(*Rig);
    RefrescarPanelCamaras();
}

// The camera on air stays there; only the automatic switching ends. X-RAY, ORBIT and TRAVEL keep
// moving because ActualizarTick leaves their tick on.
void UStravikCamaras::DetenerAutoSwitch(UObject* WorldContextObject)
{
    AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, false);
    if (!Rig) return;
    Rig->bAutoSwitch = false;
    Rig->ActualizarTick();
    RefrescarPanelCamaras();
}

std::string UStravikCamaras::ExportarConfigCamaras(UObject* WorldContextObject)
{
    const AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, false);
    return EscribirConfigCamaras(Rig ? *Rig : RigPorDefecto());
}

bool UStravikCamaras::GuardarPresetCamaras(UObject* WorldContextObject, std::string Nombre)
{
    // The preset holds the rig's present setup, or the class defaults when the world has no rig.
    const bool bGuardado = GuardarPreset(Nombre, ExportarConfigCamaras(WorldContextObject));
    if (bGuardado) RefrescarPanelCamaras();
    return bGuardado;
}

void UStravikCamaras::ImportarConfigCamaras(UObject* WorldContextObject, std::string Texto)
{
    AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, true);
    if (!Rig) return;
    LeerConfigCamaras(*Rig, Texto);
    // What gets saved is the rig's state after reading, not the imported text itself.
    GuardarUltimaConfig(*Rig);
    RefrescarPanelCamaras();
}

void UStravikCamaras::IniciarAutoSwitch(UObject* WorldContextObject)
{
    AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, true);
    if (!Rig || Rig->Secuencia.empty()) return;
    // The flag is set before the switch because MostrarColocada checks it to leave out the camera
    // toast.
    Rig->bAutoSwitch = true;
    Rig->PasoActual = 0;
    Rig->TiempoPaso = 0.0f;
    // CambiarCamara returns early without a player controller, so ticking is turned on here first;
    // the program clock then runs regardless.
    Rig->ActualizarTick();
    // The step's own view is passed on, so playing the program leaves the stored views in
    // Variantes untouched.
    CambiarCamara(*Rig, Rig->Secuencia.front().Camara, Rig->Secuencia.front().Variante);
}

void UStravikCamaras::IrACamaraFija(UObject* WorldContextObject, int32_t Indice)
{
    // For index 0 no rig is spawned: without a rig no placed camera is on air, so there is nothing
    // to leave.
    AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, Indice > 0);
    if (!Rig) return;
    // Has to be read before the flag is cleared. Picking the camera that the program is showing
    // then only stops the program and shows that camera's stored view.
    const bool bProgramaCorria = Rig->bAutoSwitch;
    Rig->bAutoSwitch = false;
    if (EsCamaraColocada(Indice) && Indice == Rig->CamaraActual && !bProgramaCorria)
    {
        // Steps from the view on air, not the stored one, and wraps: on a camera with 3 views, 2
        // goes to (2 + 1) % 3 = 0. The placed-camera test above also keeps the array index in
        // range.
        Rig->Variantes[Indice] = (Rig->VarianteActual + 1) % ::NumVariantes(Indice);
        GuardarUltimaConfig(*Rig);
    }
    CambiarCamara(*Rig, Indice, -1);
}

std::vector<std::string> UStravikCamaras::ListarPresetsCamaras()
{
    return ListarPresets();
}

// The limited view is stored first, then -1 makes CambiarCamara read it back from Variantes. For
// an index outside 1 to 7 nothing is stored and the technician view is shown.
void UStravikCamaras::MostrarCamara(UObject* WorldContextObject, int32_t Indice, int32_t Variante)
{
    AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, Indice > 0);
    if (!Rig) return;
    Rig->bAutoSwitch = false;
    if (EsCamaraColocada(Indice))
    {
        Rig->Variantes[Indice] = LimitarVariante(Indice, Variante);
        GuardarUltimaConfig(*Rig);
    }
    CambiarCamara(*Rig, Indice, -1);
}

std::string UStravikCamaras::NombreCamara(int32_t Indice)
{
    // The leading :: is needed: without it the name would resolve to this method, which would call
    // itself without end.
    return ::NombreCamara(Indice);
}

std::string UStravikCamaras::NombreVariante(int32_t Indice, int32_t Variante)
{
    return ::NombreVariante(Indice, Variante);
}

int32_t UStravikCamaras::NumVariantes(int32_t Indice)
{
    return ::NumVariantes(Indice);
}

// The steps are returned as a copy, so editing them has no effect until they are handed to
// DefinirSecuencia.
std::vector<FSTRVPasoCamara> UStravikCamaras::ObtenerSecuencia(UObject* WorldContextObject)
{
    const AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, false);
    return (Rig ? *Rig : RigPorDefecto()).Secuencia;
}

int32_t UStravikCamaras::VarianteDe(UObject* WorldContextObject, int32_t Indice)
{
    // Guards the array index below, which has entries for 0 to 7 only.
    if (!EsCamaraColocada(Indice)) return 0;
    const AStravikCamaraRig* Rig = ObtenerRig(WorldContextObject, false);
    // This is the stored view; while the program runs, the view on air may differ from it.
    return (Rig ? *Rig : RigPorDefecto()).Variantes[Indice];
}

void UStravikCamaras::AlternarListaPaneles(UObject* WorldContextObject)
{
    ::AlternarListaPaneles(WorldContextObject);
}

void UStravikCamaras::AlternarPanelCamaras(UObject* WorldContextObject)
{
    AlternarPanel(WorldContextObject, ESTRVPanelLateral::Camaras);
}

void UStravikCamaras::AlternarPanelLuz(UObject* WorldContextObject)
{
    AlternarPanel(WorldContextObject, ESTRVPanelLateral::Luz);
}

void UStravikCamaras::AlternarPanelRec(UObject* WorldContextObject)
{
    AlternarPanel(WorldContextObject, ESTRVPanelLateral::Rec);
}

void UStravikCamaras::CerrarPanelCamaras(UObject* WorldContextObject)
{
    // No panel is named in this call, unlike in the toggles above.
    CerrarPanelesLaterales(WorldContextObject);
}

bool UStravikCamaras::PanelCamarasAbierto()
{
    return PanelAbierto(ESTRVPanelLateral::Camaras);
}

IMPLEMENT_CLASS(UStravikBotonInfo, "/Script/Stravik", CLASS_None)

void UStravikBotonInfo::BindMembers(TClassBuilder<UStravikBotonInfo>& B)
{
    B.Property<&UStravikBotonInfo::Tema>("Tema", CPF_Edit | CPF_BlueprintVisible);
}

std::shared_ptr<SWidget> UStravikBotonInfo::RebuildWidget()
{
    // Tema is read when the widget is built, so the content should set it before then.
    return CrearBotonInfo(Tema);
}
