/*
 * Reads tags, attributes, numbers, parameters and geometry from single elements of a Resolume
 * document. Number texts are trimmed, checked against a grammar and then converted, and a failure
 * at any stage comes back as an empty optional rather than as zero. The geometry readers build on
 * this: they go down through the children and drop vertices that lack a readable coordinate.
 * Attributes are looked up by name in any letter case.
 */
#include "ResolumeElementos.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace
{
    // Compares against ASCII digits directly, so neither the locale nor a negative char value can
    // affect the answer.
    bool EsDigito(char C) { return C >= '0' && C <= '9'; }

    // Whether the whole text matches sign? digits* ("." digits*)? (e sign? digits+)?
    // with at least one digit before the exponent.
    bool CumpleGramatica(std::string_view Texto)
    {
        // This check is stricter than strtod, which would also take "inf", "nan", hexadecimal or a
        // number followed by other text. "-.5e3" and "12." pass; "1e", "0x10" and "12px" fail.
        size_t I = 0;
        if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) ++I;
        size_t Digitos = 0;
        while (I < Texto.size() && EsDigito(Texto[I])) ++I, ++Digitos;
        if (I < Texto.size() && Texto[I] == '.')
        {
            ++I;
            while (I < Texto.size() && EsDigito(Texto[I])) ++I, ++Digitos;
        }
        // Rejects an empty text, a lone sign and a lone ".", since digits on either side of the
        // point count together.
        if (Digitos == 0) return false;
        if (I < Texto.size() && (Texto[I] == 'e' || Texto[I] == 'E'))
        {
            ++I;
            if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) ++I;
            size_t DigitosExponente = 0;
            while (I < Texto.size() && EsDigito(Texto[I])) ++I, ++DigitosExponente;
            if (DigitosExponente == 0) return false;
        }
        return I == Texto.size();
    }

    // strtod in the "C" locale, whatever locale the program runs in; it reads
    // underflow as a tiny or zero value and overflow as infinity.
    double ConvertirDecimal(const std::string& Texto)
    {
        // Created once on the first call and kept for the life of the program. In a locale with a
        // decimal comma, plain strtod would stop at the point and read "1.5" as 1.
        static const locale_t LocaleC = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return strtod_l(Texto.c_str(), nullptr, LocaleC);
    }

    // Grows one shared box over the "v" elements at any depth.
    void BuscarVertices(const FXmlNode& Elemento, CajaVerticesResolume& Caja)
    {
        for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            if (EsTagResolume(Hijo, "v"))
            {
                const std::optional<double> X = NumeroDeAtributo(Hijo, "x");
                const std::optional<double> Y = NumeroDeAtributo(Hijo, "y");
                if (X && Y)
                {
                    // The first vertex seeds all four limits. Starting from zero instead would
                    // stretch the box to the origin: x values of 100 and 300 must give a minimum
                    // of 100.
                    if (Caja.Cuenta == 0)
                    {
                        Caja.MinX = Caja.MaxX = *X;
                        Caja.MinY = Caja.MaxY = *Y;
                    }
                    else
                    {
                        Caja.MinX = std::min(Caja.MinX, *X);
                        Caja.MaxX = std::max(Caja.MaxX, *X);
                        Caja.MinY = std::min(Caja.MinY, *Y);
                        Caja.MaxY = std::max(Caja.MaxY, *Y);
                    }
                    ++Caja.Cuenta;
                }
            }
            BuscarVertices(Hijo, Caja);
        }
    }

    // True once the search is over: a contour with points was read, or points were found.
    bool BuscarContorno(const FXmlNode& Elemento, std::vector<FVector2D>& Puntos)
    {
        // Searches depth first in document order. Puntos should be empty on entry, because points
        // already in it end the search after the first child.
        for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
        {
            if (EsTagResolume(Hijo, "contour") || EsTagResolume(Hijo, "outputcontour"))
            {
                for (FXmlNode Nieto = Hijo.GetFirstChildNode(); Nieto; Nieto = Nieto.GetNextNode())
                {
                    if (EsTagResolume(Nieto, "points"))
                    {
                        LeerVerticesResolume(Nieto, Puntos);
                        // The first "points" child decides, even when none of its vertices could
                        // be read.
                        return true;
                    }
                }
            }
            // A contour without a "points" child falls through to here, so its own descendants are
            // searched before its next sibling.
            if (BuscarContorno(Hijo, Puntos) || !Puntos.empty()) return true;
        }
        return false;
    }

    // Finds a named parameter inside a named group among the direct children. Igual decides how
    // both names are compared; the tags ignore letter case either way.
    template <class FIgual>
    std::optional<std::string_view> BuscarParam(const FXmlNode& Elemento, std::string_view TagGrupo, std::string_view Grupo,
                                                std::string_view TagParam, std::string_view Parametro, FIgual Igual)
    {
        for (FXmlNode Params = Elemento.GetFirstChildNode(); Params; Params = Params.GetNextNode())
        {
            if (!EsTagResolume(Params, TagGrupo)) continue;
            const std::optional<std::string_view> NombreGrupo = AtributoResolume(Params, "name");
            if (!NombreGrupo || !Igual(*NombreGrupo, Grupo)) continue;
            for (FXmlNode Param = Params.GetFirstChildNode(); Param; Param = Param.GetNextNode())
            {
                if (!EsTagResolume(Param, TagParam)) continue;
                const std::optional<std::string_view> Nombre = AtributoResolume(Param, "name");
                if (!Nombre || !Igual(*Nombre, Parametro)) continue;
                // A match without a "value" attribute does not end the search, so a later
                // parameter or a later group of the same name can still answer. An empty value
                // does count as an answer.
                if (const std::optional<std::string_view> Valor = AtributoResolume(Param, "value")) return Valor;
            }
        }
        return std::nullopt;
    }
}

bool EsTagResolume(const FXmlNode& Elemento, std::string_view Tag)
{
    return CaseBlind::Equals(Elemento.GetTag(), Tag);
}

std::optional<std::string_view> AtributoResolume(const FXmlNode& Elemento, std::string_view Nombre)
{
    // The first match wins. An attribute that is present but empty gives an empty text, which
    // callers can tell from an absent one.
    for (const FXmlAttribute& Atributo : Elemento.GetAttributes())
    {
        if (CaseBlind::Equals(Atributo.GetTag(), Nombre)) return Atributo.GetValue();
    }
    return std::nullopt;
}

// Accepts a comma as the decimal mark: " 12,5 " becomes "12.5" and gives 12.5. A thousands
// separator is not understood, since "1,234.5" becomes "1.234.5" and fails the grammar.
std::optional<double> NumeroResolume(std::string_view Texto)
{
    std::string Limpio(StringUtil::Trim(Texto));
    std::replace(Limpio.begin(), Limpio.end(), ',', '.');
    if (Limpio.empty() || !CumpleGramatica(Limpio)) return std::nullopt;
    const double Valor = ConvertirDecimal(Limpio);
    // An overflowing text such as "1e999" passes the grammar but converts to infinity, so it is
    // refused here.
    if (!std::isfinite(Valor)) return std::nullopt;
    return Valor;
}

std::optional<double> NumeroDeAtributo(const FXmlNode& Elemento, std::string_view Nombre)
{
    const std::optional<std::string_view> Valor = AtributoResolume(Elemento, Nombre);
    // An absent attribute and an unreadable one look the same to the caller.
    return Valor ? NumeroResolume(*Valor) : std::nullopt;
}

// Reads a leading integer and ignores what follows: " -12px" gives -12, while "abc" and an empty
// text give 0.
int32_t EnteroInicialResolume(std::string_view Texto)
{
    size_t I = 0;
    while (I < Texto.size() && (Texto[I] == ' ' || (Texto[I] >= '\t' && Texto[I] <= '\r'))) ++I;
    const bool bNegativo = I < Texto.size() && Texto[I] == '-';
    if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) ++I;
    int64_t Valor = 0;
    // One above the int32 maximum, so that the lowest int32 can still be reached after negation.
    // Capping at every digit also keeps the int64 product from overflowing: "99999999999" stops at
    // 2147483648 and is clamped to 2147483647.
    constexpr int64_t Tope = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; I < Texto.size() && EsDigito(Texto[I]); ++I)
    {
        Valor = std::min(Tope, Valor * 10 + (Texto[I] - '0'));
    }
    if (bNegativo) Valor = -Valor;
    return static_cast<int32_t>(std::clamp<int64_t>(Valor, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Skips neither blanks nor a sign, so "42abc" gives 42 but " 5" and "-5" give 0.
int64_t DigitosInicialesResolume(std::string_view Texto)
{
    constexpr int64_t Tope = std::numeric_limits<int64_t>::max();
    int64_t Valor = 0;
    for (size_t I = 0; I < Texto.size() && EsDigito(Texto[I]); ++I)
    {
        const int64_t Digito = Texto[I] - '0';
        // Tests before multiplying, since signed overflow is undefined. A value that reaches the
        // limit stays there for the remaining digits.
        Valor = Valor > (Tope - Digito) / 10 ? Tope : Valor * 10 + Digito;
    }
    return Valor;
}

std::optional<std::string_view> ParamResolume(const FXmlNode& Elemento, std::string_view Grupo, std::string_view Parametro)
{
    return BuscarParam(Elemento, "params", Grupo, "param", Parametro,
                       [](std::string_view A, std::string_view B) { return CaseBlind::Equals(A, B); });
}

// Group and parameter names must match in exact case here, though the tags need not. An absent
// parameter becomes an empty text, so comparing the result with "0" is simply false.
std::string_view ParamResolumeExacto(const FXmlNode& Elemento, std::string_view Grupo, std::string_view Parametro)
{
    return BuscarParam(Elemento, "Params", Grupo, "Param", Parametro, [](std::string_view A, std::string_view B) { return A == B; })
        .value_or(std::string_view());
}

// Appends in document order without clearing, so callers can gather several groups in one list.
// Wrapper elements are entered, while a "v" is taken as a leaf.
void LeerVerticesResolume(const FXmlNode& Elemento, std::vector<FVector2D>& Puntos)
{
    for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
    {
        if (EsTagResolume(Hijo, "v"))
        {
            const std::optional<double> X = NumeroDeAtributo(Hijo, "x");
            const std::optional<double> Y = NumeroDeAtributo(Hijo, "y");
            if (X && Y) Puntos.emplace_back(*X, *Y);
        }
        else
        {
            LeerVerticesResolume(Hijo, Puntos);
        }
    }
}

CajaVerticesResolume CajaDeVertices(const FXmlNode& Elemento)
{
    CajaVerticesResolume Caja;
    BuscarVertices(Elemento, Caja);
    return Caja;
}

RectResolume LeerRectResolume(const FXmlNode& Elemento)
{
    RectResolume Rect;
    // Vertices take priority; the attributes are read when no complete vertex exists.
    const CajaVerticesResolume Caja = CajaDeVertices(Elemento);
    if (Caja.Cuenta > 0)
    {
        Rect.X = Caja.MinX;
        Rect.Y = Caja.MinY;
        Rect.Width = Caja.MaxX - Caja.MinX;
        Rect.Height = Caja.MaxY - Caja.MinY;
    }
    else
    {
        const auto Uno = [&](std::string_view Nombre, std::string_view Otro) {
            const std::optional<double> Valor = NumeroDeAtributo(Elemento, Nombre);
            // The long name is tried when the short one is absent or unreadable.
            return Valor ? Valor : NumeroDeAtributo(Elemento, Otro);
        };
        const std::optional<double> X = Uno("x", "left");
        const std::optional<double> Y = Uno("y", "top");
        const std::optional<double> W = Uno("w", "width");
        const std::optional<double> H = Uno("h", "height");
        // All four values are needed; otherwise the function returns before Valid is set.
        if (!X || !Y || !W || !H) return Rect;
        Rect.X = *X;
        Rect.Y = *Y;
        Rect.Width = *W;
        Rect.Height = *H;
    }
    Rect.Valid = true;
    // A negative size is turned round so that X and Y mark the low corner: x 100 with width -40
    // becomes x 60 with width 40. This concerns the attribute form, as a box built from vertices
    // cannot have a negative size.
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
    // The box alone loses the corner positions and their order, so the vertices are kept beside
    // it. The list stays empty for a rectangle given by attributes.
    LeerVerticesResolume(Elemento, Rect.Vertices);
    return Rect;
}

void LeerContornoResolume(const FXmlNode& Elemento, std::vector<FVector2D>& Puntos)
{
    // The result of the search is not needed: when there is no contour, Puntos stays as it was
    // passed.
    BuscarContorno(Elemento, Puntos);
}

// Gives the size of the first element whose tag starts with "OutputDevice" and has both
// dimensions, in depth-first order.
std::optional<TamanoResolume> TamanoOutputDevice(const FXmlNode& Elemento)
{
    for (FXmlNode Hijo = Elemento.GetFirstChildNode(); Hijo; Hijo = Hijo.GetNextNode())
    {
        if (StringUtil::StartsWith(Hijo.GetTag(), "OutputDevice"))
        {
            const std::optional<double> Ancho = NumeroDeAtributo(Hijo, "width");
            const std::optional<double> Alto = NumeroDeAtributo(Hijo, "height");
            if (Ancho && Alto) return TamanoResolume{*Ancho, *Alto};
        }
        // A device element without a full size is still searched below before its next sibling.
        if (std::optional<TamanoResolume> Debajo = TamanoOutputDevice(Hijo)) return Debajo;
    }
    return std::nullopt;
}
