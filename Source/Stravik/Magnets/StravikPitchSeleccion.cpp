/*
 * Reads and changes the LED pitch, in millimetres, of the screens that the selected pieces belong
 * to. A piece names its screen through an actor property, and the pitches live in a text that the
 * caller passes in and gets back, so nothing is stored here. Queries reduce the selection to its
 * distinct screens and look each one up in that text. Applying a pitch rewrites the text, rescales
 * every listed piece of those screens so that its pixel count holds, and then puts the magnet
 * joints back together, in that order because joint poses are read from the live sizes.
 */
#include "Magnets/StravikPitchSeleccion.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Engine/Actor.h"
#include "Frame/StravikUtils.h"
#include "Magnets/StravikIman.h"
#include "Magnets/StravikImanGeometria.h"
#include "Math/Saturate.h"
#include "Object/PropertyValue.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr const char* Separador = "  \xC2\xB7  ";

    // Screen names are compared ignoring ASCII case, both when collecting them and when matching
    // pieces to them.
    bool MismoScreen(std::string_view A, std::string_view B)
    {
        return CaseBlind::Ascii::Equals(A, B);
    }

    // "%.3f" without trailing zeros or point: 2.500 is "2.5", 3.000 is "3".
    std::string PitchEscrito(float Pitch)
    {
        std::string Texto = Printf("%.3f", static_cast<double>(Pitch));
        while (!Texto.empty() && Texto.back() == '0') Texto.pop_back();
        // The point stops the stripping of zeros, so those of the whole part survive: "100.000"
        // becomes "100." and then "100".
        if (!Texto.empty() && Texto.back() == '.') Texto.pop_back();
        return Texto;
    }

    // "3.00 x 1.50 m  ·  1200 x 600 px"; the pixels are "-" for a pitch that is not a number above 0.
    std::string LineaDePieza(const FSTRVMarcoPieza& Marco, float Pitch)
    {
        // From half a side in centimetres to a full side in metres: 150 gives 3.00.
        const double Ancho = 2.0 * Marco.MitadX * 0.01;
        const double Alto = 2.0 * Marco.MitadY * 0.01;
        std::string Linea = Printf("%.2f x %.2f m", Ancho, Alto) + Separador;
        if (!(std::isfinite(Pitch) && Pitch > 0.0f)) return Linea + "- x - px";
        // Millimetres over pitch, rounded to the nearest whole pixel: 3.00 m at 2.5 mm is 3000 /
        // 2.5 = 1200.
        const auto Pixeles = [&](double Metros) { return Saturate::ToInt32(std::floor(Metros * 1000.0 / Pitch + 0.5)); };
        return Linea + Printf("%d x %d px", Pixeles(Ancho), Pixeles(Alto));
    }
}

// The property's kind is checked before its value is read, so a property with the same name but
// another type counts as having no screen.
std::optional<std::string> PitchScreenDeActor(const AActor* Actor)
{
    if (!EsPiezaValida(Actor)) return std::nullopt;
    const FProperty* Propiedad = Actor->GetClass()->FindPropertyByName("Screen_Padre");
    if (!Propiedad || (Propiedad->GetKind() != EPropertyKind::Str && Propiedad->GetKind() != EPropertyKind::Name)) return std::nullopt;
    return GetPropertyValueByName(Actor, "Screen_Padre").TryGet<std::string>();
}

// Keeps the order and spelling of the first appearance: "A1", "a1", "B2" gives "A1", "B2". Callers
// take entry 0 as the reference screen.
std::vector<std::string> PitchScreensDeSeleccion(const std::vector<AActor*>& Seleccionadas)
{
    std::vector<std::string> Screens;
    for (const AActor* Actor : Seleccionadas)
    {
        std::optional<std::string> Screen = PitchScreenDeActor(Actor);
        if (!Screen) continue;
        if (std::none_of(Screens.begin(), Screens.end(), [&](const std::string& Otro) { return MismoScreen(Otro, *Screen); })) Screens.push_back(std::move(*Screen));
    }
    return Screens;
}

// Scales the piece's width and height while its lowest edge stays put, so a standing piece grows
// upward instead of into the floor. False means that the piece was not resized, which includes a
// factor within 0.000001 of 1.
bool PitchEscalarPieza(AActor* Pieza, double Factor)
{
    FSTRVMarcoPieza Antes;
    if (!ImanMarcoPieza(Pieza, Antes) || !Pieza->GetRootComponent()) return false;
    if (!std::isfinite(Factor) || !(Factor > 0.0) || std::fabs(Factor - 1.0) <= 0.000001) return false;

    // The edge midpoints, in the order that breaks ties: -Y, +Y, +X, -X.
    struct FBorde
    {
        FVector Direccion;
        bool bEjeY;
    };
    const FBorde Bordes[] = {{Antes.EjeMenosY, true}, {-Antes.EjeMenosY, true}, {Antes.EjeX, false}, {-Antes.EjeX, false}};
    const FBorde* Pie = nullptr;
    // An edge must lie more than 0.5 cm below the centre to count as the foot. A piece lying
    // nearly flat has none and keeps its centre instead.
    double Bajo = Antes.Centro.Z - 0.5;
    for (const FBorde& Borde : Bordes)
    {
        const double Z = (Antes.Centro + Borde.Direccion * (Borde.bEjeY ? Antes.MitadY : Antes.MitadX)).Z;
        // The strict comparison leaves a tie with the earlier edge in the list.
        if (Z < Bajo)
        {
            Pie = &Borde;
            Bajo = Z;
        }
    }

    const FVector Escala = Pieza->GetActorScale3D();
    Pieza->SetActorScale3D(FVector(Escala.X * Factor, Escala.Y * Factor, Escala.Z));
    FSTRVMarcoPieza Despues;
    // The scale has already changed by now, so the piece counts as resized even without a frame to
    // reposition it by.
    if (!ImanMarcoPieza(Pieza, Despues)) return true;
    FVector Deseado = Antes.Centro;
    if (Pie)
    {
        // Moves the centre away from the foot by the growth in half size: from 50 to 60 cm the
        // factor is -10, which lifts a piece standing on that edge by 10 cm.
        Deseado += Pie->Direccion * (Pie->bEjeY ? Antes.MitadY - Despues.MitadY : Antes.MitadX - Despues.MitadX);
    }
    // Scaling can shift the mesh centre when it is offset from the actor's origin, so the actor
    // moves by the difference between the wanted and the measured centre.
    Pieza->SetActorLocation(Pieza->GetActorLocation() + (Deseado - Despues.Centro), false, nullptr, ETeleportType::TeleportPhysics);
    return true;
}

// -1 stands both for a selection without screens and for screens whose pitches differ by more than
// 0.0001 mm.
float UStravikIman::PitchDeSeleccion(const std::vector<AActor*>& Seleccionadas, std::string Pitches, float PitchDefecto)
{
    const std::vector<std::string> Screens = PitchScreensDeSeleccion(Seleccionadas);
    if (Screens.empty()) return -1.0f;
    const float Pitch = UStravikUtils::PitchDeScreen(Pitches, Screens[0], PitchDefecto);
    for (size_t I = 1; I < Screens.size(); ++I)
    {
        if (std::fabs(UStravikUtils::PitchDeScreen(Pitches, Screens[I], PitchDefecto) - Pitch) > 0.0001f) return -1.0f;
    }
    return Pitch;
}

std::string UStravikIman::PitchInfo(const std::vector<AActor*>& Seleccionadas, std::string Pitches, float PitchDefecto)
{
    const std::vector<std::string> Screens = PitchScreensDeSeleccion(Seleccionadas);
    if (Screens.empty()) return "Select a slice to set the pitch of its SCREEN.";
    const float Pitch = UStravikUtils::PitchDeScreen(Pitches, Screens[0], PitchDefecto);
    const std::string Primera = Screens.size() == 1 ? Printf("SCREEN %s", Screens[0].c_str()) + Separador + "P" + PitchEscrito(Pitch) + " mm"
                                                    : Printf("%d SCREENS: %s", static_cast<int>(Screens.size()), StringUtil::Join(Screens, ", ").c_str());
    std::string Segunda;
    FSTRVMarcoPieza Marco;
    if (Seleccionadas.size() == 1)
    {
        // Without a frame the second line stays empty, but the text still contains the line break.
        if (ImanMarcoPieza(Seleccionadas[0], Marco)) Segunda = LineaDePieza(Marco, Pitch);
    }
    else
    {
        double Area = 0.0;
        for (const AActor* Actor : Seleccionadas)
        {
            // Square centimetres to square metres: 300 x 150 cm adds 4.5. A piece without a frame
            // adds no area but is still counted as a slice below.
            if (ImanMarcoPieza(Actor, Marco)) Area += (2.0 * Marco.MitadX) * (2.0 * Marco.MitadY) * 0.0001;
        }
        Segunda = Printf("%d slices", static_cast<int>(Seleccionadas.size())) + Separador + Printf("%.2f m2 of LED", Area);
    }
    return Primera + "\n" + Segunda;
}

// Returns the updated pitch text and sets Cambiadas to the number of resized pieces. A new pitch
// outside 0.1 to 100 mm, or a selection without screens, returns the text as it came and moves
// nothing.
std::string UStravikIman::PitchAplicar(const std::vector<AActor*>& Seleccionadas, const std::vector<AActor*>& Pantallas, std::string Pitches, float PitchDefecto,
                                       float PitchNuevo, const std::vector<FSTRVUnionIman>& Uniones, int32_t& Cambiadas)
{
    Cambiadas = 0;
    if (!std::isfinite(PitchNuevo) || PitchNuevo < 0.1f || PitchNuevo > 100.0f) return Pitches;
    const std::vector<std::string> Screens = PitchScreensDeSeleccion(Seleccionadas);
    if (Screens.empty()) return Pitches;

    const std::vector<AActor*> Piezas = ImanActoresValidos(Pantallas);
    std::string Resultado = Pitches;
    std::vector<AActor*> Redimensionadas;
    for (const std::string& Screen : Screens)
    {
        const float Anterior = UStravikUtils::PitchDeScreen(Pitches, Screen, PitchDefecto);
        // Written before the skip below, so the new pitch is recorded even for a screen whose
        // pieces keep their size.
        Resultado = UStravikUtils::PitchFijar(Resultado, Screen, PitchNuevo);
        // An old pitch that is not above 0 gives no usable ratio, and an equal one needs no
        // resize.
        if (!(Anterior > 0.0f) || std::fabs(Anterior - PitchNuevo) <= 0.0001f) continue;
        // Size follows pitch so that the pixel count holds: from 2.5 to 3 mm the factor is 1.2,
        // and a 3.00 m side of 1200 px becomes 3.60 m, still 1200 px.
        const double Factor = static_cast<double>(PitchNuevo) / Anterior;
        for (AActor* Pieza : Piezas)
        {
            // Goes through all of Pantallas, so unselected pieces of the same screen are resized
            // too.
            const std::optional<std::string> Suyo = PitchScreenDeActor(Pieza);
            if (Suyo && MismoScreen(*Suyo, Screen) && PitchEscalarPieza(Pieza, Factor)) Redimensionadas.push_back(Pieza);
        }
    }
    Cambiadas = static_cast<int32_t>(Redimensionadas.size());
    if (Redimensionadas.empty()) return Resultado;

    // Resized moving pieces go back against their anchors; a resized block
    // member's moving piece leads the cascade with the resized pieces.
    const auto Redimensionada = [&](const AActor* Pieza) { return std::find(Redimensionadas.begin(), Redimensionadas.end(), Pieza) != Redimensionadas.end(); };
    std::vector<AActor*> Movidas = Redimensionadas;
    for (const FSTRVUnionIman& Union : Uniones)
    {
        if (!EsPiezaValida(Union.Movil)) continue;
        // The cascade reaches a joint through its anchor, so a resized piece on an unchanged
        // anchor has to be placed here.
        if (Redimensionada(Union.Movil)) ImanAplicar(Union);
        const bool bBloque = std::any_of(Union.Bloque.begin(), Union.Bloque.end(), [&](const AActor* Miembro) { return EsPiezaValida(Miembro) && Redimensionada(Miembro); });
        if (bBloque && std::find(Movidas.begin(), Movidas.end(), Union.Movil) == Movidas.end()) Movidas.push_back(Union.Movil);
    }
    // Carries the change on to pieces that kept their size but hang from a resized or displaced
    // anchor.
    ImanAplicarCascada(Uniones, Movidas);
    return Resultado;
}
