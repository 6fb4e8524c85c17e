#pragma once
// The interface language, English or Spanish, and the event of its changes.
//
//   Traducir("CLOSE");                      // "CERRAR" while Spanish is on
//   FDelegateHandle Handle = AlCambiarIdioma().AddLambda([] { /* rebuild texts */ });
//   FijarIdioma(!EsEspanol(), true);        // switch and save the choice
//
// Interface texts are written in English and pass through Traducir when shown.
// The language starts on first use: from the saved setting "Idioma" of section
// "Stravik" in the game user settings ("es" in any letter case is Spanish, any
// other value English), or, when none is saved, from the OS language. Every
// FijarIdioma, even one that keeps the language, localises the content's own
// texts through the text localisation manager (live texts change at once) and
// then raises AlCambiarIdioma. Game thread only.
//
// The content reaches the language through UStravikIdiomaLib ("Traducir",
// "EsEspanol", "AlternarIdioma") and switches it with UStravikBotonIdioma, a
// button whose click toggles the language (its label is the content's). Each
// game instance starts the language again through UStravikIdiomaSubsystem, so
// a new instance applies the saved setting.

#include "Core/Delegate.h"
#include "Engine/BlueprintFunctionLibrary.h"
#include "Engine/GameInstanceSubsystem.h"
#include "UMG/Button.h"

#include <string>
#include <string_view>

// The text in the current language.
std::string Traducir(std::string_view Ingles);
bool EsEspanol();
// Switches to the other language and saves it.
void AlternarIdioma();

// The Spanish form of a text whatever the language; the text itself when it has none.
std::string TextoEnEspanol(std::string_view Ingles);
void FijarIdioma(bool bEspanol, bool bGuardar);
// Runs the start-up once: later calls do nothing.
void IniciarIdioma();
// Runs the start-up again, reading the saved setting anew (a new game instance).
void ReiniciarIdioma();

// Raised after every FijarIdioma; subscribers keep the handle to unsubscribe.
FSimpleMulticastDelegate& AlCambiarIdioma();

class UStravikIdiomaLib : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikIdiomaLib, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UStravikIdiomaLib>& B);

    static void AlternarIdioma();
    static bool EsEspanol();
    static std::string Traducir(std::string Ingles);
};

class UStravikIdiomaSubsystem : public UGameInstanceSubsystem
{
    DECLARE_CLASS(UStravikIdiomaSubsystem, UGameInstanceSubsystem)

public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
};

class UStravikBotonIdioma : public UButton
{
    DECLARE_CLASS(UStravikBotonIdioma, UButton)

public:
    static void BindMembers(TClassBuilder<UStravikBotonIdioma>& B);

protected:
    // Bound to OnClicked by name.
    void AlClic();
    // The click is bound from the start, so that a press before the first
    // build (a scripted one) works, and again at each build for copies made
    // with another's bindings; once, however often.
    void PostInitProperties() override;
    std::shared_ptr<SWidget> RebuildWidget() override;
};
