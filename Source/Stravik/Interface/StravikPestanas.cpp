/*
 * Turns the shared list of sections in tabs into a column of buttons. RefrescarPestanas prunes the
 * list and rebuilds the column from it; between refreshes the buttons poll their section through
 * weak pointers for caption, light, tooltip and visibility, so a destroyed section leaves a blank,
 * hidden tab until the next refresh.
 */
#include "Interface/StravikPestanas.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikSeccion.h"
#include "Interface/StravikSeccionFlotante.h"
#include "Language/StravikIdioma.h"

#include "Core/Utf8.h"
#include "Slate/Widgets/SBoxPanel.h"

namespace
{
    bool EsLetra(char32_t C)
    {
        if ((C >= U'a' && C <= U'z') || (C >= U'A' && C <= U'Z')) return true;
        // The multiplication and division signs, 0xD7 and 0xF7, sit among the Latin letters and
        // are left out. The next range likewise leaves out two Greek punctuation marks.
        if (C >= 0xC0 && C <= 0x24F) return C != 0xD7 && C != 0xF7;
        return C >= 0x370 && C <= 0x52F && C != 0x37E && C != 0x387;
    }
}

std::string EtiquetaPestana(std::string_view Texto)
{
    std::string Etiqueta;
    int32_t Letras = 0;
    size_t Pos = 0;
    char32_t C = 0;
    while (Letras < 2 && Pos < Texto.size())
    {
        if (!Utf8::DecodeNext(Texto, Pos, C) || !EsLetra(C)) continue;
        // Only a to z are raised: "a1ñ" gives "Añ". A label with one letter gives one letter, and
        // "42" gives an empty string.
        Utf8::Append(Etiqueta, C >= U'a' && C <= U'z' ? C - U'a' + U'A' : C);
        ++Letras;
    }
    return Etiqueta;
}

std::string TooltipPestanaSeccion(const UStravikSeccion* Seccion)
{
    if (!IsValid(Seccion)) return {};
    return Seccion->TextoSeccion() + "  \u00B7  " + Traducir("section in a tab");
}

void RefrescarPestanas()
{
    std::vector<TWeakObjectPtr<UStravikSeccion>>& Lista = SeccionesEnPestana();
    // Validity is tested first because the flag can only be read from a live section. Sections put
    // back in their panel leave the list here and nowhere else.
    std::erase_if(Lista, [](const TWeakObjectPtr<UStravikSeccion>& Seccion) { return !Seccion.IsValid() || !Seccion->bEnPestana; });
    const std::shared_ptr<SVerticalBox>& Columna = BarraLateral().ListaPestanas;
    if (!Columna) return;
    Columna->ClearChildren();
    for (const TWeakObjectPtr<UStravikSeccion>& Seccion : Lista)
    {
        Columna->AddSlot().AutoHeight()
        [
            CrearBotonLateral(
                TAttribute<std::string>::CreateLambda([Seccion] { return Seccion.IsValid() ? EtiquetaPestana(Seccion->TextoSeccion()) : std::string(); }),
                [Seccion] { return Seccion.IsValid() && SeccionFlotante().Seccion.Get() == Seccion.Get(); },
                [Seccion] {
                    if (UStravikSeccion* Viva = Seccion.Get()) MostrarSeccionFlotante(Viva);
                },
                [Seccion] { return TooltipPestanaSeccion(Seccion.Get()); }, [Seccion] { return SeccionVisible(Seccion.Get()); }, true)
        ];
    }
}
