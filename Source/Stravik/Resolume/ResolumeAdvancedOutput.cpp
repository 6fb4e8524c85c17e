#include "Resolume/ResolumeAdvancedOutput.h"

#include "Core/CaseBlind.h"
#include "Core/Lex.h"

#include <optional>
#include <span>

namespace
{
    // Tags from the root down, joined by "/".
    std::string RutaDe(std::span<const std::string_view> Tags)
    {
        std::string Ruta;
        for (const std::string_view Tag : Tags)
        {
            if (!Ruta.empty()) Ruta += '/';
            Ruta.append(Tag);
        }
        return Ruta;
    }

    // The tags the walk acts on, in any ASCII case; each element's tag is
    // told once, by its length first.
    enum class ETag : unsigned char
    {
        Otro,
        Screen,
        Slice,
        Polygon,
        Crop,
        Mask,
        Layers,
        InputRect,
        OutputRect,
        OutputContour,
        OutputDeviceNDI,
        Composicion,
    };

    ETag ClaseDeTag(std::string_view Tag)
    {
        const auto Es = [Tag](std::string_view Nombre) { return CaseBlind::Ascii::Equals(Tag, Nombre); };
        switch (Tag.size())
        {
        case 4: return Es("crop") ? ETag::Crop : Es("mask") ? ETag::Mask : ETag::Otro;
        case 5: return Es("slice") ? ETag::Slice : ETag::Otro;
        case 6: return Es("screen") ? ETag::Screen : Es("layers") ? ETag::Layers : ETag::Otro;
        case 7: return Es("polygon") ? ETag::Polygon : ETag::Otro;
        case 9: return Es("inputrect") ? ETag::InputRect : ETag::Otro;
        case 10: return Es("outputrect") ? ETag::OutputRect : ETag::Otro;
        case 13: return Es("outputcontour") ? ETag::OutputContour : ETag::Otro;
        case 15: return Es("outputdevicendi") ? ETag::OutputDeviceNDI : ETag::Otro;
        case 29: return Es("currentcompositiontexturesize") ? ETag::Composicion : ETag::Otro;
        default: return ETag::Otro;
        }
    }

    // The text of the slice keys, reused, and the slice found last: a
    // slice's rectangles and outline come one after another.
    struct FClaveSlice
    {
        std::string Texto;
        std::string Ultima;
        size_t IndiceUltima = 0;
    };

    // The index of the slice with the key of that screen and id; with
    // Nueva, a slice that has none gets that index, which Nueva tells.
    std::optional<size_t> BuscarSlice(TCaseBlindFlatMap<size_t>& Claves, FClaveSlice& Clave, std::string_view Screen, std::string_view Id,
                                      std::optional<size_t> Nueva = std::nullopt)
    {
        Clave.Texto.assign(Screen);
        Clave.Texto += "||";
        Clave.Texto.append(Id);
        // Keys are never empty: an empty last key is none.
        if (Clave.Texto == Clave.Ultima) return Clave.IndiceUltima;
        const size_t* Indice = Nueva ? &Claves.FindOrAdd(Clave.Texto, *Nueva).first : Claves.Find(Clave.Texto);
        if (!Indice) return std::nullopt;
        Clave.Ultima = Clave.Texto;
        Clave.IndiceUltima = *Indice;
        return *Indice;
    }

    template <class TNodo>
    void LeerMascara(const TNodo& Elemento, const ContextoResolume& Contexto, bool bCrop, ResultadoSlicesResolume& Resultado)
    {
        const std::optional<std::string_view> Habilitada = ParamResolume(Elemento, "Common", "Enabled");
        if (Habilitada && *Habilitada == "0") return;
        const std::optional<std::string_view> Invertir = ParamResolume(Elemento, "Output", "Invert");
        const bool bInvertida = Invertir && *Invertir != "0";
        MascaraResolume Mascara;
        LeerContornoResolume(Elemento, Mascara.Vertices);
        if (Mascara.Vertices.size() < 3) return;
        Mascara.Screen = std::string(Contexto.Screen);
        Mascara.PosicionCapa = Contexto.PosicionCapa;
        Mascara.NegroDentro = bCrop ? bInvertida : !bInvertida;
        Resultado.Mascaras.push_back(std::move(Mascara));
    }

    // The flip is ParamResolume("Output", "Flip"), the name the last non-empty
    // "Name" of a "Common" group: both read in one look at the groups.
    template <class TNodo>
    void EmpezarSlice(const TNodo& Elemento, ContextoResolume& Contexto)
    {
        Contexto.SliceName = {};
        Contexto.UniqueId = AtributoResolume(Elemento, "uniqueid").value_or(std::string_view());
        if (const std::optional<std::string_view> Nombre = AtributoResolume(Elemento, "name"); Nombre && !Nombre->empty())
        {
            Contexto.SliceName = *Nombre;
        }
        std::optional<std::string_view> Flip;
        for (TNodo Params = Elemento.GetFirstChildNode(); Params; Params = Params.GetNextNode())
        {
            if (!EsTagResolume(Params, "params")) continue;
            const std::string_view Grupo = AtributoResolume(Params, "name").value_or("");
            const bool bSalida = !Flip && CaseBlind::Equals(Grupo, "Output");
            const bool bComun = CaseBlind::Equals(Grupo, "Common");
            if (!bSalida && !bComun) continue;
            for (TNodo Param = Params.GetFirstChildNode(); Param; Param = Param.GetNextNode())
            {
                if (!EsTagResolume(Param, "param")) continue;
                const std::optional<std::string_view> Nombre = AtributoResolume(Param, "name");
                if (!Nombre) continue;
                if (bSalida && !Flip && CaseBlind::Equals(*Nombre, "Flip")) Flip = AtributoResolume(Param, "value");
                if (bComun && CaseBlind::Equals(*Nombre, "Name"))
                {
                    const std::string_view Valor = AtributoResolume(Param, "value").value_or(std::string_view());
                    if (!Valor.empty()) Contexto.SliceName = Valor;
                }
            }
        }
        LexFromString(Contexto.Flip, Flip.value_or(std::string_view()));
    }

    // Ancestros: the tags from the root down to the slice element, the rectangle's parent.
    template <class TNodo>
    void LeerRectangulo(const TNodo& Elemento, std::span<const std::string_view> Ancestros, const ContextoResolume& Contexto, bool bEntrada,
                        ResultadoSlicesResolume& Resultado, FClaveSlice& Clave)
    {
        RectResolume Rect = LeerRectResolume(Elemento);
        if (!Rect.Valid) return;
        // The slice's path is needed as a key only when it has neither id nor name.
        std::string Ruta;
        std::string_view Id = !Contexto.UniqueId.empty() ? Contexto.UniqueId : Contexto.SliceName;
        if (Id.empty())
        {
            Ruta = RutaDe(Ancestros);
            Id = Ruta;
        }
        const size_t Indice = *BuscarSlice(Resultado.Claves, Clave, Contexto.Screen, Id, Resultado.Slices.size());
        if (Indice == Resultado.Slices.size())
        {
            SliceResolume& Slice = Resultado.Slices.emplace_back();
            Slice.Screen = std::string(Contexto.Screen);
            Slice.Name = std::string(Contexto.SliceName);
            Slice.UniqueId = std::string(Contexto.UniqueId);
            Slice.SlicePath = Ruta.empty() ? RutaDe(Ancestros) : std::move(Ruta);
            Slice.PosicionCapa = Contexto.PosicionCapa;
            Slice.Flip = Contexto.Flip;
        }
        SliceResolume& Slice = Resultado.Slices[Indice];
        RectResolume& Destino = bEntrada ? Slice.InputRect : Slice.OutputRect;
        if (!Destino.Valid) Destino = std::move(Rect);
    }

    template <class TNodo>
    void LeerContornoSlice(const TNodo& Elemento, const ContextoResolume& Contexto, ResultadoSlicesResolume& Resultado, FClaveSlice& Clave)
    {
        const std::string_view Id = !Contexto.UniqueId.empty() ? Contexto.UniqueId : Contexto.SliceName;
        const std::optional<size_t> Indice = BuscarSlice(Resultado.Claves, Clave, Contexto.Screen, Id);
        if (!Indice) return;
        std::vector<FVector2D>& Outline = Resultado.Slices[*Indice].Outline;
        Outline.clear();
        for (TNodo Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            if (EsTagResolume(Hijo, "points")) LeerVerticesResolume(Hijo, Outline);
        }
    }

    // The first pass at one element (bEnCapas: its parent is a "layers"
    // element; Ancestros: the tags above it), with Contexto the parent's on
    // entry and its children's on return; false when the first pass does not
    // go below the element.
    template <class TNodo>
    bool PasoSlices(const TNodo& Elemento, ETag Tag, std::span<const std::string_view> Ancestros, bool bEnCapas, ContextoResolume& Contexto,
                    ResultadoSlicesResolume& Resultado, FClaveSlice& Clave)
    {
        if (Tag == ETag::Screen)
        {
            if (const std::optional<std::string_view> Nombre = AtributoResolume(Elemento, "name"); Nombre && !Nombre->empty())
            {
                Contexto.Screen = *Nombre;
            }
        }
        const bool bSlice = Tag == ETag::Slice || Tag == ETag::Polygon;
        if (bEnCapas)
        {
            Contexto.PosicionCapa = ++Resultado.PosicionCapa;
            if (Tag == ETag::Crop || Tag == ETag::Mask)
            {
                LeerMascara(Elemento, Contexto, Tag == ETag::Crop, Resultado);
                return false;
            }
            if (!bSlice) return false;
        }
        if (bSlice) EmpezarSlice(Elemento, Contexto);

        if (Tag == ETag::InputRect || Tag == ETag::OutputRect)
        {
            LeerRectangulo(Elemento, Ancestros, Contexto, Tag == ETag::InputRect, Resultado, Clave);
            return false;
        }
        if (Tag == ETag::OutputContour)
        {
            LeerContornoSlice(Elemento, Contexto, Resultado, Clave);
            return false;
        }
        return true;
    }

    // Whether the screen is disabled; records its output size.
    template <class TNodo>
    bool LeerPantalla(const TNodo& Elemento, ResultadoPantallasResolume& Resultado)
    {
        const std::string_view Nombre = AtributoResolume(Elemento, "name").value_or(std::string_view());
        if (!Nombre.empty() && !Resultado.TamanosPantalla.contains(Nombre))
        {
            const std::optional<TamanoResolume> Tamano = TamanoOutputDevice(Elemento);
            if (Tamano && Tamano->Ancho > 0.0 && Tamano->Alto > 0.0) Resultado.TamanosPantalla.emplace(Nombre, *Tamano);
        }
        return ParamResolumeExacto(Elemento, "Params", "Enabled") == "0";
    }

    template <class TNodo>
    void MarcarSlice(const TNodo& Elemento, bool bPantallaDeshabilitada, ResultadoPantallasResolume& Resultado)
    {
        const std::string_view Id = AtributoResolume(Elemento, "uniqueId").value_or(std::string_view());
        if (Id.empty()) return;
        Resultado.Deshabilitadas.FindOrAdd(Id, false).first = bPantallaDeshabilitada || ParamResolumeExacto(Elemento, "Common", "Enabled") == "0";
    }

    template <class TNodo>
    void LeerSalidaNDI(const TNodo& Elemento, ResultadoPantallasResolume& Resultado)
    {
        const std::optional<std::string_view> Nombre = AtributoResolume(Elemento, "name");
        const std::optional<double> Ancho = NumeroDeAtributo(Elemento, "width");
        const std::optional<double> Alto = NumeroDeAtributo(Elemento, "height");
        if (Nombre && Ancho && Alto && !Resultado.TamanosNDI.contains(*Nombre))
        {
            Resultado.TamanosNDI.emplace(*Nombre, TamanoResolume{*Ancho, *Alto});
        }
    }

    template <class TNodo>
    void LeerComposicion(const TNodo& Elemento, ResultadoPantallasResolume& Resultado)
    {
        const std::optional<double> Ancho = NumeroDeAtributo(Elemento, "width");
        const std::optional<double> Alto = NumeroDeAtributo(Elemento, "height");
        if (!Ancho || !Alto) return;
        Resultado.Composicion = {*Ancho, *Alto};
        Resultado.bComposicionEncontrada = true;
    }

    enum class EPantalla : unsigned char
    {
        Ninguna,
        Habilitada,
        Deshabilitada,
    };

    // The second pass at one element, below a screen in the given state; the
    // state for its children. Every screen marks the slices below it: marking
    // each slice once, by its innermost screen, leaves the state that marking
    // by every screen in turn would leave.
    template <class TNodo>
    EPantalla PasoPantallas(const TNodo& Elemento, ETag Tag, EPantalla Pantalla, ResultadoPantallasResolume& Resultado)
    {
        if (Pantalla != EPantalla::Ninguna && (Tag == ETag::Slice || Tag == ETag::Polygon))
        {
            MarcarSlice(Elemento, Pantalla == EPantalla::Deshabilitada, Resultado);
        }
        if (Tag == ETag::Screen) Pantalla = LeerPantalla(Elemento, Resultado) ? EPantalla::Deshabilitada : EPantalla::Habilitada;
        if (Tag == ETag::OutputDeviceNDI) LeerSalidaNDI(Elemento, Resultado);
        if (Tag == ETag::Composicion && !Resultado.bComposicionEncontrada) LeerComposicion(Elemento, Resultado);
        return Pantalla;
    }

    // Both passes in one walk, either of them absent (null). Each collects in
    // document order, as a pass of its own would.
    struct FLecturaPreset
    {
        ResultadoSlicesResolume* Slices = nullptr;
        ResultadoPantallasResolume* Pantallas = nullptr;
        FClaveSlice Clave;
    };

    // What the elements of one depth hand their children.
    struct FNivel
    {
        // The first pass goes on below, with its context (a flag of its own
        // is cheaper to test than an optional just copied).
        bool bSlices = false;
        ContextoResolume Contexto;
        // The children are elements of a layer list.
        bool bCapas = false;
        EPantalla Pantalla = EPantalla::Ninguna;
    };

    template <class TNodo>
    void Visitar(const TNodo& Elemento, std::string_view Tag, std::span<const std::string_view> Ancestros, const FNivel& Padre, FNivel& Hijos,
                 FLecturaPreset& Lectura)
    {
        const ETag Clase = ClaseDeTag(Tag);
        // Most elements are none that either pass acts on: their children get what they got.
        if (Clase == ETag::Otro && !Padre.bCapas)
        {
            Hijos = Padre;
            return;
        }
        Hijos.Pantalla = Lectura.Pantallas ? PasoPantallas(Elemento, Clase, Padre.Pantalla, *Lectura.Pantallas) : Padre.Pantalla;
        Hijos.bSlices = Padre.bSlices;
        if (Hijos.bSlices)
        {
            Hijos.Contexto = Padre.Contexto;
            Hijos.bSlices = PasoSlices(Elemento, Clase, Ancestros, Padre.bCapas, Hijos.Contexto, *Lectura.Slices, Lectura.Clave);
        }
        Hijos.bCapas = Hijos.bSlices && Clase == ETag::Layers;
    }

    template <class TNodo>
    void LeerPreset(const TNodo& Raiz, FLecturaPreset Lectura)
    {
        if (!Raiz) return;
        // Niveles[D] is what the element last met at depth D - 1 hands its
        // children, Tags[D] that element's tag: Tags[0, D) are the tags above
        // an element at depth D.
        std::vector<FNivel> Niveles(32);
        std::vector<std::string_view> Tags(32);
        Tags[0] = Raiz.GetTag();
        Niveles[0].bSlices = Lectura.Slices != nullptr;
        Visitar(Raiz, Tags[0], {}, Niveles[0], Niveles[1], Lectura);
        Raiz.ForEachDescendant([&](const TNodo& Elemento, int Profundidad, std::string_view Tag) {
            const size_t D = static_cast<size_t>(Profundidad);
            if (Niveles.size() < D + 2)
            {
                Niveles.resize(2 * D + 2);
                Tags.resize(2 * D + 2);
            }
            Tags[D] = Tag;
            Visitar(Elemento, Tag, std::span<const std::string_view>(Tags.data(), D), Niveles[D], Niveles[D + 1], Lectura);
        });
    }
}

template <class TNodo>
void LeerSlicesResolume(const TNodo& Raiz, ResultadoSlicesResolume& Resultado)
{
    LeerPreset(Raiz, {&Resultado, nullptr, {}});
}

template <class TNodo>
void LeerPantallasResolume(const TNodo& Raiz, ResultadoPantallasResolume& Resultado)
{
    LeerPreset(Raiz, {nullptr, &Resultado, {}});
}

template <class TNodo>
void LeerPresetResolume(const TNodo& Raiz, ResultadoSlicesResolume& Slices, ResultadoPantallasResolume& Pantallas)
{
    LeerPreset(Raiz, {&Slices, &Pantallas, {}});
}

template void LeerSlicesResolume(const FXmlNode&, ResultadoSlicesResolume&);
template void LeerPantallasResolume(const FXmlNode&, ResultadoPantallasResolume&);
template void LeerPresetResolume(const FXmlNode&, ResultadoSlicesResolume&, ResultadoPantallasResolume&);
template void LeerPresetResolume(const FXmlCompactNode&, ResultadoSlicesResolume&, ResultadoPantallasResolume&);
