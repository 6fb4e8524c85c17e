#include "Resolume/ResolumeAVenue.h"

#include "Venue/AnclasSlices.h"
#include "Core/Lex.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Math/Saturate.h"
#include "Resolume/ResolumeAdvancedOutput.h"
#include "Resolume/ResolumeFormas.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Shapes/StravikFormasSeccion.h"
#include "Frame/StravikLog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>
#include <utility>

namespace
{
    constexpr double GradosPorRadian = 57.29577951308232;
    constexpr double RecintoAncho = 30.0, RecintoLargo = 20.0, RecintoAlto = 6.0;

    FJsonValuePtr Numero(double Valor) { return std::make_shared<FJsonValueNumber>(Valor); }

    // Values are immutable, so every record shares its constant ones.
    struct FConstantes
    {
        FJsonValuePtr Cero = Numero(0);
        FJsonValuePtr Uno = Numero(1);
        FJsonValuePtr Ancho = Numero(RecintoAncho);
        FJsonValuePtr Largo = Numero(RecintoLargo);
        FJsonValuePtr Alto = Numero(RecintoAlto);
        FJsonValuePtr Mapeo = std::make_shared<FJsonValueString>("3D Distribuido");
    };

    // Output picture size per screen name: the screens' own output device
    // sizes, completed by NDI devices named like a screen without one.
    TCaseBlindMap<TamanoResolume> TablaTamanos(const ResultadoPantallasResolume& Pantallas)
    {
        TCaseBlindMap<TamanoResolume> Tabla = Pantallas.TamanosPantalla;
        for (const auto& [Nombre, Tamano] : Pantallas.TamanosNDI) Tabla.try_emplace(Nombre, Tamano);
        return Tabla;
    }

    // For named screens without a size: the rightmost and lowest edge of their slices' output rectangles.
    TCaseBlindMap<TamanoResolume> TablaExtensiones(const std::vector<SliceResolume>& Slices, const TCaseBlindMap<TamanoResolume>& Tamanos)
    {
        TCaseBlindMap<TamanoResolume> Tabla;
        for (const SliceResolume& Slice : Slices)
        {
            if (Slice.Screen.empty() || Tamanos.contains(Slice.Screen)) continue;
            const RectResolume& R = Slice.OutputRect;
            const TamanoResolume Borde{Redondear3(R.X) + Redondear3(R.Width), Redondear3(R.Y) + Redondear3(R.Height)};
            const auto [Entrada, bNueva] = Tabla.try_emplace(Slice.Screen, Borde);
            if (!bNueva)
            {
                Entrada->second.Ancho = std::max(Entrada->second.Ancho, Borde.Ancho);
                Entrada->second.Alto = std::max(Entrada->second.Alto, Borde.Alto);
            }
        }
        return Tabla;
    }

    std::vector<std::string> Candidatos(const std::vector<SliceResolume>& Slices, std::string_view NombreVenue)
    {
        std::vector<std::string> Lista;
        Lista.reserve(Slices.size());
        for (const SliceResolume& Slice : Slices)
        {
            Lista.push_back(!Slice.Name.empty() ? Slice.Name : !Slice.SlicePath.empty() ? Slice.SlicePath : !Slice.UniqueId.empty() ? Slice.UniqueId : "SinNombre");
        }
        // A lone slice without a real name takes the venue's.
        if (Lista.size() == 1 && (CaseBlind::Equals(Lista[0], "SinNombre") || Lista[0].find('/') != std::string::npos))
        {
            Lista[0] = std::string(NombreVenue);
        }
        return Lista;
    }

    FJsonObjectPtr RegistroSlice(const SliceResolume& Slice, const std::string& Nombre, const TamanoResolume& Salida,
                                 const TamanoResolume& Composicion, bool bDeshabilitada, const FConstantes& K)
    {
        const RectResolume& Out = Slice.OutputRect;
        const RectResolume& In = Slice.InputRect;
        // Ids above 2^53 lose their last digits as JSON numbers (doubles);
        // they stay whole numbers, and updates also match slices by name.
        int64_t Id = 0;
        LexFromString(Id, Slice.UniqueId);
        const std::pair<const char*, FJsonValuePtr> Miembros[] = {
            {"screen", std::make_shared<FJsonValueString>(Slice.Screen)},
            {"out_W", Numero(Redondear3(Out.Width))},
            {"out_H", Numero(Redondear3(Out.Height))},
            {"out_X", Numero(Redondear3(Out.X))},
            {"out_Y", Numero(Redondear3(Out.Y))},
            {"nDI_W", Numero(Salida.Ancho)},
            {"nDI_H", Numero(Salida.Alto)},
            {"canvas_W", Numero(Redondear3(Composicion.Ancho))},
            {"canvas_H", Numero(Redondear3(Composicion.Alto))},
            {"in_X", Numero(Redondear3(In.X))},
            {"in_Y", Numero(Redondear3(In.Y))},
            {"in_W", Numero(Redondear3(In.Width))},
            {"in_H", Numero(Redondear3(In.Height))},
            {"loc3D_X", K.Cero},
            {"loc3D_Y", K.Cero},
            {"loc3D_Z", K.Cero},
            {"rot_P", K.Cero},
            {"rot_Y", K.Cero},
            {"rot_R", K.Cero},
            {"iD_Interno", Numero(static_cast<double>(Id))},
            {"mapping_Mode", K.Mapeo},
            {"quat_X", K.Cero},
            {"quat_Y", K.Cero},
            {"quat_Z", K.Cero},
            {"quat_W", K.Uno},
            {"in_Rot", Numero(Redondear3((In.Orientation - Out.Orientation) * GradosPorRadian))},
            {"out_Rot", Numero(Redondear3(Out.Orientation * GradosPorRadian))},
            {"recinto_Ancho", K.Ancho},
            {"recinto_Largo", K.Largo},
            {"recinto_Alto", K.Alto},
            {"nombre_Slice", std::make_shared<FJsonValueString>(Nombre)},
            {"deshabilitada", std::make_shared<FJsonValueBoolean>(bDeshabilitada)},
        };
        auto Registro = std::make_shared<FJsonObject>();
        for (const auto& [Clave, Valor] : Miembros) Registro->SetField(Clave, Valor);
        return Registro;
    }
}

double Redondear3(double X)
{
    if (!std::isfinite(X)) return 0.0;
    // Beyond 2^52 / 1000 a double has no thousandths to round, and X * 1000 could overflow.
    if (std::fabs(X) >= 4.5e12) return X;
    const double Redondeado = std::round(X * 1000.0) / 1000.0;
    return Redondeado == 0.0 ? 0.0 : Redondeado;
}

std::vector<std::string> NombresUnicosSlices(const std::vector<std::string>& Candidatos)
{
    std::unordered_set<std::string, CaseBlind::FHash, CaseBlind::FEqual> Tomados;
    // The next suffix to try per candidate: the ones below it are taken, and
    // taken names stay taken, so no search starts over from 2.
    TCaseBlindHashMap<int> Siguiente;
    std::vector<std::string> Nombres;
    Nombres.reserve(Candidatos.size());
    for (const std::string& Candidato : Candidatos)
    {
        const std::string Base = Candidato.empty() ? "Slice" : Candidato;
        std::string Nombre = Base;
        if (Tomados.contains(Nombre))
        {
            int& N = Siguiente.try_emplace(Base, 2).first->second;
            do
            {
                Nombre = Printf("%s_%d", Base.c_str(), N++);
            } while (Tomados.contains(Nombre));
        }
        Tomados.insert(Nombre);
        Nombres.push_back(std::move(Nombre));
    }
    return Nombres;
}

std::optional<FVenueResolume> VenueDeResolume(const ResultadoSlicesResolume& Slices, const ResultadoPantallasResolume& Pantallas,
                                             std::string_view NombreVenue)
{
    if (Slices.Slices.empty()) return std::nullopt;

    const TCaseBlindMap<TamanoResolume> Tamanos = TablaTamanos(Pantallas);
    const TCaseBlindMap<TamanoResolume> Extensiones = TablaExtensiones(Slices.Slices, Tamanos);
    const std::vector<std::string> Nombres = NombresUnicosSlices(Candidatos(Slices.Slices, NombreVenue));

    FVenueResolume Venue;
    Venue.Formas = FormasDeSlicesResolume(Slices, Pantallas.Deshabilitadas, Nombres);
    Venue.CantidadSlices = Saturate::Narrow<int32_t>(Slices.Slices.size());

    const FConstantes Constantes;
    FJsonArray Registros;
    Registros.reserve(Slices.Slices.size());
    for (size_t I = 0; I < Slices.Slices.size(); ++I)
    {
        const SliceResolume& Slice = Slices.Slices[I];
        TamanoResolume Salida = Pantallas.Composicion;
        if (const auto Tamano = Tamanos.find(Slice.Screen); Tamano != Tamanos.end())
        {
            Salida = Tamano->second;
        }
        else if (const auto Extension = Extensiones.find(Slice.Screen); Extension != Extensiones.end())
        {
            Salida = {std::ceil(Extension->second.Ancho), std::ceil(Extension->second.Alto)};
        }
        bool bDeshabilitada = false;
        if (const auto Estado = Pantallas.Deshabilitadas.find(Slice.UniqueId); Estado != Pantallas.Deshabilitadas.end())
        {
            bDeshabilitada = Estado->second;
        }
        Registros.push_back(std::make_shared<FJsonValueObject>(RegistroSlice(Slice, Nombres[I], Salida, Pantallas.Composicion, bDeshabilitada, Constantes)));
    }

    Venue.Documento = std::make_shared<FJsonObject>();
    FJsonObject& Documento = *Venue.Documento;
    Documento.SetBoolField("live", false);
    Documento.SetStringField("venueName", std::string(NombreVenue));
    Documento.SetNumberField("recinto_Ancho", RecintoAncho);
    Documento.SetNumberField("recinto_Largo", RecintoLargo);
    Documento.SetNumberField("recinto_Alto", RecintoAlto);
    Documento.SetArrayField("slices", std::move(Registros));
    return Venue;
}

bool ConvertirXMLResolume(const std::string& RutaXML, std::string& JsonVenue, std::string& NombreVenue, int32_t& CantidadSlices,
                          bool bVenueNuevo)
{
    JsonVenue.clear();
    CantidadSlices = 0;
    NombreVenue = FPaths::GetBaseFilename(RutaXML);

    ResultadoSlicesResolume Slices;
    ResultadoPantallasResolume Pantallas;
    {
        // The tree goes before the document is built: the two never share the memory.
        const FXmlFile Preset(RutaXML);
        if (!Preset.IsValid())
        {
            UE_LOG(LogStravik, Warning, "Resolume preset not read: %s", Preset.GetLastError().c_str());
            return false;
        }
        LeerPresetResolume(Preset.GetRootNode(), Slices, Pantallas);
    }
    std::optional<FVenueResolume> Venue = VenueDeResolume(Slices, Pantallas, NombreVenue);
    if (!Venue)
    {
        UE_LOG(LogStravik, Warning, "Resolume preset \"%s\" has no slice with a valid rectangle", RutaXML.c_str());
        return false;
    }
    if (FJsonObjectPtr Seccion = SeccionFormasSlices(Venue->Formas, {})) Venue->Documento->SetObjectField("formas_Slices", std::move(Seccion));
    std::string Texto;
    if (!FJsonSerializer::Serialize(*Venue->Documento, Texto, EJsonStyle::Pretty))
    {
        UE_LOG(LogStravik, Warning, "Venue of the Resolume preset \"%s\" could not be written", RutaXML.c_str());
        return false;
    }

    // Only a venue that was built replaces the open one's state.
    ReemplazarFormas(std::move(Venue->Formas));
    if (bVenueNuevo)
    {
        BorrarAnclas();
        ReiniciarEscenografia();
    }
    JsonVenue = std::move(Texto);
    CantidadSlices = Venue->CantidadSlices;
    return true;
}

bool LeerXMLResolumeParaActualizar(const std::string& RutaXML, std::string& JsonVenue, int32_t& CantidadSlices)
{
    std::string NombreVenue;
    return ConvertirXMLResolume(RutaXML, JsonVenue, NombreVenue, CantidadSlices, false);
}
