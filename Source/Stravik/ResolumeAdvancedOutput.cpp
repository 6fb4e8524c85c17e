/*
 * Walks a parsed Resolume XML tree in two independent passes: one gathers slices and masks, the
 * other gathers screen and NDI sizes, the composition size and the disabled slice ids. In the
 * slice pass the context travels down by value, so an element sees what its ancestors set and
 * nothing from its siblings, while the result is shared by reference and holds the layer counter
 * and the key index. A slice element merely fills the context; its record is created when a valid
 * rectangle turns up below it, and a contour can attach to a record that already exists. Document
 * order therefore matters.
 */
#include "ResolumeAdvancedOutput.h"

#include <algorithm>

namespace
{
    // Tags from the root down to the element, joined by "/".
    std::string RutaDe(FXmlNode Elemento)
    {
        // The climb through the parents collects tags from leaf to root, so they are joined in
        // reverse: a Slice inside layers inside Screen gives "Screen/layers/Slice".
        std::vector<std::string_view> Tags;
        for (; Elemento; Elemento = Elemento.GetParent()) Tags.push_back(Elemento.GetTag());
        std::string Ruta;
        for (auto Tag = Tags.rbegin(); Tag != Tags.rend(); ++Tag)
        {
            if (!Ruta.empty()) Ruta += '/';
            Ruta.append(*Tag);
        }
        return Ruta;
    }

    // The screen is part of the key, so the same id on two screens yields two records: "A" and
    // "12" give "A||12".
    std::string ClaveSlice(std::string_view Screen, std::string_view Id)
    {
        std::string Clave(Screen);
        Clave += "||";
        Clave.append(Id);
        return Clave;
    }

    // Adds a mask when it is enabled and has a usable outline. A missing "Enabled" parameter
    // counts as enabled, since nothing but the exact text "0" turns the mask off.
    void LeerMascara(const FXmlNode& Elemento, const ContextoResolume& Contexto, bool bCrop, ResultadoSlicesResolume& Resultado)
    {
        const std::optional<std::string_view> Habilitada = ParamResolume(Elemento, "Common", "Enabled");
        if (Habilitada && *Habilitada == "0") return;
        const std::optional<std::string_view> Invertir = ParamResolume(Elemento, "Output", "Invert");
        // A missing "Invert" means not inverted; a value other than "0" inverts.
        const bool bInvertida = Invertir && *Invertir != "0";
        MascaraResolume Mascara;
        LeerContornoResolume(Elemento, Mascara.Vertices);
        // Fewer than three points enclose no area, so no mask is recorded.
        if (Mascara.Vertices.size() < 3) return;
        Mascara.Screen = std::string(Contexto.Screen);
        Mascara.PosicionCapa = Contexto.PosicionCapa;
        // A crop keeps its inside and blackens the rest, a mask does the reverse, and inversion
        // swaps either. A crop with Invert "1" gives true, a mask with Invert "1" gives false.
        Mascara.NegroDentro = bCrop ? bInvertida : !bInvertida;
        Resultado.Mascaras.push_back(std::move(Mascara));
    }

    // Replaces the slice fields of the context before the children are visited, so a nested slice
    // does not keep the name, flip or id of the one around it. Screen and layer position stay as
    // inherited.
    void EmpezarSlice(const FXmlNode& Elemento, ContextoResolume& Contexto)
    {
        Contexto.SliceName = {};
        // Without a "Flip" parameter the text is empty, which reads as 0.
        Contexto.Flip = EnteroInicialResolume(ParamResolume(Elemento, "Output", "Flip").value_or(std::string_view()));
        Contexto.UniqueId = AtributoResolume(Elemento, "uniqueid").value_or(std::string_view());
        if (const std::optional<std::string_view> Nombre = AtributoResolume(Elemento, "name"); Nombre && !Nombre->empty())
        {
            Contexto.SliceName = *Nombre;
        }
        for (FXmlNode Params = Elemento.GetFirstChildNode(); Params; Params = Params.GetNextNode())
        {
            if (!EsTagResolume(Params, "params") || !CaseBlind::Equals(AtributoResolume(Params, "name").value_or(""), "Common")) continue;
            for (FXmlNode Param = Params.GetFirstChildNode(); Param; Param = Param.GetNextNode())
            {
                if (!EsTagResolume(Param, "param") || !CaseBlind::Equals(AtributoResolume(Param, "name").value_or(""), "Name")) continue;
                const std::string_view Valor = AtributoResolume(Param, "value").value_or(std::string_view());
                // The "Name" parameter overrides the name attribute, but an empty value leaves the
                // earlier name in place. The loops do not stop here, so the last non-empty value
                // wins.
                if (!Valor.empty()) Contexto.SliceName = Valor;
            }
        }
    }

    // Stores an input or output rectangle in the record of its slice, creating the record at the
    // first valid one. Both rectangles of a slice meet in one record because they build the same
    // key.
    void LeerRectangulo(const FXmlNode& Elemento, const ContextoResolume& Contexto, bool bEntrada, ResultadoSlicesResolume& Resultado)
    {
        RectResolume Rect = LeerRectResolume(Elemento);
        if (!Rect.Valid) return;
        // The slice element is the rectangle's parent; its path is needed as a
        // key only when the slice has neither id nor name.
        const FXmlNode SliceElemento = Elemento.GetParent();
        std::string Ruta;
        std::string_view Id = !Contexto.UniqueId.empty() ? Contexto.UniqueId : Contexto.SliceName;
        if (Id.empty())
        {
            Ruta = RutaDe(SliceElemento);
            Id = Ruta;
        }
        const std::string Clave = ClaveSlice(Contexto.Screen, Id);
        // The current size is the index the next record will get, so the key points at the record
        // appended below. When the key already exists, the stored index stays and the new one is
        // ignored.
        auto [Entrada, bNueva] = Resultado.Claves.try_emplace(Clave, Resultado.Slices.size());
        if (bNueva)
        {
            SliceResolume& Slice = Resultado.Slices.emplace_back();
            Slice.Screen = std::string(Contexto.Screen);
            Slice.Name = std::string(Contexto.SliceName);
            Slice.UniqueId = std::string(Contexto.UniqueId);
            // Ruta may be moved out here, although Id can be a view of it, because Clave already
            // holds its own copy of that text.
            Slice.SlicePath = Ruta.empty() ? RutaDe(SliceElemento) : std::move(Ruta);
            Slice.PosicionCapa = Contexto.PosicionCapa;
            Slice.Flip = Contexto.Flip;
        }
        // Claves stores indices rather than references, since appending to Slices can move the
        // records in memory.
        SliceResolume& Slice = Resultado.Slices[Entrada->second];
        RectResolume& Destino = bEntrada ? Slice.InputRect : Slice.OutputRect;
        // The first valid rectangle of each kind wins; later ones for the same key are dropped.
        if (!Destino.Valid) Destino = std::move(Rect);
    }

    // Gives an existing record its outline. The contour has to come after a rectangle of the
    // slice, because without a record under the key it is skipped.
    void LeerContornoSlice(const FXmlNode& Elemento, const ContextoResolume& Contexto, ResultadoSlicesResolume& Resultado)
    {
        const std::string_view Id = !Contexto.UniqueId.empty() ? Contexto.UniqueId : Contexto.SliceName;
        const auto Entrada = Resultado.Claves.find(ClaveSlice(Contexto.Screen, Id));
        if (Entrada == Resultado.Claves.end()) return;
        std::vector<FVector2D>& Outline = Resultado.Slices[Entrada->second].Outline;
        // A second contour of the same slice replaces the first, while several "points" groups
        // within one contour add up.
        Outline.clear();
        for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            if (EsTagResolume(Hijo, "points")) LeerVerticesResolume(Hijo, Outline);
        }
    }

    // Visits an element before its children. Contexto is a copy, so changes made here reach the
    // descendants and vanish on return.
    void VisitarSlices(const FXmlNode& Elemento, ContextoResolume Contexto, ResultadoSlicesResolume& Resultado)
    {
        if (EsTagResolume(Elemento, "screen"))
        {
            if (const std::optional<std::string_view> Nombre = AtributoResolume(Elemento, "name"); Nombre && !Nombre->empty())
            {
                Contexto.Screen = *Nombre;
            }
        }
        const bool bSlice = EsTagResolume(Elemento, "slice") || EsTagResolume(Elemento, "polygon");
        if (const FXmlNode Padre = Elemento.GetParent(); Padre && EsTagResolume(Padre, "layers"))
        {
            // Each direct child of a "layers" element takes the next position, even a kind that is
            // skipped below. The counter lives in the result and is not reset per screen, so
            // positions keep rising through the document.
            Contexto.PosicionCapa = ++Resultado.PosicionCapa;
            const bool bCrop = EsTagResolume(Elemento, "crop");
            if (bCrop || EsTagResolume(Elemento, "mask"))
            {
                LeerMascara(Elemento, Contexto, bCrop, Resultado);
                return;
            }
            // Other kinds of layer are left out together with everything inside them.
            if (!bSlice) return;
        }
        // Has to run before the descent, because the rectangles and contours below take their id
        // and name from this context.
        if (bSlice) EmpezarSlice(Elemento, Contexto);

        const bool bEntrada = EsTagResolume(Elemento, "inputrect");
        if (bEntrada || EsTagResolume(Elemento, "outputrect"))
        {
            LeerRectangulo(Elemento, Contexto, bEntrada, Resultado);
            return;
        }
        if (EsTagResolume(Elemento, "outputcontour"))
        {
            LeerContornoSlice(Elemento, Contexto, Resultado);
            return;
        }
        for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            VisitarSlices(Hijo, Contexto, Resultado);
        }
    }

    // Records the state of every slice and polygon with an id at any depth below the element. A
    // slice is disabled by its screen or by its own "Enabled" of "0"; without that parameter the
    // lookup gives an empty text, which leaves it enabled.
    void MarcarDeshabilitadas(const FXmlNode& Elemento, bool bPantallaDeshabilitada, ResultadoPantallasResolume& Resultado)
    {
        for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            if (EsTagResolume(Hijo, "Slice") || EsTagResolume(Hijo, "Polygon"))
            {
                const std::string_view Id = AtributoResolume(Hijo, "uniqueId").value_or(std::string_view());
                if (!Id.empty())
                {
                    // A repeated id takes the state of its last occurrence, which
                    // for nested screens is the innermost one.
                    Resultado.Deshabilitadas[std::string(Id)] =
                        bPantallaDeshabilitada || ParamResolumeExacto(Hijo, "Common", "Enabled") == "0";
                }
            }
            // The screen's state is passed on, not the slice's own, so a slice nested in a
            // disabled one is judged by itself.
            MarcarDeshabilitadas(Hijo, bPantallaDeshabilitada, Resultado);
        }
    }

    void LeerPantalla(const FXmlNode& Elemento, ResultadoPantallasResolume& Resultado)
    {
        const std::string_view Nombre = AtributoResolume(Elemento, "name").value_or(std::string_view());
        const bool bDeshabilitada = ParamResolumeExacto(Elemento, "Params", "Enabled") == "0";
        // The first usable size for a screen name is kept. A screen without a positive size stores
        // nothing, which leaves the name open for a later screen.
        if (!Nombre.empty() && !Resultado.TamanosPantalla.contains(Nombre))
        {
            const std::optional<TamanoResolume> Tamano = TamanoOutputDevice(Elemento);
            if (Tamano && Tamano->Ancho > 0.0 && Tamano->Alto > 0.0) Resultado.TamanosPantalla.emplace(Nombre, *Tamano);
        }
        // Runs for unnamed screens too, as the disabled state is keyed by slice id.
        MarcarDeshabilitadas(Elemento, bDeshabilitada, Resultado);
    }

    // Needs the name and both sizes; the first complete output of a name is kept.
    void LeerSalidaNDI(const FXmlNode& Elemento, ResultadoPantallasResolume& Resultado)
    {
        const std::optional<std::string_view> Nombre = AtributoResolume(Elemento, "name");
        const std::optional<double> Ancho = NumeroDeAtributo(Elemento, "width");
        const std::optional<double> Alto = NumeroDeAtributo(Elemento, "height");
        if (Nombre && Ancho && Alto && !Resultado.TamanosNDI.contains(*Nombre))
        {
            Resultado.TamanosNDI.emplace(*Nombre, TamanoResolume{*Ancho, *Alto});
        }
    }

    void LeerComposicion(const FXmlNode& Elemento, ResultadoPantallasResolume& Resultado)
    {
        const std::optional<double> Ancho = NumeroDeAtributo(Elemento, "width");
        const std::optional<double> Alto = NumeroDeAtributo(Elemento, "height");
        // An incomplete element leaves the found flag unset, so the search goes on to the next
        // one.
        if (!Ancho || !Alto) return;
        Resultado.Composicion = {*Ancho, *Alto};
        Resultado.bComposicionEncontrada = true;
    }

    // The walk continues inside screens as well, so nested screens and NDI outputs at any depth
    // are reached. An outer screen is handled before the ones it contains.
    void VisitarPantallas(const FXmlNode& Elemento, ResultadoPantallasResolume& Resultado)
    {
        if (EsTagResolume(Elemento, "Screen")) LeerPantalla(Elemento, Resultado);
        if (EsTagResolume(Elemento, "OutputDeviceNDI")) LeerSalidaNDI(Elemento, Resultado);
        if (!Resultado.bComposicionEncontrada && EsTagResolume(Elemento, "CurrentCompositionTextureSize"))
        {
            LeerComposicion(Elemento, Resultado);
        }
        for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            VisitarPantallas(Hijo, Resultado);
        }
    }
}

void LeerSlicesResolume(const FXmlNode& Raiz, ResultadoSlicesResolume& Resultado)
{
    // An empty root leaves the result untouched. Records are added to whatever Resultado already
    // holds, and the layer counter goes on from its present value.
    if (Raiz) VisitarSlices(Raiz, ContextoResolume(), Resultado);
}

void LeerPantallasResolume(const FXmlNode& Raiz, ResultadoPantallasResolume& Resultado)
{
    if (Raiz) VisitarPantallas(Raiz, Resultado);
}
