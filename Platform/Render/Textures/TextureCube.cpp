/*
 * Builds and averages six-faced colour maps held in memory. CreateTransient allocates the faces as
 * opaque black; Fill and SetFacePixels overwrite them and drop the cached means, which
 * GetFaceMeans works out again on the next request. Fill and GetFaceMeans both take directions
 * from GetTexelDirection, so writing and averaging agree on where a texel looks.
 */
#include "Render/Textures/TextureCube.h"

#include "Core/Logging.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogTextureCube, Log, All);

IMPLEMENT_CLASS(UTextureCube, "/Script/Engine", CLASS_None)

namespace
{
    constexpr int32_t MaxSize = 4096;

    struct FFaceAxes
    {
        FVector Out;
        FVector Right;
        FVector Up;
    };

    // Left-handed, Z up: looking along +X with Z up, +Y is to the right.
    constexpr FFaceAxes Axes[CubeFace_MAX] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
}

UTextureCube* UTextureCube::CreateTransient(int32_t Size, FName Name, UObject* Outer)
{
    if (Size < 1 || Size > MaxSize)
    {
        UE_LOG(LogTextureCube, Warning, "Cannot make a cube map of %d x %d faces", Size, Size);
        return nullptr;
    }
    UTextureCube* Texture = NewObject<UTextureCube>(Outer ? Outer : GetTransientPackage(), nullptr, Name, RF_Transient);
    if (!Texture) return nullptr;
    Texture->Size = Size;
    for (std::vector<FColor>& Face : Texture->Faces) Face.assign(static_cast<size_t>(Size) * Size, FColor(0, 0, 0, 255));
    return Texture;
}

int64_t UTextureCube::GetResourceSizeBytes(EResourceSizeMode) const
{
    return static_cast<int64_t>(Size) * Size * 4 * CubeFace_MAX;
}

bool UTextureCube::SetFacePixels(ECubeFace Face, std::vector<FColor> Pixels)
{
    if (Face >= CubeFace_MAX || Pixels.size() != static_cast<size_t>(Size) * Size) return false;
    Faces[Face] = std::move(Pixels);
    Means = {};
    return true;
}

void UTextureCube::Fill(const std::function<FLinearColor(const FVector& Direction)>& ColorOf)
{
    for (uint8_t Face = 0; Face < CubeFace_MAX; ++Face)
    {
        for (int32_t Y = 0; Y < Size; ++Y)
        {
            for (int32_t X = 0; X < Size; ++X)
            {
                Faces[Face][static_cast<size_t>(Y) * Size + X] = ColorOf(GetTexelDirection(static_cast<ECubeFace>(Face), X, Y)).ToFColor(SRGB);
            }
        }
    }
    Means = {};
}

FVector UTextureCube::GetTexelDirection(ECubeFace Face, int32_t X, int32_t Y) const
{
    const FFaceAxes& A = Axes[Face % CubeFace_MAX];
    // The half steps aim at texel centres, and V is turned over because row 0 is the top. With
    // Size 4, texel (0, 0) gives U = -0.75 and V = 0.75, so on the +X face it looks along (1,
    // -0.75, 0.75) before normalising.
    const double U = 2.0 * (X + 0.5) / Size - 1.0;
    const double V = 1.0 - 2.0 * (Y + 0.5) / Size;
    return (A.Out + A.Right * U + A.Up * V).GetSafeNormal();
}

std::array<FLinearColor, CubeFace_MAX> UTextureCube::GetFaceMeans(bool bLowerHemisphereIsBlack) const
{
    std::optional<std::array<FLinearColor, CubeFace_MAX>>& Kept = Means[bLowerHemisphereIsBlack ? 1 : 0];
    if (Kept) return *Kept;
    std::array<FLinearColor, CubeFace_MAX> Result;
    for (uint8_t Face = 0; Face < CubeFace_MAX; ++Face)
    {
        FLinearColor Sum(0, 0, 0, 0);
        for (int32_t Y = 0; Y < Size; ++Y)
        {
            for (int32_t X = 0; X < Size; ++X)
            {
                // Skipped texels still count in the divisor below, which makes them black rather
                // than absent: a white side face of Size 2 has one of its two rows below the
                // horizon and averages 0.5. An odd size has a middle row at Z = 0, which is kept.
                if (bLowerHemisphereIsBlack && GetTexelDirection(static_cast<ECubeFace>(Face), X, Y).Z < 0.0) continue;
                const FColor& Texel = Faces[Face][static_cast<size_t>(Y) * Size + X];
                Sum += SRGB ? FLinearColor::FromSRGBColor(Texel) : FLinearColor(Texel.R / 255.0f, Texel.G / 255.0f, Texel.B / 255.0f, 1.0f);
            }
        }
        // At least 1, so a cube without texels divides by 1 and gives black. The largest product,
        // 4096 x 4096 = 16777216, is still exact in a float.
        const float Texels = static_cast<float>(std::max(Size * Size, 1));
        Result[Face] = FLinearColor(Sum.R / Texels, Sum.G / Texels, Sum.B / Texels, 1.0f);
    }
    Kept = Result;
    return Result;
}
