#pragma once
// The cameras and interface classes the content reaches by name in "/Script/Stravik".
//
//   UStravikCamaras::IrACamaraFija(Boton, 1);          // Blueprint: FOH; again: its next view
//   UStravikBotonInfo* Info = NewObject<UStravikBotonInfo>();  Info->Tema = "luz";
//
// UStravikCamaras is the function library of the cameras and of the main
// interface; its functions are static and keep no state of their own (the
// world's camera rig does, StravikCamaraRig.h). Functions that change a
// stored setting save the setup ("_last.json") at once. A missing world,
// rig, controller or file makes a function do nothing or answer its empty
// result; functions that only read never spawn the rig and answer the rig
// class's defaults without one. UStravikBotonInfo is the content's "i" help
// button: it opens the help of its Tema ("menu" until the content sets it).

#include "Cameras/StravikCamaraRig.h"

#include "Engine/BlueprintFunctionLibrary.h"
#include "UMG/Widget.h"

#include <memory>
#include <string>
#include <vector>

class UStravikCamaras : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikCamaras, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UStravikCamaras>& B);

    // The help window of a topic in the context object's world (else the
    // game world with a viewport); closes it when that topic is open.
    static void AbrirAyuda(UObject* WorldContextObject, std::string Tema);
    static void AbrirCarpetaGuias();

    // The side toolbar and its panels (StravikBarraLateral.h, StravikHostPaneles.h).
    static void AlternarListaPaneles(UObject* WorldContextObject);
    static void AlternarPanelCamaras(UObject* WorldContextObject);
    static void AlternarPanelLuz(UObject* WorldContextObject);
    static void AlternarPanelRec(UObject* WorldContextObject);
    static void CerrarPanelCamaras(UObject* WorldContextObject);
    static bool PanelCamarasAbierto();

    static bool AutoSwitchActivo(UObject* WorldContextObject);
    // Deletes a preset by the name rules of StravikPresetsCamaras.h.
    static bool BorrarPresetCamaras(std::string Nombre);
    // The world pose and automatic field of view of camera 1..7 at a phase,
    // kept clear of 3D models, without touching the view; false (identity, 70) otherwise.
    static bool CalcularCamaraFija(UObject* WorldContextObject, int32_t Indice, int32_t Variante, float Tiempo, FTransform& Vista, float& FOV);
    static int32_t CamaraActual(UObject* WorldContextObject);
    // Applies a preset as ImportarConfigCamaras applies a text; false (the rig
    // kept) for a refused name, a missing file or a text that is not a JSON object.
    static bool CargarPresetCamaras(UObject* WorldContextObject, std::string Nombre);
    // Steps of cameras 1..7 only, views and seconds (1..600) clamped; an empty program stops.
    static void DefinirSecuencia(UObject* WorldContextObject, const std::vector<FSTRVPasoCamara>& Pasos);
    static void DetenerAutoSwitch(UObject* WorldContextObject);
    static std::string ExportarConfigCamaras(UObject* WorldContextObject);
    // Stores ExportarConfigCamaras's text under the name; false for a refused name or a failed write.
    static bool GuardarPresetCamaras(UObject* WorldContextObject, std::string Nombre);
    static void ImportarConfigCamaras(UObject* WorldContextObject, std::string Texto);
    // Plays the program from its first step; an empty program stays stopped.
    static void IniciarAutoSwitch(UObject* WorldContextObject);
    // Shows a camera (0: the technician view); the camera on air again steps its view, unless the program was running.
    static void IrACamaraFija(UObject* WorldContextObject, int32_t Indice);
    static std::vector<std::string> ListarPresetsCamaras();
    // Stores the view (clamped) for camera 1..7 and shows the camera.
    static void MostrarCamara(UObject* WorldContextObject, int32_t Indice, int32_t Variante);
    static std::string NombreCamara(int32_t Indice);
    static std::string NombreVariante(int32_t Indice, int32_t Variante);
    static int32_t NumVariantes(int32_t Indice);
    static std::vector<FSTRVPasoCamara> ObtenerSecuencia(UObject* WorldContextObject);
    static int32_t VarianteDe(UObject* WorldContextObject, int32_t Indice);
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
