#pragma once
// Reading single elements of a Resolume Advanced Output preset: attributes,
// numbers, parameters, vertices, rectangles, mask outlines and output device
// sizes. Both passes of the preset reader build on these.
//
// Tags and attribute names compare ignoring ASCII letter case, and of several
// attributes with one name the first counts. The exceptions (exact parameter
// names, the exact "OutputDevice" prefix) are named where they apply.
//
// Numbers: optional sign, digits with an optional "." (a "," reads as "."),
// at least one digit, optional exponent; blanks around are ignored. "12px",
// "0x1A", "1e", ".", "inf" and values beyond the double range are no number.
//
// The readers of elements take either tree's nodes (FXmlNode, FXmlCompactNode).

#include "Core/CaseBlind.h"
#include "Formats/XmlCompactTree.h"
#include "Formats/XmlFile.h"
#include "Math/Vector2D.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct RectResolume
{
    bool Valid = false;
    double X = 0.0;
    double Y = 0.0;
    double Width = 0.0;
    double Height = 0.0;
    // Radians; 0 when the element gives none.
    double Orientation = 0.0;
    std::vector<FVector2D> Vertices;
};

struct TamanoResolume
{
    double Ancho = 0.0;
    double Alto = 0.0;
};

struct CajaVerticesResolume
{
    double MinX = 0.0;
    double MinY = 0.0;
    double MaxX = 0.0;
    double MaxY = 0.0;
    size_t Cuenta = 0;
};

// Inline: the readers test every element's tag and attributes.
template <class TNodo>
bool EsTagResolume(const TNodo& Elemento, std::string_view Tag)
{
    return CaseBlind::Ascii::Equals(Elemento.GetTag(), Tag);
}
// The value of the first attribute of that name; nothing when absent.
template <class TNodo>
std::optional<std::string_view> AtributoResolume(const TNodo& Elemento, std::string_view Nombre)
{
    for (auto Atributo = Elemento.GetFirstAttribute(); Atributo; Atributo = Atributo.GetNextAttribute())
    {
        if (CaseBlind::Ascii::Equals(Atributo.GetTag(), Nombre)) return Atributo.GetValue();
    }
    return std::nullopt;
}

std::optional<double> NumeroResolume(std::string_view Texto);
template <class TNodo>
std::optional<double> NumeroDeAtributo(const TNodo& Elemento, std::string_view Nombre);

// A "param" of a direct "params" child: group and parameter names compare ignoring case.
template <class TNodo>
std::optional<std::string_view> ParamResolume(const TNodo& Elemento, std::string_view Grupo, std::string_view Parametro);
// The same with group and parameter names compared exactly; "" when absent.
template <class TNodo>
std::string_view ParamResolumeExacto(const TNodo& Elemento, std::string_view Grupo, std::string_view Parametro);

// Appends the numeric "v" points below the element; a "v" is not searched further.
template <class TNodo>
void LeerVerticesResolume(const TNodo& Elemento, std::vector<FVector2D>& Puntos);
// Box and count of every numeric "v" below the element, at any depth.
template <class TNodo>
CajaVerticesResolume CajaDeVertices(const TNodo& Elemento);
// An "inputrect" or "outputrect": its vertex box, else its x/left, y/top, w/width, h/height.
template <class TNodo>
RectResolume LeerRectResolume(const TNodo& Elemento);
// The points of the first "contour" or "outputcontour" with "points" below the element.
template <class TNodo>
void LeerContornoResolume(const TNodo& Elemento, std::vector<FVector2D>& Puntos);
// Width and height of the first element below whose tag begins with "OutputDevice" (exact case).
template <class TNodo>
std::optional<TamanoResolume> TamanoOutputDevice(const TNodo& Elemento);
