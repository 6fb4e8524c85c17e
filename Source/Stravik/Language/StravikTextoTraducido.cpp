/*
 * Pairs weakly held text blocks with their English text in one list shared by all calls.
 * MostrarTraducido sets a block's text at once and records the pair; when the language changes,
 * Retraducir walks the list and translates again from the stored English, not from the text on
 * screen.
 */
#include "Language/StravikTextoTraducido.h"

#include "Language/StravikIdioma.h"

#include "Core/Text.h"
#include "Object/WeakObjectPtr.h"
#include "UMG/TextBlock.h"

#include <algorithm>
#include <vector>

namespace
{
    struct FTraducido
    {
        TWeakObjectPtr<UTextBlock> Texto;
        std::string Ingles;
    };

    std::vector<FTraducido>& Traducidos()
    {
        static std::vector<FTraducido> Lista;
        return Lista;
    }

    void OlvidarIdos()
    {
        std::erase_if(Traducidos(), [](const FTraducido& Traducido) { return !Traducido.Texto.IsValid(); });
    }

    void Retraducir()
    {
        // Dropping dead blocks first lets the loop dereference Texto without a check.
        OlvidarIdos();
        for (const FTraducido& Traducido : Traducidos()) Traducido.Texto->SetText(FText::FromString(Traducir(Traducido.Ingles)));
    }
}

void MostrarTraducido(UTextBlock& Texto, std::string Ingles)
{
    // A function-local static is initialised once, so later calls add no second subscription.
    static const FDelegateHandle Suscrito = AlCambiarIdioma().AddStatic(&Retraducir);
    (void)Suscrito;
    Texto.SetText(FText::FromString(Traducir(Ingles)));
    // Menus come and go: the list keeps only live blocks.
    OlvidarIdos();
    std::vector<FTraducido>& Lista = Traducidos();
    const auto Existente = std::find_if(Lista.begin(), Lista.end(), [&](const FTraducido& Traducido) { return Traducido.Texto.Get() == &Texto; });
    if (Existente != Lista.end()) Existente->Ingles = std::move(Ingles);
    else Lista.push_back({&Texto, std::move(Ingles)});
}
