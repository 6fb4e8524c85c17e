#pragma once
// The scenery of the open venue, process-wide and shared by every world: the
// ordered list of 3D model records, the selected model, a list version, and
// the light and sky settings. `ReiniciarEscenografia` unloads the models,
// empties the list and puts the settings back to their start values; loading
// models is the model loader's (StravikCargaModelo.h). Game thread only;
// records move inside the list when it grows, so nothing keeps a pointer to
// one across a tick.

#include "Math/Color.h"
#include "Math/Vector.h"
#include "Object/WeakObjectPtr.h"
#include "Scenery/StravikLucesModelo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AActor;
struct FSTRVCargaModelo;

enum class ESTRVTipoModelo : uint8_t
{
    // Decided from the size once the model has loaded.
    Automatico = 0,
    // A whole venue (a hall, a stage): FULL VENUE.
    Recinto = 1,
    // A single object: OBJECT.
    Objeto = 2,
};

enum class ESTRVEstadoModelo : uint8_t
{
    EnEspera = 0,
    Leyendo = 1,
    Creando = 2,
    Cargado = 3,
    NoEncontrado = 4,
    Fallido = 5,
};

struct FSTRVModelo
{
    FSTRVModelo() = default;
    // Records are moved, never copied; a moved-from record is left empty.
    FSTRVModelo(FSTRVModelo&&) noexcept = default;
    FSTRVModelo& operator=(FSTRVModelo&&) noexcept = default;
    FSTRVModelo(const FSTRVModelo&) = delete;
    FSTRVModelo& operator=(const FSTRVModelo&) = delete;

    // The file name as the venue document writes it, or relative to the user scenery library.
    std::string Archivo;
    // Full path of the file found; empty when none was found.
    std::string Ruta;
    // Position of the model's reference point, metres.
    double X = 0.0, Y = 0.0, Z = 0.0;
    // Degrees about the vertical axis.
    float Giro = 0.0f;
    // Uniform scale, 0.001 to 1000.
    float Escala = 1.0f;
    ESTRVTipoModelo Tipo = ESTRVTipoModelo::Automatico;
    ESTRVEstadoModelo Estado = ESTRVEstadoModelo::EnEspera;
    int64_t Triangulos = 0;
    int32_t NumTexturas = 0;
    int32_t PiezasOcultas = 0;
    float MegasTexturas = 0.0f;
    // Metres along X, Y, Z before Escala.
    FVector Tamano = FVector::ZeroVector;
    // Bounds in the model's own space, centimetres.
    double CentroX = 0.0, CentroY = 0.0, BaseZ = 0.0;
    double SegundosCarga = 0.0;
    // The spawned model actor.
    TWeakObjectPtr<AActor> Actor;
    bool bTransformacionPendiente = true;
    // The model's glowing materials (StravikLucesModelo.h).
    std::vector<FSTRVLuzModelo> Luces;
    // -1 forces the next application of the lights.
    float UltimoBrillo = 1.0f;
    FLinearColor UltimoColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
    int32_t MallasListas = 0;
    int32_t MallasTotal = 0;
    bool bPreparandoColision = false;
    // While a load or its collision preparation runs.
    std::shared_ptr<FSTRVCargaModelo> Carga;
};

struct FSTRVAjustesEscenografia
{
    // Index into ModelosEscenografia, or -1.
    int32_t ModeloSeleccionado = -1;
    // Raised by every reset.
    int32_t VersionModelos = 0;
    float LuzAmbiente = 0.03f;
    float BrilloLuces = 1.0f;
    FLinearColor ColorLuces = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
    bool bOcultarRecinto = false;
    // Largest texture side for loaded models; 0 is no cap, else 1024, 2048 or 4096.
    int32_t TopeTexturas = 0;
    bool bCieloActivo = true;
    // Hours.
    float HoraInicio = 18.0f;
    float HoraFin = 23.0f;
    float HoraActual = 18.0f;
    float FuerzaSol = 2.0f;
    bool bReproduciendo = false;
    // 0 to 1; a reset keeps it.
    float ProgresoReproduccion = 0.0f;
    // The venue file whose scenery section was read last; a reset keeps it.
    std::string RutaVenueActual;
};

std::vector<FSTRVModelo>& ModelosEscenografia();
FSTRVAjustesEscenografia& AjustesEscenografia();
// The record at ModeloSeleccionado, or null when that is no valid index.
FSTRVModelo* ModeloElegido();

// Drops the models' load records (DescargarModelo), destroys their live
// actors, empties the list and resets the settings, but for the playback
// progress and the current venue path.
void ReiniciarEscenografia();
