#pragma once
// UTextureCube: a cube map kept on the CPU, six square faces of texels
// (FColor, sRGB unless the texture's SRGB is off), faces in ECubeFace
// order. Texel (X, Y) of a face, top row first, looks along
// GetTexelDirection: the four side faces have +Z at their top; the +Z face
// has -X at its top and the -Z face +X, both with +Y to the right.
//
//   UTextureCube* Cielo = UTextureCube::CreateTransient(16, "T_Cielo");
//   Cielo->Fill([](const FVector& Direction) { return Direction.Z >= 0.0 ? Azul : Tierra; });
//   const std::array<FLinearColor, 6> Medias = Cielo->GetFaceMeans(true);
//
// A size outside 1..4096 makes nothing (null). SetFacePixels refuses a face
// of another size and leaves the face as it was. The face means are linear
// colours, kept until the texels change; with bLowerHemisphereIsBlack the
// texels looking below the horizon count as black. Game thread.

#include "Math/Color.h"
#include "Math/Vector.h"
#include "Render/Textures/Texture.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

enum ECubeFace : uint8_t
{
    CubeFace_PosX,
    CubeFace_NegX,
    CubeFace_PosY,
    CubeFace_NegY,
    CubeFace_PosZ,
    CubeFace_NegZ,
    CubeFace_MAX,
};

class UTextureCube : public UTexture
{
    DECLARE_CLASS(UTextureCube, UTexture)

public:
    static UTextureCube* CreateTransient(int32_t Size, FName Name = NAME_None, UObject* Outer = nullptr);

    int32_t GetSizeX() const { return Size; }
    int32_t GetSizeY() const { return Size; }
    float GetSurfaceWidth() const override { return static_cast<float>(Size); }
    float GetSurfaceHeight() const override { return static_cast<float>(Size); }
    int64_t GetResourceSizeBytes(EResourceSizeMode Mode) const override;

    const std::vector<FColor>& GetFacePixels(ECubeFace Face) const { return Faces[Face % CubeFace_MAX]; }
    bool SetFacePixels(ECubeFace Face, std::vector<FColor> Pixels);
    // Every texel from the colour (linear) its direction is given.
    void Fill(const std::function<FLinearColor(const FVector& Direction)>& ColorOf);
    // Unit direction through the centre of texel (X, Y) of a face.
    FVector GetTexelDirection(ECubeFace Face, int32_t X, int32_t Y) const;

    std::array<FLinearColor, CubeFace_MAX> GetFaceMeans(bool bLowerHemisphereIsBlack) const;

private:
    int32_t Size = 0;
    std::array<std::vector<FColor>, CubeFace_MAX> Faces;
    // Indexed by bLowerHemisphereIsBlack.
    mutable std::array<std::optional<std::array<FLinearColor, CubeFace_MAX>>, 2> Means;
};
