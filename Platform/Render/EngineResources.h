#pragma once
// The engine's own assets, loaded by path like any other:
//   "/Engine/EngineResources/WhiteSquareTexture.WhiteSquareTexture"  a 4 x 4 white texture
//   "/Engine/EngineMaterials/DefaultMaterial.DefaultMaterial"        grey, lit
//   "/Engine/BasicShapes/Cube.Cube"       a 100 cm cube about its centre, a box as its simple collision
//   "/Engine/BasicShapes/Plane.Plane"     a 100 x 100 cm square in XY facing +Z
//   "/Engine/BasicShapes/Sphere.Sphere"   a sphere of 50 cm radius, 32 x 16 facets
//   "/Engine/MapTemplates/Sky/DaylightAmbientCubemap.DaylightAmbientCubemap"
//                                         a 16 x 16 cube map of a clear day: blue overhead, a pale horizon, dark ground
// They are registered at static initialisation and made on first load.

#include <vector>

class UStaticMesh;

namespace EngineResources
{
    inline constexpr const char* WhiteSquareTexture = "/Engine/EngineResources/WhiteSquareTexture.WhiteSquareTexture";
    inline constexpr const char* DefaultMaterial = "/Engine/EngineMaterials/DefaultMaterial.DefaultMaterial";
    inline constexpr const char* Cube = "/Engine/BasicShapes/Cube.Cube";
    inline constexpr const char* Plane = "/Engine/BasicShapes/Plane.Plane";
    inline constexpr const char* Sphere = "/Engine/BasicShapes/Sphere.Sphere";
    inline constexpr const char* DaylightAmbientCubemap = "/Engine/MapTemplates/Sky/DaylightAmbientCubemap.DaylightAmbientCubemap";
}
