/*
 * Builds the XML text of a preset by joining strings, with no state kept between calls, so a given
 * slice count always yields the same text. Preset lays out the screens and their grid and asks
 * Slice for each element; Slice fills in its parameters through Rango and its point lists through
 * Vertices. A slice's variations follow from its running index alone, except its width and place,
 * which Preset works out from the position within the screen.
 */
#pragma once
// Generated Resolume Advanced Output presets for the benchmarks, written the
// way Arena writes them: every slice with its common, input and output
// parameter groups, its rectangles and its warper (bezier control points and
// homography). Screens of up to 250 slices in a grid; one slice in eight
// overlaps its right neighbour (a hole), one in ten is flipped, one in
// twenty-five is a polygon slice, one in forty is disabled; each screen ends
// with an inverted crop.

#include "Core/StringUtil.h"

#include <string>

namespace PresetGenerado
{
    // Corners go around the rectangle from (X, Y), along the top edge first. With H = 0 the four
    // points fall on one horizontal line, which Slice uses for the warper's rows.
    inline std::string Vertices(double X, double Y, double W, double H)
    {
        return Printf(R"(<v x="%g" y="%g"/><v x="%g" y="%g"/><v x="%g" y="%g"/><v x="%g" y="%g"/>)", X, Y, X + W, Y, X + W, Y + H, X, Y + H);
    }

    inline std::string Rango(const char* Nombre)
    {
        return Printf(R"(<ParamRange name="%s" T="DOUBLE" default="0" value="0"><PhaseSourceStatic name="PhaseSourceStatic"/><RangeSettings min="-1" max="1"/></ParamRange>)",
                      Nombre);
    }

    inline std::string Slice(int Indice, double X, double Y, double W, double H)
    {
        // Slices 7, 32, 57 and so on. The tag chosen here must also close the element at the end.
        const bool bPoligono = Indice % 25 == 7;
        const char* Tag = bPoligono ? "Polygon" : "Slice";
        // The arguments must keep the order of the placeholders: tag, id, name number, enabled,
        // five ranges, flip, two rectangles. Indice 3, 43, 83 come out disabled, and 0, 10, 20
        // flipped. Input and output get the same rectangle, so the slice is neither moved nor
        // scaled.
        std::string Xml = Printf(R"(<%s uniqueId="%d">
<Params name="Common"><Param name="Name" T="STRING" default="Layer" value="Slice %d"/><Param name="Enabled" T="BOOL" default="1" value="%d"/><Param name="Opacity" T="DOUBLE" default="1" value="1"><DurationSource defaultMillisecondsValue="1000" value="1000"/></Param></Params>
<Params name="Input"><ParamChoice name="Input Source" default="0:1" value="0:1" storeChoices="0"/><Param name="Input Opacity" T="DOUBLE" default="1" value="1"/></Params>
<Params name="Output">%s%s%s%s%s<Param name="Flip" T="INT" default="0" value="%d"/><Param name="Is Key" T="BOOL" default="0" value="0"/><Param name="Black BG" T="BOOL" default="0" value="0"/></Params>
<InputRect orientation="0">%s</InputRect>
<OutputRect orientation="0">%s</OutputRect>
<Warper><Params name="Warper"><ParamChoice name="Point Mode" default="0" value="0" storeChoices="0"/></Params><BezierWarper controlWidth="4" controlHeight="4"><vertices>)",
                                 Tag, 1577459312 + Indice, Indice, Indice % 40 == 3 ? 0 : 1, Rango("Brightness").c_str(), Rango("Contrast").c_str(),
                                 Rango("Red").c_str(), Rango("Green").c_str(), Rango("Blue").c_str(), Indice % 10 == 0 ? 1 : 0,
                                 Vertices(X, Y, W, H).c_str(), Vertices(X, Y, W, H).c_str());
        // Four rows of four points make the 16 of the 4 x 4 warper. For Y = 100 and H = 100 the
        // rows lie at 100, 133.333, 166.667 and 200.
        for (int F = 0; F < 4; ++F) Xml += Vertices(X, Y + F * H / 3.0, W, 0.0);
        // The unit square maps onto itself, so the homography changes nothing.
        Xml += "</vertices></BezierWarper><Homography><src>" + Vertices(0, 0, 1, 1) + "</src><dst>" + Vertices(0, 0, 1, 1) + "</dst></Homography></Warper>\n";
        if (bPoligono)
        {
            // A triangle with its tip at the middle of the top edge: slice 7, at X = 1050, gets
            // (1050, 100), (1125, 0), (1200, 100).
            Xml += Printf(R"(<OutputContour><points><v x="%g" y="%g"/><v x="%g" y="%g"/><v x="%g" y="%g"/></points></OutputContour>)", X, Y + H,
                          X + W / 2, Y, X + W, Y + H);
        }
        return Xml + Printf("</%s>\n", Tag);
    }

    inline std::string Preset(int Slices)
    {
        // 25 columns of 150 by 10 rows of 100 take 3750 x 1000, inside the 3840 x 2160
        // composition.
        constexpr int PorPantalla = 250, Columnas = 25;
        std::string Xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<XmlState name="Generado"><versionInfo name="Resolume Arena" majorVersion="7" minorVersion="19" microVersion="0" revision="0"/>
<ScreenSetup name="ScreenSetup"><Params name="ScreenSetupParams"/><CurrentCompositionTextureSize width="3840" height="2160"/><screens>
)";
        // Hecho advances in the inner loop and runs across screens, which keeps slice ids unique:
        // 600 slices give screens of 250, 250 and 100. Zero gives a preset without screens.
        for (int Pantalla = 0, Hecho = 0; Hecho < Slices; ++Pantalla)
        {
            Xml += Printf(R"(<Screen name="Pantalla %d" uniqueId="%d"><Params name="Params"><Param name="Name" T="STRING" default="" value="Pantalla %d"/><Param name="Enabled" T="BOOL" default="1" value="1"/></Params>
<guides><ScreenGuide name="ScreenGuide" type="0"><Params name="Params"><Param name="Image" T="STRING" default="" value=""/></Params></ScreenGuide></guides>
<OutputDevice><OutputDeviceVirtual name="Salida %d" width="3840" height="2160"/></OutputDevice><layers>
)",
                          Pantalla, 100 + Pantalla, Pantalla, Pantalla);
            for (int I = 0; I < PorPantalla && Hecho < Slices; ++I, ++Hecho)
            {
                // Slice 5 spans 750 to 920 while its neighbour starts at 900, an overlap of 20.
                // Slice 149 is in the last column and ends at 3770, still inside the width.
                const double Ancho = I % 8 == 5 ? 170.0 : 150.0;
                // The row relies on integer division: I = 30 falls in column 5, row 1, at (750,
                // 100).
                Xml += Slice(Hecho, (I % Columnas) * 150.0, (I / Columnas) * 100.0, Ancho, 100.0);
            }
            Xml += R"(<Crop><Params name="Common"><Param name="Enabled" T="BOOL" default="1" value="1"/></Params><Params name="Output"><Param name="Invert" T="BOOL" default="0" value="1"/></Params><OutputContour><points>)" +
                   Vertices(0, 0, 300, 200) + "</points></OutputContour></Crop>\n</layers></Screen>\n";
        }
        return Xml + R"(</screens><SoftEdging><Params name="SoftEdge"/></SoftEdging></ScreenSetup></XmlState>)" + "\n";
    }
}
