/*
 * Turns elements of a preset tree into plain values: numbers, parameter values, points, rectangles
 * and sizes. Attribute text goes through NumeroResolume, where LeerNumero first checks it against
 * the grammar and a short division or a full conversion then gives the value. PuntoResolume makes
 * points of the "v" elements for the recursive walks, which go depth first in document order, so
 * that order decides wherever the first match counts. Input that does not fit gives an empty
 * optional, a skipped point or a rectangle with Valid false. One locale handle is the only thing
 * kept between calls.
 */
#include "Resolume/ResolumeElementos.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace
{
    bool EsDigito(char C) { return C >= '0' && C <= '9'; }

    // A text read by the number grammar: sign? digits* (point digits*)?
    // (e sign? digits+)?, with at least one digit before the exponent and the
    // point also written ",". A number of at most 15 digits without exponent
    // is its digits as a whole number over a power of ten: both are exact
    // doubles and one division rounds once, as a full conversion would.
    struct FLecturaNumero
    {
        // True only when the grammar used up the whole text; the other fields mean nothing while
        // it is false.
        bool bValido = false;
        bool bComa = false;
        bool bCorto = false;
        bool bNegativo = false;
        // Digits from both sides of the point as one whole number: "12,50" gives 1250 with
        // Decimales 2.
        uint64_t Digitos = 0;
        int Decimales = 0;
    };

    FLecturaNumero LeerNumero(std::string_view Texto)
    {
        FLecturaNumero Lectura;
        size_t I = 0, Cifras = 0;
        if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) Lectura.bNegativo = Texto[I++] == '-';
        // Past 19 digits the whole number wraps; it is used only up to 15.
        for (; I < Texto.size() && EsDigito(Texto[I]); ++I, ++Cifras) Lectura.Digitos = Lectura.Digitos * 10 + static_cast<uint64_t>(Texto[I] - '0');
        if (I < Texto.size() && (Texto[I] == '.' || Texto[I] == ','))
        {
            Lectura.bComa = Texto[I++] == ',';
            for (; I < Texto.size() && EsDigito(Texto[I]); ++I, ++Cifras, ++Lectura.Decimales)
            {
                Lectura.Digitos = Lectura.Digitos * 10 + static_cast<uint64_t>(Texto[I] - '0');
            }
        }
        // Covers the empty text, a lone sign and a lone point; bValido is still false here.
        if (Cifras == 0) return Lectura;
        bool bExponente = false;
        if (I < Texto.size() && (Texto[I] == 'e' || Texto[I] == 'E'))
        {
            ++I;
            if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) ++I;
            size_t DigitosExponente = 0;
            while (I < Texto.size() && EsDigito(Texto[I])) ++I, ++DigitosExponente;
            // An "e" needs digits after it, so "1e" and "1e+" leave with bValido false.
            if (DigitosExponente == 0) return Lectura;
            bExponente = true;
        }
        Lectura.bValido = I == Texto.size();
        // Cifras counts leading zeros and decimals too, so a short number has at most 15 decimals
        // and Decimales stays inside the table of powers in NumeroResolume.
        Lectura.bCorto = !bExponente && Cifras <= 15;
        return Lectura;
    }

    // A text of the number grammar (with "." as its point) as a double;
    // infinite when beyond the double range, 0 or tiny when below it.
    double ConvertirDecimal(std::string_view Texto)
    {
        // std::from_chars takes a leading "-" but no "+".
        if (!Texto.empty() && Texto[0] == '+') Texto.remove_prefix(1);
        double Valor = 0.0;
        const std::from_chars_result Resultado = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Valor);
        // Out of range, from_chars leaves Valor untouched, so its 0.0 could not tell too large
        // from too small.
        if (Resultado.ec == std::errc()) return Valor;
        // Out of range, which is rare: strtod in the "C" locale tells overflow
        // (infinity) from underflow.
        static const locale_t LocaleC = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        // strtod_l needs a terminating zero, which a string_view does not promise.
        const std::string Copia(Texto);
        return strtod_l(Copia.c_str(), nullptr, LocaleC);
    }

    // The numeric "x" and "y" of a "v" element, each the first of its name.
    template <class TNodo>
    std::optional<FVector2D> PuntoResolume(const TNodo& V)
    {
        std::optional<std::string_view> X, Y;
        for (auto Atributo = V.GetFirstAttribute(); Atributo; Atributo = Atributo.GetNextAttribute())
        {
            const std::string_view Nombre = Atributo.GetTag();
            if (!X && CaseBlind::Ascii::Equals(Nombre, "x")) X = Atributo.GetValue();
            else if (!Y && CaseBlind::Ascii::Equals(Nombre, "y")) Y = Atributo.GetValue();
        }
        // A "v" lacking a coordinate, or with one that is no number, gives no point; the walks
        // neither store nor count it.
        if (!X || !Y) return std::nullopt;
        const std::optional<double> PX = NumeroResolume(*X);
        const std::optional<double> PY = NumeroResolume(*Y);
        if (!PX || !PY) return std::nullopt;
        return FVector2D(*PX, *PY);
    }

    // One walk for both readings of the vertices below an element: the box
    // counts every "v" at any depth, the list (when given) stops at each "v".
    template <class TNodo>
    void CajaYVertices(const TNodo& Elemento, CajaVerticesResolume& Caja, std::vector<FVector2D>* Puntos)
    {
        for (TNodo Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            if (!EsTagResolume(Hijo, "v"))
            {
                CajaYVertices(Hijo, Caja, Puntos);
                continue;
            }
            if (const std::optional<FVector2D> P = PuntoResolume(Hijo))
            {
                // The first point sets all four edges. Growing the box from its default zeros
                // would pull it to the origin: points (100,50) and (300,200) would give a box from
                // (0,0).
                if (Caja.Cuenta == 0)
                {
                    Caja.MinX = Caja.MaxX = P->X;
                    Caja.MinY = Caja.MaxY = P->Y;
                }
                else
                {
                    Caja.MinX = std::min(Caja.MinX, P->X);
                    Caja.MaxX = std::max(Caja.MaxX, P->X);
                    Caja.MinY = std::min(Caja.MinY, P->Y);
                    Caja.MaxY = std::max(Caja.MaxY, P->Y);
                }
                ++Caja.Cuenta;
                if (Puntos) Puntos->push_back(*P);
            }
            // Points below a "v" widen the box but stay out of the list, even when the "v" itself
            // gave no point, so Cuenta can exceed the length of the list.
            CajaYVertices(Hijo, Caja, nullptr);
        }
    }

    // True once the search is over: a contour with points was read, or points were found.
    template <class TNodo>
    bool BuscarContorno(const TNodo& Elemento, std::vector<FVector2D>& Puntos)
    {
        for (TNodo Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            if (EsTagResolume(Hijo, "contour") || EsTagResolume(Hijo, "outputcontour"))
            {
                for (TNodo Nieto = Hijo.GetFirstChildNode(); Nieto; Nieto = Nieto.GetNextNode())
                {
                    // Only direct children of the contour are looked at here; a contour without
                    // "points" among them falls through to the deeper search.
                    if (EsTagResolume(Nieto, "points"))
                    {
                        // The search ends here even if this element held no numeric point; a later
                        // contour is not tried.
                        LeerVerticesResolume(Nieto, Puntos);
                        return true;
                    }
                }
            }
            // The search itself adds points only right before returning true. The second test
            // therefore matters for a list that already held points on entry: it cuts the search
            // short, so the list should come in empty.
            if (BuscarContorno(Hijo, Puntos) || !Puntos.empty()) return true;
        }
        return false;
    }

    // Igual decides only how group and parameter names compare; the tags go through EsTagResolume
    // and ignore case in both variants.
    template <class TNodo, class FIgual>
    std::optional<std::string_view> BuscarParam(const TNodo& Elemento, std::string_view TagGrupo, std::string_view Grupo,
                                                std::string_view TagParam, std::string_view Parametro, FIgual Igual)
    {
        for (TNodo Params = Elemento.GetFirstChildNode(); Params; Params = Params.GetNextNode())
        {
            if (!EsTagResolume(Params, TagGrupo)) continue;
            const std::optional<std::string_view> NombreGrupo = AtributoResolume(Params, "name");
            if (!NombreGrupo || !Igual(*NombreGrupo, Grupo)) continue;
            for (TNodo Param = Params.GetFirstChildNode(); Param; Param = Param.GetNextNode())
            {
                if (!EsTagResolume(Param, TagParam)) continue;
                const std::optional<std::string_view> Nombre = AtributoResolume(Param, "name");
                if (!Nombre || !Igual(*Nombre, Parametro)) continue;
                // A parameter without a "value" attribute does not end the search: later
                // parameters, and later groups of the same name, are still tried. An empty value
                // does end it.
                if (const std::optional<std::string_view> Valor = AtributoResolume(Param, "value")) return Valor;
            }
        }
        return std::nullopt;
    }
}

std::optional<double> NumeroResolume(std::string_view Texto)
{
    const std::string_view Recortado = StringUtil::Trim(Texto);
    const FLecturaNumero Lectura = LeerNumero(Recortado);
    if (!Lectura.bValido) return std::nullopt;
    if (Lectura.bCorto)
    {
        static constexpr double Potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        // For "12,50" this is 1250 / 100 = 12.5. The comma needs no replacing here, since the
        // digits were gathered without it.
        const double Valor = static_cast<double>(Lectura.Digitos) / Potencias[Lectura.Decimales];
        return Lectura.bNegativo ? -Valor : Valor;
    }
    double Valor = 0.0;
    if (!Lectura.bComa)
    {
        Valor = ConvertirDecimal(Recortado);
    }
    else
    {
        std::string Punto(Recortado);
        // The grammar let through one comma at most and no "." beside it, so this changes nothing
        // but the decimal point.
        std::replace(Punto.begin(), Punto.end(), ',', '.');
        Valor = ConvertirDecimal(Punto);
    }
    // An overflow such as "1e400" arrives as infinity and is refused; an underflow passes as 0 or
    // a tiny value.
    if (!std::isfinite(Valor)) return std::nullopt;
    return Valor;
}

// A missing attribute and one whose text is no number look the same to the caller.
template <class TNodo>
std::optional<double> NumeroDeAtributo(const TNodo& Elemento, std::string_view Nombre)
{
    const std::optional<std::string_view> Valor = AtributoResolume(Elemento, Nombre);
    return Valor ? NumeroResolume(*Valor) : std::nullopt;
}

template <class TNodo>
std::optional<std::string_view> ParamResolume(const TNodo& Elemento, std::string_view Grupo, std::string_view Parametro)
{
    return BuscarParam(Elemento, "params", Grupo, "param", Parametro,
                       [](std::string_view A, std::string_view B) { return CaseBlind::Equals(A, B); });
}

// An absent parameter and one with an empty value both give "". The tags still match in any case,
// although they are spelled "Params" and "Param" here.
template <class TNodo>
std::string_view ParamResolumeExacto(const TNodo& Elemento, std::string_view Grupo, std::string_view Parametro)
{
    return BuscarParam(Elemento, "Params", Grupo, "Param", Parametro, [](std::string_view A, std::string_view B) { return A == B; })
        .value_or(std::string_view());
}

template <class TNodo>
void LeerVerticesResolume(const TNodo& Elemento, std::vector<FVector2D>& Puntos)
{
    for (TNodo Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
    {
        if (EsTagResolume(Hijo, "v"))
        {
            // A "v" that gives no point is passed over together with everything below it.
            if (const std::optional<FVector2D> P = PuntoResolume(Hijo)) Puntos.push_back(*P);
        }
        else
        {
            LeerVerticesResolume(Hijo, Puntos);
        }
    }
}

// Cuenta 0 marks the case without points; the box is then all zeros, which alone would look like a
// point at the origin.
template <class TNodo>
CajaVerticesResolume CajaDeVertices(const TNodo& Elemento)
{
    CajaVerticesResolume Caja;
    CajaYVertices(Elemento, Caja, nullptr);
    return Caja;
}

// Vertices win over attributes: once a single numeric "v" exists, position and size attributes are
// not looked at. One lone point gives a valid rectangle of size 0.
template <class TNodo>
RectResolume LeerRectResolume(const TNodo& Elemento)
{
    RectResolume Rect;
    // Without numeric vertices the list stays empty, as a walk of its own would leave it.
    CajaVerticesResolume Caja;
    Rect.Vertices.reserve(4);  // a rectangle's corners, as presets write them
    CajaYVertices(Elemento, Caja, &Rect.Vertices);
    if (Caja.Cuenta > 0)
    {
        Rect.X = Caja.MinX;
        Rect.Y = Caja.MinY;
        Rect.Width = Caja.MaxX - Caja.MinX;
        Rect.Height = Caja.MaxY - Caja.MinY;
    }
    else
    {
        // The second name also steps in when the first is present but no number: w="abc" with
        // width="640" gives 640.
        const auto Uno = [&](std::string_view Nombre, std::string_view Otro) {
            const std::optional<double> Valor = NumeroDeAtributo(Elemento, Nombre);
            return Valor ? Valor : NumeroDeAtributo(Elemento, Otro);
        };
        const std::optional<double> X = Uno("x", "left");
        const std::optional<double> Y = Uno("y", "top");
        const std::optional<double> W = Uno("w", "width");
        const std::optional<double> H = Uno("h", "height");
        // All four are needed; with one missing, Valid stays false and the orientation is not
        // read.
        if (!X || !Y || !W || !H) return Rect;
        Rect.X = *X;
        Rect.Y = *Y;
        Rect.Width = *W;
        Rect.Height = *H;
    }
    Rect.Valid = true;
    // Only attributes can bring a negative size. With X 500 and Width -200 the width becomes 200
    // and X 300: the same area, now given from its low corner. The sign has to change before X is
    // moved.
    if (Rect.Width < 0.0)
    {
        Rect.Width = -Rect.Width;
        Rect.X -= Rect.Width;
    }
    if (Rect.Height < 0.0)
    {
        Rect.Height = -Rect.Height;
        Rect.Y -= Rect.Height;
    }
    Rect.Orientation = NumeroDeAtributo(Elemento, "orientation").value_or(0.0);
    return Rect;
}

template <class TNodo>
void LeerContornoResolume(const TNodo& Elemento, std::vector<FVector2D>& Puntos)
{
    BuscarContorno(Elemento, Puntos);
}

// A matching element without both numeric sizes does not stop the search: what lies below it is
// tried next, then the elements after it.
template <class TNodo>
std::optional<TamanoResolume> TamanoOutputDevice(const TNodo& Elemento)
{
    for (TNodo Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
    {
        if (StringUtil::StartsWith(Hijo.GetTag(), "OutputDevice"))
        {
            const std::optional<double> Ancho = NumeroDeAtributo(Hijo, "width");
            const std::optional<double> Alto = NumeroDeAtributo(Hijo, "height");
            if (Ancho && Alto) return TamanoResolume{*Ancho, *Alto};
        }
        if (std::optional<TamanoResolume> Debajo = TamanoOutputDevice(Hijo)) return Debajo;
    }
    return std::nullopt;
}

// The two trees the readers run on.
#define STRAVIK_ELEMENTOS_RESOLUME(TNodo)                                                                              \
    template std::optional<double> NumeroDeAtributo(const TNodo&, std::string_view);                                    \
    template std::optional<std::string_view> ParamResolume(const TNodo&, std::string_view, std::string_view);            \
    template std::string_view ParamResolumeExacto(const TNodo&, std::string_view, std::string_view);                    \
    template void LeerVerticesResolume(const TNodo&, std::vector<FVector2D>&);                                          \
    template CajaVerticesResolume CajaDeVertices(const TNodo&);                                                         \
    template RectResolume LeerRectResolume(const TNodo&);                                                               \
    template void LeerContornoResolume(const TNodo&, std::vector<FVector2D>&);                                          \
    template std::optional<TamanoResolume> TamanoOutputDevice(const TNodo&);
// The templates are defined in this .cpp, so other files can link only the versions made here. A
// new reader needs a line in the macro, a new node type a line below.
STRAVIK_ELEMENTOS_RESOLUME(FXmlNode)
STRAVIK_ELEMENTOS_RESOLUME(FXmlCompactNode)
#undef STRAVIK_ELEMENTOS_RESOLUME
