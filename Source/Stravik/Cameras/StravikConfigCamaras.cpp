/*
 * Turns a rig's camera setup into JSON text and back. Writing gathers the rig's fields, the X-ray
 * switch and the output rows into one document; reading resets the rig, overlays what the document
 * holds, then passes the result on to the tick and the technician's lens. The small readers answer
 * an empty optional or null for a missing or mistyped member, which lets each caller keep the
 * current value or choose a fallback. The X-ray switch and the output rows are reached without a
 * rig, so loading a document through one rig changes them for the whole process.
 */
#include "Cameras/StravikConfigCamaras.h"

#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikCamaraTecnico.h"
#include "Cameras/StravikNombresCamara.h"
#include "Cameras/StravikRayosX.h"

#include "Formats/Json.h"
#include "Math/Saturate.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace
{
    FJsonValuePtr Numero(double Valor) { return std::make_shared<FJsonValueNumber>(Valor); }
    FJsonValuePtr Booleano(bool Valor) { return std::make_shared<FJsonValueBoolean>(Valor); }
    FJsonValuePtr ValorObjeto(FJsonObjectPtr Valor) { return std::make_shared<FJsonValueObject>(std::move(Valor)); }
    FJsonValuePtr ValorLista(FJsonArray Valores) { return std::make_shared<FJsonValueArray>(std::move(Valores)); }

    // The type is tested before the conversion, so a string such as "12" or a boolean is refused.
    // The empty optional keeps "not there" apart from a stored 0.
    std::optional<double> NumeroDe(const FJsonValuePtr& Valor)
    {
        if (!Valor || Valor->Type() != EJson::Number) return std::nullopt;
        return Valor->AsNumber();
    }
    std::optional<double> NumeroDe(const FJsonObject& Objeto, std::string_view Clave) { return NumeroDe(Objeto.TryGetField(Clave)); }
    std::optional<bool> BoolDe(const FJsonObject& Objeto, std::string_view Clave)
    {
        const FJsonValuePtr Valor = Objeto.TryGetField(Clave);
        if (!Valor || Valor->Type() != EJson::Boolean) return std::nullopt;
        return Valor->AsBool();
    }
    // The result points at an array this function does not own; use it only while Objeto lives.
    const FJsonArray* ListaDe(const FJsonObject& Objeto, std::string_view Clave)
    {
        const FJsonArray* Valores = nullptr;
        return Objeto.TryGetArrayField(Clave, Valores) ? Valores : nullptr;
    }
    FJsonObjectPtr ObjetoDe(const FJsonValuePtr& Valor)
    {
        FJsonObjectPtr Resultado;
        return Valor && Valor->TryGetObject(Resultado) ? Resultado : nullptr;
    }

    // Saturating comes first because a plain cast of a double outside the int32 range is
    // undefined. With limits 0 and 2, 1e12 becomes 2147483647 and then 2.
    int32_t Entero(double Valor, int32_t Minimo, int32_t Maximo) { return std::clamp(Saturate::ToInt32(Valor), Minimo, Maximo); }

    // Above 0 (in single precision): [60, 120]; otherwise automatic.
    float CampoDeVision(double Valor)
    {
        const float Grados = Saturate::ToFloat(Valor);
        // 45 is raised to 60 and 150 is cut to 120, while 0 and -20 both become -1.
        return Grados > 0.0f ? std::clamp(Grados, 60.0f, 120.0f) : -1.0f;
    }

    // Pairs a JSON key with the float it fills, so writing and reading go through the same tables
    // and cannot disagree on a key. A float setting added to a table is handled in both
    // directions.
    struct FCampoMovimiento
    {
        const char* Clave;
        float FSTRVMovimiento::*Miembro;
    };
    // "orbModo" sits between "orbArco" and "travInicio".
    constexpr FCampoMovimiento CamposOrbita[] = {
        {"orbRadio", &FSTRVMovimiento::orbRadio}, {"orbAltura", &FSTRVMovimiento::orbAltura}, {"orbArco", &FSTRVMovimiento::orbArco}};
    constexpr FCampoMovimiento CamposRecorrido[] = {{"travInicio", &FSTRVMovimiento::travInicio}, {"travFin", &FSTRVMovimiento::travFin},
                                                    {"travAltura", &FSTRVMovimiento::travAltura}, {"xrDist", &FSTRVMovimiento::xrDist},
                                                    {"xrAltura", &FSTRVMovimiento::xrAltura}};

    // The mode is an integer and does not fit the float tables, which is why it is written by hand
    // between the two loops. Values of -1 are written as they stand, so an automatic setting is
    // still automatic after a reload.
    FJsonObjectPtr EscribirMovimiento(const FSTRVMovimiento& Movimiento)
    {
        auto Objeto = std::make_shared<FJsonObject>();
        for (const FCampoMovimiento& Campo : CamposOrbita) Objeto->SetField(Campo.Clave, Numero(Movimiento.*Campo.Miembro));
        Objeto->SetField("orbModo", Numero(Movimiento.orbModo));
        for (const FCampoMovimiento& Campo : CamposRecorrido) Objeto->SetField(Campo.Clave, Numero(Movimiento.*Campo.Miembro));
        return Objeto;
    }

    void LeerMovimiento(const FJsonObject& Objeto, FSTRVMovimiento& Movimiento)
    {
        const auto Leer = [&](const FCampoMovimiento& Campo) {
            // A key that is absent leaves the value ReiniciarRig has just put there.
            if (const std::optional<double> Valor = NumeroDe(Objeto, Campo.Clave)) Movimiento.*Campo.Miembro = Saturate::ToFloat(*Valor);
        };
        for (const FCampoMovimiento& Campo : CamposOrbita) Leer(Campo);
        for (const FCampoMovimiento& Campo : CamposRecorrido) Leer(Campo);
        // A mode outside 0 to 2 goes to the nearer end: 7 becomes 2 and -3 becomes 0.
        if (const std::optional<double> Modo = NumeroDe(Objeto, "orbModo")) Movimiento.orbModo = Entero(*Modo, 0, 2);
    }

    FJsonObjectPtr EscribirSalida(const FSTRVSalida& Salida)
    {
        auto Objeto = std::make_shared<FJsonObject>();
        Objeto->SetField("fuente", Numero(Salida.Fuente));
        Objeto->SetField("ancho", Numero(Salida.Ancho));
        Objeto->SetField("alto", Numero(Salida.Alto));
        Objeto->SetField("fps", Numero(Salida.FPS));
        Objeto->SetField("ndi", Booleano(Salida.bNDI));
        Objeto->SetField("calidad", Numero(Salida.Calidad));
        Objeto->SetField("rayosx", Booleano(Salida.bRayosX));
        return Objeto;
    }

    void LeerSalida(const FJsonObject& Objeto, FSTRVSalida& Salida)
    {
        // -1 keeps a saved "no source" from becoming the technician view.
        if (const auto Fuente = NumeroDe(Objeto, "fuente")) Salida.Fuente = Entero(*Fuente, -1, 8);
        // EscribirSalida writes no view, so the one the row had before the load is dropped here
        // and does not stay paired with a new source.
        Salida.Variante = -1;
        if (const auto Ancho = NumeroDe(Objeto, "ancho")) Salida.Ancho = Entero(*Ancho, FSTRVSalida::MinLado, FSTRVSalida::MaxLado);
        if (const auto Alto = NumeroDe(Objeto, "alto")) Salida.Alto = Entero(*Alto, FSTRVSalida::MinLado, FSTRVSalida::MaxLado);
        if (const auto Fps = NumeroDe(Objeto, "fps")) Salida.FPS = Entero(*Fps, FSTRVSalida::MinFps, FSTRVSalida::MaxFps);
        if (const auto NDI = BoolDe(Objeto, "ndi")) Salida.bNDI = *NDI;
        if (const auto Calidad = NumeroDe(Objeto, "calidad")) Salida.Calidad = Entero(*Calidad, 0, FSTRVSalida::MaxCalidad);
        // Unlike the members above, a missing or mistyped "rayosx" switches the look off instead
        // of keeping the row's value.
        Salida.bRayosX = BoolDe(Objeto, "rayosx").value_or(false);
    }

    // The steps of "secuencia" as DefinirSecuencia takes them: only cameras
    // 1..7, views and durations clamped; a missing or mistyped number reads 0.
    std::vector<FSTRVPasoCamara> LeerSecuencia(const FJsonArray& Pasos)
    {
        std::vector<FSTRVPasoCamara> Programa;
        for (const FJsonValuePtr& Valor : Pasos)
        {
            const FJsonObjectPtr Paso = ObjetoDe(Valor);
            if (!Paso) continue;
            const double Camara = NumeroDe(*Paso, "camara").value_or(0.0);
            // The limits are one wider than int32 because the cast truncates toward zero:
            // 2147483647.5 still fits. NaN fails both comparisons. What does not fit becomes the
            // lowest int32, which EsCamaraColocada then rejects. A fraction is cut off, so 3.9
            // means camera 3 and 0.5 means camera 0, which is skipped.
            const bool bEnRango = Camara > std::numeric_limits<int32_t>::min() - 1.0 && Camara < std::numeric_limits<int32_t>::max() + 1.0;
            const int32_t Numero = bEnRango ? static_cast<int32_t>(Camara) : std::numeric_limits<int32_t>::min();
            if (!EsCamaraColocada(Numero)) continue;
            const int32_t Variante = Saturate::ToInt32(NumeroDe(*Paso, "variante").value_or(0.0));
            const float Segundos = Saturate::ToFloat(NumeroDe(*Paso, "segundos").value_or(0.0));
            // The view can be limited only now that the camera is known: view 9 of camera 5
            // becomes 1. A step without "segundos" reads 0 and so lasts 1 second.
            Programa.push_back({Numero, LimitarVariante(Numero, Variante), std::clamp(Segundos, 1.0f, 600.0f)});
        }
        return Programa;
    }

    // Writes the stored settings only. The camera on air and the phases of the moving cameras are
    // left as they are.
    void ReiniciarRig(AStravikCamaraRig& Rig)
    {
        const AStravikCamaraRig& PorDefecto = RigPorDefecto();
        Rig.Variantes = PorDefecto.Variantes;
        Rig.Secuencia = PorDefecto.Secuencia;
        Rig.Movimiento = FSTRVMovimiento();
        Rig.FovTech = -1.0f;
        Rig.Fov.fill(-1.0f);
        Rig.bAutoSwitch = false;
    }

    void LeerDocumento(AStravikCamaraRig& Rig, const FJsonObject& Documento)
    {
        if (const FJsonArray* Variantes = ListaDe(Documento, "variantes"))
        {
            // Rig.Variantes is indexed by the camera number itself, so list position 0 goes to
            // index 1. An entry that is not a number still uses up its position, and a short list
            // leaves the remaining cameras at their defaults.
            for (size_t I = 0; I < Variantes->size() && I < static_cast<size_t>(NumCamaras); ++I)
            {
                const int32_t Camara = static_cast<int32_t>(I) + 1;
                if (const auto Valor = NumeroDe((*Variantes)[I])) Rig.Variantes[Camara] = LimitarVariante(Camara, Saturate::ToInt32(*Valor));
            }
        }
        if (const FJsonArray* Campos = ListaDe(Documento, "fov"))
        {
            // Rig.Fov counts from 0, unlike Rig.Variantes: entry 0 belongs to camera 1.
            for (size_t I = 0; I < Campos->size() && I < Rig.Fov.size(); ++I)
            {
                if (const auto Valor = NumeroDe((*Campos)[I])) Rig.Fov[I] = CampoDeVision(*Valor);
            }
        }
        // A document without this member turns the X-ray choice off; it does not keep the one in
        // force. The flag is set before ObtenerRayosX is called, the same order the panel's button
        // uses.
        const bool bRayosX = BoolDe(Documento, "rayosX").value_or(false);
        FijarRayosXEnPantalla(bRayosX);
        if (bRayosX) ObtenerRayosX(Rig.GetWorld());
        if (const auto Valor = NumeroDe(Documento, "fovTech")) Rig.FovTech = CampoDeVision(*Valor);
        if (const FJsonArray* Salidas = ListaDe(Documento, "salidas"))
        {
            // Rows are matched by position, so an entry that is not an object leaves its own row
            // alone and does not shift the later ones.
            for (size_t I = 0; I < Salidas->size() && I < SalidasGuardadas().size(); ++I)
            {
                if (const FJsonObjectPtr Salida = ObjetoDe((*Salidas)[I])) LeerSalida(*Salida, SalidasGuardadas()[I]);
            }
        }
        FJsonObjectPtr Movimiento;
        if (Documento.TryGetObjectField("movimiento", Movimiento)) LeerMovimiento(*Movimiento, Rig.Movimiento);
        if (const FJsonArray* Pasos = ListaDe(Documento, "secuencia"))
        {
            Rig.Secuencia = LeerSecuencia(*Pasos);
            // An empty list, or one whose steps were all dropped, would leave the rig without a
            // program, so the default one takes its place.
            if (Rig.Secuencia.empty()) Rig.Secuencia = RigPorDefecto().Secuencia;
        }
    }
}

std::array<FSTRVSalida, 4>& SalidasGuardadas()
{
    // The initializer runs once, on the first call; after that callers share and edit the same
    // rows through the reference. Only the source differs from row to row, the rest comes from the
    // defaults of FSTRVSalida.
    static std::array<FSTRVSalida, 4> Salidas = [] {
        std::array<FSTRVSalida, 4> Inicio;
        const int32_t Fuentes[] = {8, 1, 6, 4};
        for (size_t I = 0; I < Inicio.size(); ++I) Inicio[I].Fuente = Fuentes[I];
        return Inicio;
    }();
    return Salidas;
}

std::string EscribirConfigCamaras(const AStravikCamaraRig& Rig)
{
    FJsonObject Documento;
    FJsonArray Variantes;
    // Starts at 1 to match the indexing of Rig.Variantes; LeerDocumento shifts the positions back
    // by the same one.
    for (int32_t Camara = 1; Camara <= NumCamaras; ++Camara) Variantes.push_back(Numero(Rig.Variantes[Camara]));
    Documento.SetField("variantes", ValorLista(std::move(Variantes)));
    FJsonArray Pasos;
    for (const FSTRVPasoCamara& Paso : Rig.Secuencia)
    {
        auto Objeto = std::make_shared<FJsonObject>();
        Objeto->SetField("camara", Numero(Paso.Camara));
        Objeto->SetField("variante", Numero(Paso.Variante));
        Objeto->SetField("segundos", Numero(Paso.Segundos));
        Pasos.push_back(ValorObjeto(std::move(Objeto)));
    }
    Documento.SetField("secuencia", ValorLista(std::move(Pasos)));
    Documento.SetField("movimiento", ValorObjeto(EscribirMovimiento(Rig.Movimiento)));
    FJsonArray Campos;
    for (const float Fov : Rig.Fov) Campos.push_back(Numero(Fov));
    Documento.SetField("fov", ValorLista(std::move(Campos)));
    Documento.SetField("fovTech", Numero(Rig.FovTech));
    Documento.SetField("rayosX", Booleano(RayosXEnPantalla()));
    FJsonArray Salidas;
    for (const FSTRVSalida& Salida : SalidasGuardadas()) Salidas.push_back(ValorObjeto(EscribirSalida(Salida)));
    Documento.SetField("salidas", ValorLista(std::move(Salidas)));
    return ToPrettyString(Documento);
}

bool LeerConfigCamaras(AStravikCamaraRig& Rig, std::string_view Texto)
{
    // The reset comes before the text is looked at, so a failed read cannot leave a mixture of old
    // and new settings in the rig.
    ReiniciarRig(Rig);
    FJsonObjectPtr Documento;
    // An empty text does not reach the parser, and a parse that succeeds without yielding an
    // object counts as a failure.
    const bool bLeido = !Texto.empty() && FJsonSerializer::Deserialize(Texto, Documento) && Documento;
    if (bLeido) LeerDocumento(Rig, *Documento);
    // These two calls run after a failed read as well, because the reset alone can change whether
    // the program runs and which field of view the technician has.
    Rig.ActualizarTick();
    FijarFovTecnico(Rig.GetWorld(), Rig.FovTech);
    return bLeido;
}
