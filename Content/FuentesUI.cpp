// The interface's font assets, drawn with the bundled DejaVu faces in place
// of the content's own typefaces. The UI materials are left out on purpose:
// the interface draws its fallbacks without them.

#include "ContentRegistry.h"

#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"
#include "Slate/Fonts/Font.h"

namespace
{
    struct FFuenteUI
    {
        const char* Ruta;
        const char* Archivo;
    };

    constexpr FFuenteUI Fuentes[] = {
        {"/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font", "DejaVuSans-Bold.ttf"},
        {"/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Medium_Font", "DejaVuSans.ttf"},
        {"/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-Regular_Font", "DejaVuSans.ttf"},
        {"/Game/Kestrune/UI/Fuentes/ShareTechMono-Regular_Font", "DejaVuSansMono.ttf"},
        {"/Game/Kestrune/UI/Fuentes/Michroma-Regular_Font", "DejaVuSans.ttf"},
    };

    void DefineFuentesUI()
    {
        for (const FFuenteUI& Fuente : Fuentes)
        {
            const std::string Archivo = Fuente.Archivo;
            FAssetRegistry::Get().RegisterAsset(Fuente.Ruta, [Archivo](UObject* Package, FName AssetName) -> UObject* {
                UFont* Asset = NewObject<UFont>(Package, UFont::StaticClass(), AssetName);
                if (Asset) Asset->Typefaces = {{"Regular", Archivo}};
                return Asset;
            });
        }
    }

    const FContentRegistrant Registrant("FuentesUI", &DefineFuentesUI);
}
