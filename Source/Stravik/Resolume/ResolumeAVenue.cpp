#include "Resolume/ResolumeAVenue.h"

#include "Venue/AnclasSlices.h"
#include "Core/FileHelper.h"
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
#include <utility>

namespace
{
    constexpr double GradosPorRadian = 57.29577951308232;
    constexpr double RecintoAncho = 30.0, RecintoLargo = 20.0, RecintoAlto = 6.0;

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
        // A screen's slices mostly come one after another: whether it has a size is looked up once for them.
        const std::string* Pantalla = nullptr;
        bool bConTamano = false;
        for (const SliceResolume& Slice : Slices)
        {
            if (!Pantalla || *Pantalla != Slice.Screen)
            {
                Pantalla = &Slice.Screen;
                bConTamano = Slice.Screen.empty() || Tamanos.contains(Slice.Screen);
            }
            if (bConTamano) continue;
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

    void EscribirSlice(FJsonWriter& Writer, const SliceResolume& Slice, const std::string& Nombre, const TamanoResolume& Salida,
                       const TamanoResolume& Composicion, bool bDeshabilitada)
    {
        const RectResolume& Out = Slice.OutputRect;
        const RectResolume& In = Slice.InputRect;
        // Ids above 2^53 lose their last digits as JSON numbers (doubles);
        // they stay whole numbers, and updates also match slices by name.
        int64_t Id = 0;
        LexFromString(Id, Slice.UniqueId);
        const std::pair<const char*, double> Numeros[] = {
            {"out_W", Redondear3(Out.Width)},
            {"out_H", Redondear3(Out.Height)},
            {"out_X", Redondear3(Out.X)},
            {"out_Y", Redondear3(Out.Y)},
            {"nDI_W", Salida.Ancho},
            {"nDI_H", Salida.Alto},
            {"canvas_W", Redondear3(Composicion.Ancho)},
            {"canvas_H", Redondear3(Composicion.Alto)},
            {"in_X", Redondear3(In.X)},
            {"in_Y", Redondear3(In.Y)},
            {"in_W", Redondear3(In.Width)},
            {"in_H", Redondear3(In.Height)},
            {"loc3D_X", 0.0},
            {"loc3D_Y", 0.0},
            {"loc3D_Z", 0.0},
            {"rot_P", 0.0},
            {"rot_Y", 0.0},
            {"rot_R", 0.0},
            {"iD_Interno", static_cast<double>(Id)},
        };
        const std::pair<const char*, double> Giros[] = {
            {"quat_X", 0.0},
            {"quat_Y", 0.0},
            {"quat_Z", 0.0},
            {"quat_W", 1.0},
            {"in_Rot", Redondear3((In.Orientation - Out.Orientation) * GradosPorRadian)},
            {"out_Rot", Redondear3(Out.Orientation * GradosPorRadian)},
            {"recinto_Ancho", RecintoAncho},
            {"recinto_Largo", RecintoLargo},
            {"recinto_Alto", RecintoAlto},
        };
        Writer.ObjectStart();
        Writer.Key("screen").String(Slice.Screen);
        for (const auto& [Clave, Valor] : Numeros) Writer.Key(Clave).Number(Valor);
        Writer.Key("mapping_Mode").String("3D Distribuido");
        for (const auto& [Clave, Valor] : Giros) Writer.Key(Clave).Number(Valor);
        Writer.Key("nombre_Slice").String(Nombre);
        Writer.Key("deshabilitada").Bool(bDeshabilitada);
        Writer.ObjectEnd();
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
    TCaseBlindFlatMap<bool> Tomados;
    Tomados.Reserve(Candidatos.size());
    // The next suffix to try per candidate: the ones below it are taken, and
    // taken names stay taken, so no search starts over from 2.
    TCaseBlindHashMap<int> Siguiente;
    std::vector<std::string> Nombres;
    Nombres.reserve(Candidatos.size());
    for (const std::string& Candidato : Candidatos)
    {
        const std::string Base = Candidato.empty() ? "Slice" : Candidato;
        std::string Nombre = Base;
        if (!Tomados.FindOrAdd(Nombre, true).second)
        {
            int& N = Siguiente.try_emplace(Base, 2).first->second;
            do
            {
                Nombre = Printf("%s_%d", Base.c_str(), N++);
            } while (!Tomados.FindOrAdd(Nombre, true).second);
        }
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

    std::vector<bool> Deshabilitadas(Slices.Slices.size(), false);
    for (size_t I = 0; I < Slices.Slices.size(); ++I)
    {
        const bool* Estado = Pantallas.Deshabilitadas.Find(Slices.Slices[I].UniqueId);
        Deshabilitadas[I] = Estado && *Estado;
    }

    FVenueResolume Venue;
    Venue.Formas = FormasDeSlicesResolume(Slices, Deshabilitadas, Nombres);
    Venue.CantidadSlices = Saturate::Narrow<int32_t>(Slices.Slices.size());

    // Written as it is made: a document of records is never held as a tree.
    // A record takes some 700 bytes; room for them saves copies as it grows.
    Venue.Texto.reserve(Slices.Slices.size() * 768);
    FJsonWriter Writer(Venue.Texto, EJsonStyle::Pretty);
    Writer.ObjectStart();
    Writer.Key("live").Bool(false);
    Writer.Key("venueName").String(NombreVenue);
    Writer.Key("recinto_Ancho").Number(RecintoAncho);
    Writer.Key("recinto_Largo").Number(RecintoLargo);
    Writer.Key("recinto_Alto").Number(RecintoAlto);
    Writer.Key("slices").ArrayStart();
    // A screen's slices mostly come one after another: its size is looked up once for them.
    const std::string* Pantalla = nullptr;
    TamanoResolume Salida;
    for (size_t I = 0; I < Slices.Slices.size(); ++I)
    {
        const SliceResolume& Slice = Slices.Slices[I];
        if (!Pantalla || *Pantalla != Slice.Screen)
        {
            Pantalla = &Slice.Screen;
            Salida = Pantallas.Composicion;
            if (const auto Tamano = Tamanos.find(Slice.Screen); Tamano != Tamanos.end())
            {
                Salida = Tamano->second;
            }
            else if (const auto Extension = Extensiones.find(Slice.Screen); Extension != Extensiones.end())
            {
                Salida = {std::ceil(Extension->second.Ancho), std::ceil(Extension->second.Alto)};
            }
        }
        EscribirSlice(Writer, Slice, Nombres[I], Salida, Pantallas.Composicion, Deshabilitadas[I]);
    }
    Writer.ArrayEnd();
    EscribirMiembroFormasSlices(Writer, Venue.Formas, {});
    Writer.ObjectEnd();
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
        // The tree goes before the document is built: the two never share the
        // memory. The compact tree reads plain UTF-8 presets; whatever it does
        // not read for certain goes to the full XML tree, which reads every
        // encoding and words the faults.
        std::unique_ptr<uint8_t[]> Bytes;
        size_t Tamano = 0;
        FXmlCompactTree Arbol;
        bool bCompacto = false;
        if (FFileHelper::LoadFileToBuffer(Bytes, Tamano, RutaXML))
        {
            // A slice takes well over a kilobyte of a preset: room for the slice
            // keys and ids up front saves growing large tables while the walk reads.
            Slices.Claves.Reserve(Tamano / 1024, Tamano / 32);
            Pantallas.Deshabilitadas.Reserve(Tamano / 1024, Tamano / 64);
            // Read as the walk asks, so that it finds each element still in the cache.
            Arbol.Open({reinterpret_cast<char*>(Bytes.get()), Tamano});
            LeerPresetResolume(Arbol.GetRootNode(), Slices, Pantallas);
            bCompacto = Arbol.Finish();
        }
        if (!bCompacto)
        {
            // What the walk found before a fault does not count.
            Slices = {};
            Pantallas = {};
            const FXmlFile Preset(RutaXML);
            if (!Preset.IsValid())
            {
                UE_LOG(LogStravik, Warning, "Resolume preset not read: %s", Preset.GetLastError().c_str());
                return false;
            }
            LeerPresetResolume(Preset.GetRootNode(), Slices, Pantallas);
        }
    }
    std::optional<FVenueResolume> Venue = VenueDeResolume(Slices, Pantallas, NombreVenue);
    if (!Venue)
    {
        UE_LOG(LogStravik, Warning, "Resolume preset \"%s\" has no slice with a valid rectangle", RutaXML.c_str());
        return false;
    }

    // Only a venue that was built replaces the open one's state.
    ReemplazarFormas(std::move(Venue->Formas));
    if (bVenueNuevo)
    {
        BorrarAnclas();
        ReiniciarEscenografia();
    }
    JsonVenue = std::move(Venue->Texto);
    CantidadSlices = Venue->CantidadSlices;
    return true;
}

bool LeerXMLResolumeParaActualizar(const std::string& RutaXML, std::string& JsonVenue, int32_t& CantidadSlices)
{
    std::string NombreVenue;
    return ConvertirXMLResolume(RutaXML, JsonVenue, NombreVenue, CantidadSlices, false);
}
