/*
 * Builds the main menu's quality and frame-rate buttons from one table and applies the choice
 * behind each. ArmarAjustes makes the widgets and AgregarAjustes the click functions; both loop
 * over Opciones and derive names with Funcion, which is what ties a button to its handler. The
 * game user settings are the only state: Colorear reads them again after a press rather than
 * remembering the last button.
 */
#include "Principal/MenuAjustes.h"

#include "WidgetBlueprint.h"

#include "Language/StravikTextoTraducido.h"

#include "Core/StringUtil.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Slate/Styling/CoreStyle.h"
#include "UMG/UMG.h"

namespace
{
    const FLinearColor FondoElegido(0.85f, 0.42f, 0.12f, 1.0f);
    const FLinearColor FondoOtro(0.20f, 0.22f, 0.28f, 1.0f);

    struct FOpcion
    {
        // Names the widget, and with "Al" in front its click function: "BTN_FPS_30" gives
        // "AlBTN_FPS_30".
        const char* Boton;
        const char* Etiqueta;
        // The quality level, or the frame-rate limit.
        int32_t Valor;
        // Tells which setting Valor goes to, and which of the two rows the button sits in.
        bool bCalidad;
    };

    constexpr FOpcion Opciones[] = {
        {"BTN_Calidad_Low", "LOW", 0, true},   {"BTN_Calidad_Medium", "MEDIUM", 1, true}, {"BTN_Calidad_High", "HIGH", 2, true},
        {"BTN_FPS_30", "30", 30, false},       {"BTN_FPS_60", "60", 60, false},
    };

    bool Elegida(const FOpcion& Opcion, const UGameUserSettings* Ajustes)
    {
        if (!Ajustes) return false;
        if (Opcion.bCalidad) return Ajustes->GetOverallScalabilityLevel() == Opcion.Valor;
        const float Limite = Ajustes->GetFrameRateLimit();
        // Exactly one of the two limits is lit: 30 takes anything above 0 up to 31, and 60 takes
        // the rest, so no limit (0) or 120 lights 60.
        return Opcion.Valor == 30 ? Limite > 0.0f && Limite <= 31.0f : !(Limite > 0.0f && Limite <= 31.0f);
    }

    void Colorear(UUserWidget& Menu)
    {
        const UGameUserSettings* Ajustes = GEngine ? GEngine->GetGameUserSettings() : nullptr;
        for (const FOpcion& Opcion : Opciones)
        {
            if (auto* Boton = Cast<UButton>(Menu.GetWidgetFromName(Opcion.Boton))) Boton->SetBackgroundColor(Elegida(Opcion, Ajustes) ? FondoElegido : FondoOtro);
        }
    }

    FName Funcion(const FOpcion& Opcion)
    {
        return FName(std::string("Al") + Opcion.Boton);
    }
}

void ArmarAjustes(FWidgetTreeMaker& Arbol, UVerticalBox* Columna)
{
    UHorizontalBox* Filas[2] = {Arbol.Add<UHorizontalBox>("HB_Calidad", Columna), Arbol.Add<UHorizontalBox>("HB_FPS", Columna)};
    for (UHorizontalBox* Fila : Filas)
    {
        if (auto* Ranura = Fila ? Cast<UVerticalBoxSlot>(Fila->Slot) : nullptr) Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
    }
    for (const FOpcion& Opcion : Opciones)
    {
        auto* Boton = Arbol.Add<UButton>(Opcion.Boton, Filas[Opcion.bCalidad ? 0 : 1]);
        if (!Boton) continue;
        auto* Texto = Arbol.Add<UTextBlock>(FName(std::string(Opcion.Boton) + "_Texto"), Boton);
        MostrarTraducido(*Texto, Opcion.Etiqueta);
        Texto->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", 10.0f));
        Boton->OnClicked.AddUniqueDynamic(&Arbol.Self(), Funcion(Opcion));
    }
    Colorear(Arbol.Self());
}

void AgregarAjustes(FWidgetBlueprint& Menu)
{
    for (const FOpcion& Opcion : Opciones)
    {
        Menu.Functions.push_back({Funcion(Opcion), {}, [Opcion](UObject* Self, const FParmsView&) {
                                      UGameUserSettings* Ajustes = GEngine ? GEngine->GetGameUserSettings() : nullptr;
                                      if (!Ajustes) return;
                                      if (Opcion.bCalidad) Ajustes->SetOverallScalabilityLevel(Opcion.Valor);
                                      else Ajustes->SetFrameRateLimit(static_cast<float>(Opcion.Valor));
                                      // Setting a value alone only stores it; applying makes it
                                      // take effect, saving keeps it for the next run, and the
                                      // colours come last so that they show the settings as they
                                      // now are.
                                      Ajustes->ApplyNonResolutionSettings();
                                      Ajustes->SaveSettings();
                                      Colorear(*static_cast<UUserWidget*>(Self));
                                  }});
    }
}
