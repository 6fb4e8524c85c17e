#pragma once
// Loading a scenery model, a step per tick of the scenery world subsystem:
// the file is parsed in the background by the glTF kit, the parsed model
// goes to an ASTRVModeloAsync that fills its meshes over frames, and when
// the kit reports the scenes loaded the model is measured, classified,
// counted, lit, placed and shown (TerminarCargaModelo); its collision is
// then prepared (StravikColisionModelo.h).
//
//   if (!IniciarCargaModelo(Modelo)) ...      // EnEspera -> Leyendo, or Fallido
//   AvanzarCargaModelo(Mundo, Modelo);        // each tick while Leyendo or Creando
//   DescargarModelo(Modelo);                  // drops the load record, keeps the actor
//
// States and their changes are those of ESTRVEstadoModelo. A parse that
// does not end within 300 s, or a build that makes no progress for 120 s,
// ends Fallido; a parse still running when its model is unloaded is never
// cut short: its load record waits in CargasHuerfanas until it ends. Each
// model's status line is logged when it settles (Cargado or Fallido). Times
// are seconds of the performance counter. Game thread only; the parse runs
// on a worker and only fills its own result.

#include "Object/WeakObjectPtr.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include <cstdint>
#include <memory>
#include <vector>

class ACharacter;
class FglTFRuntimeParseTask;
class UBodySetup;
class UStaticMeshComponent;
class USTRVEscenografiaMundo;

struct FSTRVCargaModelo
{
    // The parse of the model's file; taken out once it has finished.
    std::shared_ptr<FglTFRuntimeParseTask> Tarea;
    double InicioCarga = 0.0;
    double UltimoAvance = 0.0;
    int32_t UltimaCuenta = 0;
    // Collision: cooks started, still running, still to start; components to refresh after.
    std::vector<TWeakObjectPtr<UBodySetup>> CuerposEnCocina;
    int32_t CocinasPendientes = 0;
    std::vector<TWeakObjectPtr<UBodySetup>> CuerposPorCocinar;
    std::vector<TWeakObjectPtr<UStaticMeshComponent>> ComponentesPorRefrescar;
    // When the last cook ended, or the first began: the watch on cooks that never end.
    double UltimaCoccion = 0.0;
    TWeakObjectPtr<ACharacter> PersonajeDetenido;
    uint8_t ModoMovimientoGuardado = 0;
};

// Load records of unloaded models whose parse still runs.
std::vector<std::shared_ptr<FSTRVCargaModelo>>& CargasHuerfanas();

// Seconds a parse may take, and a build may go without a new mesh.
inline constexpr double MaxSegundosLectura = 300.0;
inline constexpr double MaxSegundosSinAvance = 120.0;

bool IniciarCargaModelo(FSTRVModelo& Modelo);
void AvanzarCargaModelo(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo);
void TerminarCargaModelo(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo);
// Places the actor: the footprint's centre at its base on the record's position, turned and scaled.
void AplicarTransformacionModelo(FSTRVModelo& Modelo);
void DescargarModelo(FSTRVModelo& Modelo);
