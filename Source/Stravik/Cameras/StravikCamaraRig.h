#pragma once
// The camera rig: one camera actor per game world that serves the seven
// placed cameras. It keeps the stored view of every camera, the path
// settings, the fields of view and the automatic program, moves itself to
// the pose of the camera on air and is then the player's view target.
//
//   if (AStravikCamaraRig* Rig = ObtenerRig(Contexto, true)) CambiarCamara(*Rig, 6, -1);   // ORBIT, its stored view
//   CambiarCamara(*Rig, 0, -1);                                                             // back to the technician
//
// ObtenerRig finds the first live rig of the context's world and, when
// asked, spawns one that restores the last setup ("_last.json"); null
// without a world. CambiarCamara does nothing without the rig's world or its
// first player controller. The rig ticks exactly while the program runs or
// X-RAY, ORBIT or TRAVEL is on air: then the program switches steps and the
// moving camera follows its path (posed from the room box of the last
// switch, kept clear of 3D models). Game thread.

#include "Cameras/StravikCajaRecinto.h"
#include "Cameras/StravikPoseCamara.h"

#include "Engine/CameraComponent.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class UObject;

// One step of the automatic program: camera 1..7, its view, seconds on air.
struct FSTRVPasoCamara
{
    DECLARE_STRUCT(FSTRVPasoCamara)
    static void BindMembers(TStructBuilder<FSTRVPasoCamara>& B);

    int32_t Camara = 1;
    int32_t Variante = 0;
    float Segundos = 8.0f;

    bool operator==(const FSTRVPasoCamara&) const = default;
};

class AStravikCamaraRig : public ACameraActor
{
    DECLARE_CLASS(AStravikCamaraRig, ACameraActor)

public:
    AStravikCamaraRig();
    void Tick(float DeltaSeconds) override;

    // 0 the technician's own pawn, 1..7 a placed camera.
    int32_t CamaraActual = 0;
    // The stored view of camera n at index n (entry 0 unused).
    std::array<int32_t, 8> Variantes{0, 2, 1, 2, 2, 0, 1, 1};
    double FaseVaiven = 0.0;
    double FaseTravel = 0.0;
    // Degrees in [0, 360).
    double AnguloOrbita = 0.0;
    double AnguloRayosX = 0.0;
    std::vector<FSTRVPasoCamara> Secuencia = ProgramaPorDefecto();
    FSTRVMovimiento Movimiento;
    // Degrees; not above 0: the pawn camera's own (FovTech) or the pose's (Fov, cameras 1..7).
    float FovTech = -1.0f;
    std::array<float, 7> Fov{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    bool bAutoSwitch = false;
    int32_t PasoActual = 0;
    float TiempoPaso = 0.0f;
    int32_t VarianteActual = 0;
    // Taken at the last switch to a placed camera; the moving cameras pose from it.
    std::optional<FSTRVCajaRecinto> CajaRecinto;

    static std::vector<FSTRVPasoCamara> ProgramaPorDefecto();
    // Ticking on while the program runs or a moving camera is on air, else off.
    void ActualizarTick();
    // The phase the pose of a camera reads (see CalcularPoseCamara).
    float FaseDe(int32_t Camara) const;
};

AStravikCamaraRig* ObtenerRig(const UObject* WorldContextObject, bool bCrear);
// The class default object: the constructor's values, read where no rig exists.
const AStravikCamaraRig& RigPorDefecto();
// Camera 1..7 with a view (-1: its stored one), or any other number for the technician view.
void CambiarCamara(AStravikCamaraRig& Rig, int32_t Camara, int32_t Variante);
