// The interface's two pictures, drawn here in place of the content's: the
// settings gear of the side toolbar ("T_IconoAjustes", 16 x 16, white on
// clear, tinted by its button) and the product logo of the start-up splash
// ("T_LogoSTRV", 320 x 320: a ring around three screens in the brand's cyan).

#include "ContentRegistry.h"

#include "Math/Color.h"
#include "Object/AssetRegistry.h"
#include "Render/Textures/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>

namespace
{
    // Coverage (0..1) of a pixel centre at (X, Y) in a Lado-wide picture.
    using FForma = std::function<float(double X, double Y, double Lado)>;

    UObject* Pintar(UObject* Paquete, FName Nombre, int32_t Lado, const FLinearColor& Color, const FForma& Forma)
    {
        UTexture2D* Textura = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8, Nombre, Paquete);
        if (!Textura) return nullptr;
        Textura->SetFlags(RF_Standalone);
        std::vector<FColor> Texeles(static_cast<size_t>(Lado) * static_cast<size_t>(Lado));
        for (int32_t Y = 0; Y < Lado; ++Y)
        {
            for (int32_t X = 0; X < Lado; ++X)
            {
                const float Cubre = std::clamp(Forma(X + 0.5, Y + 0.5, Lado), 0.0f, 1.0f);
                Texeles[static_cast<size_t>(Y) * Lado + X] = FLinearColor(Color.R, Color.G, Color.B, Color.A * Cubre).ToFColor(true);
            }
        }
        FByteBulkData& Mip = Textura->GetPlatformData()->Mips[0].BulkData;
        std::memcpy(Mip.Lock(LOCK_READ_WRITE), Texeles.data(), std::min<size_t>(Texeles.size() * sizeof(FColor), size_t(Mip.GetBulkDataSize())));
        Mip.Unlock();
        Textura->UpdateResource();
        return Textura;
    }

    // A soft edge one pixel wide: 1 inside, 0 outside.
    float Borde(double Distancia)
    {
        return float(std::clamp(0.5 - Distancia, 0.0, 1.0));
    }

    float Engranaje(double X, double Y, double Lado)
    {
        const double Cx = X - Lado / 2.0;
        const double Cy = Y - Lado / 2.0;
        const double R = std::hypot(Cx, Cy);
        const double Angulo = std::atan2(Cy, Cx);
        // Eight teeth between radius 5.5 and 7.5; a hole of radius 2.5.
        const double Dientes = std::cos(Angulo * 8.0) > 0.2 ? 7.5 : 5.5;
        return std::min(Borde(R - Dientes), Borde(2.5 - R));
    }

    float Logo(double X, double Y, double Lado)
    {
        const double Cx = X - Lado / 2.0;
        const double Cy = Y - Lado / 2.0;
        const double R = std::hypot(Cx, Cy);
        const float Anillo = std::min(Borde(R - 150.0), Borde(134.0 - R));
        // Three screens across the middle, the centre one taller.
        float Pantallas = 0.0f;
        for (const auto& [Centro, Ancho, Alto] : {std::tuple{-68.0, 52.0, 70.0}, {0.0, 64.0, 100.0}, {68.0, 52.0, 70.0}})
        {
            Pantallas = std::max(Pantallas, std::min(Borde(std::abs(Cx - Centro) - Ancho / 2.0), Borde(std::abs(Cy) - Alto / 2.0)));
        }
        return std::max(Anillo, Pantallas);
    }

    void DefineTexturasUI()
    {
        FAssetRegistry& Registro = FAssetRegistry::Get();
        Registro.RegisterAsset("/Game/Kestrune/UI/T_IconoAjustes", [](UObject* Paquete, FName Nombre) {
            return Pintar(Paquete, Nombre, 16, FLinearColor::White, &Engranaje);
        });
        Registro.RegisterAsset("/Game/Kestrune/UI/T_LogoSTRV", [](UObject* Paquete, FName Nombre) {
            return Pintar(Paquete, Nombre, 320, FLinearColor(0.0f, 0.75f, 0.95f, 1.0f), &Logo);
        });
    }

    const FContentRegistrant Registrant("TexturasUI", &DefineTexturasUI);
}
