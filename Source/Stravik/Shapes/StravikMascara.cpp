/*
 * Computes a shape's mask as two layers of grid cells, which become the red and green bytes of a
 * texture. TexturaMascara asks the subsystem's cache first and stores a new texture there only
 * once it is filled and its resource updated. TexturaBlanca serves shapes that need no mask.
 */
#include "Shapes/StravikMascara.h"

#include "Core/StringUtil.h"
#include "Object/ObjectGlobals.h"
#include "Render/EngineResources.h"
#include "Render/Textures/Texture.h"
#include "Shapes/StravikFormasSubsystem.h"
#include "Shapes/StravikRejilla.h"

#include <cstring>

std::vector<uint8_t> TexelesMascara(const FSTRVFormaSlice& Forma, int32_t Columnas, int32_t Filas)
{
    const FRejilla Existe = RejillaVisible(Forma, Columnas, Filas);
    FRejilla Muestra = Existe;
    for (const FSTRVMascaraForma& Mascara : Forma.Mascaras)
    {
        // Holes are already missing from Existe, and Muestra starts as its copy. Both kinds of
        // black mask only take cells away, so green is never 255 where red is 0.
        if (Mascara.bHueco) continue;
        const FRejilla Dentro = CeldasDentro(Mascara.Puntos, Columnas, Filas);
        if (Mascara.bNegroAdentro) Muestra.Quitar(Dentro);
        else Muestra.Intersectar(Dentro);
    }
    std::vector<uint8_t> Texeles(static_cast<size_t>(Columnas) * static_cast<size_t>(Filas) * 4u);
    size_t Byte = 0;
    for (int32_t I = 0; I < Filas; ++I)
    {
        for (int32_t J = 0; J < Columnas; ++J)
        {
            // A surface cell under a black mask gives 0, 0, 255, 255; a cell in a hole gives 0, 0,
            // 0, 255.
            Texeles[Byte++] = 0;
            Texeles[Byte++] = Muestra.Celda(J, I) ? 255 : 0;
            Texeles[Byte++] = Existe.Celda(J, I) ? 255 : 0;
            Texeles[Byte++] = 255;
        }
    }
    return Texeles;
}

UTexture2D* TexturaMascara(UStravikFormasSubsystem* Subsistema, const FSTRVFormaSlice& Forma)
{
    if (!Subsistema) return nullptr;
    TCacheFormas<UTexture2D, FClaveMascara>& Cache = Subsistema->CacheTexturas();
    const uint32_t Hash = HashForma(Forma);
    const auto Coincide = [&Forma](const FClaveMascara& Clave) { return Clave.Coincide(Forma); };
    // The hash narrows the search and Coincide compares the shape itself. An entry with a null
    // texture counts as not found.
    if (const std::optional<UTexture2D*> Hecha = Cache.Buscar(Hash, Coincide); Hecha && *Hecha) return *Hecha;

    const FIntPoint Tamano = TamanoRejilla(Forma);
    // A shape whose hash collides with a cached one gets the name with a number after it.
    const FName Base(Printf("STRV_Mascara_%08x", Hash));
    const FName Nombre = StaticFindObjectFast(nullptr, Subsistema, Base) ? MakeUniqueObjectName(Subsistema, UTexture2D::StaticClass(), Base) : Base;
    UTexture2D* Textura = UTexture2D::CreateTransient(Tamano.X, Tamano.Y, PF_B8G8R8A8, Nombre, Subsistema);
    FTexturePlatformData* Datos = Textura ? Textura->GetPlatformData() : nullptr;
    if (!Datos || Datos->Mips.empty())
    {
        if (Textura) Textura->MarkAsGarbage();
        return nullptr;
    }
    Textura->SetFlags(RF_Transient);
    // The bytes are only 0 and 255, which sRGB decoding maps to exactly 0 and 1.
    Textura->SRGB = true;
    Textura->NeverStream = true;
    Textura->MipGenSettings = TMGS_NoMipmaps;
    Textura->Filter = TF_Nearest;
    Textura->AddressX = TA_Clamp;
    Textura->AddressY = TA_Clamp;
    const std::vector<uint8_t> Texeles = TexelesMascara(Forma, Tamano.X, Tamano.Y);
    FByteBulkData& Mip = Datos->Mips[0].BulkData;
    // The smaller size bounds the copy, so neither buffer is overrun.
    std::memcpy(Mip.Lock(LOCK_READ_WRITE), Texeles.data(), std::min<size_t>(Texeles.size(), static_cast<size_t>(Mip.GetBulkDataSize())));
    Mip.Unlock();
    Textura->UpdateResource();
    Cache.Guardar(Hash, FClaveMascara{Forma}, Textura);
    return Textura;
}

UTexture2D* TexturaBlanca()
{
    static TWeakObjectPtr<UTexture2D> Blanca;
    // The weak pointer does not keep the texture alive; after a collection or a failed load, the
    // next call tries again.
    if (!Blanca) Blanca = LoadObject<UTexture2D>(nullptr, EngineResources::WhiteSquareTexture);
    return Blanca.Get();
}
