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
    std::optional<size_t> BuscarSlice(TCaseBlindHashMap<size_t>& Claves, FClaveSlice& Clave, std::string_view Screen, std::string_view Id,
                                      std::optional<size_t> Nueva = std::nullopt)
    {
        Clave.Texto.assign(Screen);
        Clave.Texto += "||";
        Clave.Texto.append(Id);
        // Keys are never empty: an empty last key is none.
        if (Clave.Texto == Clave.Ultima) return Clave.IndiceUltima;
        const auto Entrada = Nueva ? Claves.try_emplace(Clave.Texto, *Nueva).first : Claves.find(Clave.Texto);
        if (Entrada == Claves.end()) return std::nullopt;
        Clave.Ultima = Clave.Texto;
        Clave.IndiceUltima = Entrada->second;
        return Entrada->second;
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
    bool PasoSlices(const TNodo& Elemento, std::string_view Tag, std::span<const std::string_view> Ancestros, bool bEnCapas,
                    ContextoResolume& Contexto, ResultadoSlicesResolume& Resultado, FClaveSlice& Clave)
    {
        if (CaseBlind::Ascii::Equals(Tag, "screen"))
        {
            if (const std::optional<std::string_view> Nombre = AtributoResolume(Elemento, "name"); Nombre && !Nombre->empty())
            {
                Contexto.Screen = *Nombre;
            }
        }
        const bool bSlice = CaseBlind::Ascii::Equals(Tag, "slice") || CaseBlind::Ascii::Equals(Tag, "polygon");
        if (bEnCapas)
        {
            Contexto.PosicionCapa = ++Resultado.PosicionCapa;
            const bool bCrop = CaseBlind::Ascii::Equals(Tag, "crop");
            if (bCrop || CaseBlind::Ascii::Equals(Tag, "mask"))
            {
                LeerMascara(Elemento, Contexto, bCrop, Resultado);
                return false;
            }
            if (!bSlice) return false;
        }
        if (bSlice) EmpezarSlice(Elemento, Contexto);

        const bool bEntrada = CaseBlind::Ascii::Equals(Tag, "inputrect");
        if (bEntrada || CaseBlind::Ascii::Equals(Tag, "outputrect"))
        {
            LeerRectangulo(Elemento, Ancestros, Contexto, bEntrada, Resultado, Clave);
            return false;
        }
        if (CaseBlind::Ascii::Equals(Tag, "outputcontour"))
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

    // The disabled state of a slice by its id, kept in document order until
    // the walk ends: the map is then filled at once, with room for all.
    struct FMarcaSlice
    {
        std::string_view Id;
        bool bDeshabilitada = false;
    };

    template <class TNodo>
    void MarcarSlice(const TNodo& Elemento, bool bPantallaDeshabilitada, std::vector<FMarcaSlice>& Marcas)
    {
        const std::string_view Id = AtributoResolume(Elemento, "uniqueId").value_or(std::string_view());
        if (Id.empty()) return;
        Marcas.push_back({Id, bPantallaDeshabilitada || ParamResolumeExacto(Elemento, "Common", "Enabled") == "0"});
    }

    void AnotarMarcas(const std::vector<FMarcaSlice>& Marcas, ResultadoPantallasResolume& Resultado)
    {
        Resultado.Deshabilitadas.reserve(Resultado.Deshabilitadas.size() + Marcas.size());
        // A repeated id keeps the state of its last slice.
        for (const FMarcaSlice& Marca : Marcas) Resultado.Deshabilitadas.insert_or_assign(std::string(Marca.Id), Marca.bDeshabilitada);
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
    EPantalla PasoPantallas(const TNodo& Elemento, std::string_view Tag, EPantalla Pantalla, ResultadoPantallasResolume& Resultado,
                            std::vector<FMarcaSlice>& Marcas)
    {
        if (Pantalla != EPantalla::Ninguna && (CaseBlind::Ascii::Equals(Tag, "Slice") || CaseBlind::Ascii::Equals(Tag, "Polygon")))
        {
            MarcarSlice(Elemento, Pantalla == EPantalla::Deshabilitada, Marcas);
        }
        if (CaseBlind::Ascii::Equals(Tag, "Screen"))
        {
            Pantalla = LeerPantalla(Elemento, Resultado) ? EPantalla::Deshabilitada : EPantalla::Habilitada;
        }
        if (CaseBlind::Ascii::Equals(Tag, "OutputDeviceNDI")) LeerSalidaNDI(Elemento, Resultado);
        if (!Resultado.bComposicionEncontrada && CaseBlind::Ascii::Equals(Tag, "CurrentCompositionTextureSize"))
        {
            LeerComposicion(Elemento, Resultado);
        }
        return Pantalla;
    }

    // Both passes in one walk, either of them absent (null). Each collects in
    // document order, as a pass of its own would.
    struct FLecturaPreset
    {
        ResultadoSlicesResolume* Slices = nullptr;
        ResultadoPantallasResolume* Pantallas = nullptr;
        FClaveSlice Clave;
        std::vector<FMarcaSlice> Marcas;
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
        Hijos.Pantalla = Lectura.Pantallas ? PasoPantallas(Elemento, Tag, Padre.Pantalla, *Lectura.Pantallas, Lectura.Marcas) : Padre.Pantalla;
        Hijos.bSlices = Padre.bSlices;
        if (Hijos.bSlices)
        {
            Hijos.Contexto = Padre.Contexto;
            Hijos.bSlices = PasoSlices(Elemento, Tag, Ancestros, Padre.bCapas, Hijos.Contexto, *Lectura.Slices, Lectura.Clave);
        }
        Hijos.bCapas = Hijos.bSlices && CaseBlind::Ascii::Equals(Tag, "layers");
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
        if (Lectura.Pantallas) AnotarMarcas(Lectura.Marcas, *Lectura.Pantallas);
    }
}

template <class TNodo>
void LeerSlicesResolume(const TNodo& Raiz, ResultadoSlicesResolume& Resultado)
{
    LeerPreset(Raiz, {&Resultado, nullptr, {}, {}});
}

template <class TNodo>
void LeerPantallasResolume(const TNodo& Raiz, ResultadoPantallasResolume& Resultado)
{
    LeerPreset(Raiz, {nullptr, &Resultado, {}, {}});
}

template <class TNodo>
void LeerPresetResolume(const TNodo& Raiz, ResultadoSlicesResolume& Slices, ResultadoPantallasResolume& Pantallas)
{
    LeerPreset(Raiz, {&Slices, &Pantallas, {}, {}});
}

template void LeerSlicesResolume(const FXmlNode&, ResultadoSlicesResolume&);
template void LeerPantallasResolume(const FXmlNode&, ResultadoPantallasResolume&);
template void LeerPresetResolume(const FXmlNode&, ResultadoSlicesResolume&, ResultadoPantallasResolume&);
template void LeerPresetResolume(const FXmlCompactNode&, ResultadoSlicesResolume&, ResultadoPantallasResolume&);
