// The SETTINGS page of the side toolbar: which option is lit from the
// content and the user settings, the content's buttons pressed on the next
// tick and the page rebuilt 0.1 s later, VSync applied and remembered, the
// language switched and saved, and the live FPS readout.

#include "BarraDePrueba.h"

#include "Interface/StravikBotonesContenido.h"
#include "Interface/StravikContadorFps.h"
#include "Interface/StravikPanelAjustes.h"

#include "Core/ConsoleManager.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"

#include <gtest/gtest.h>

namespace
{
    // A main menu with the content's graphics buttons: each counts its presses,
    // the FPS ones set the frame-rate limit as the content does.
    UClass* MenuConAjustes()
    {
        static UClass* Clase = [] {
            FWidgetBlueprint Menu;
            Menu.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
            Menu.Members.push_back({"Pulsados", MakePropertyFor<std::string>()});
            const char* const Botones[] = {"BTN_Calidad_Low", "BTN_Calidad_Medium", "BTN_Calidad_High", "BTN_FPS_30", "BTN_FPS_60"};
            for (const char* Boton : Botones)
            {
                Menu.Functions.push_back({FName(std::string("Al") + Boton), {}, [Boton](UObject* Self, const FParmsView&) {
                                              SetPropertyByName(Self, "Pulsados", GetPropertyByName<std::string>(Self, "Pulsados").value_or("") + Boton + ";");
                                              const std::string Nombre = Boton;
                                              if (Nombre.starts_with("BTN_FPS_") && GEngine->GetGameUserSettings())
                                              {
                                                  GEngine->GetGameUserSettings()->SetFrameRateLimit(Nombre == "BTN_FPS_30" ? 30.0f : 60.0f);
                                              }
                                          }});
            }
            Menu.Tree = [](FWidgetTreeMaker& Tree) {
                auto* Columna = BarraDePrueba::ArmarPanelMenu(Tree);
                for (const char* Boton : {"BTN_Calidad_Low", "BTN_Calidad_Medium", "BTN_Calidad_High", "BTN_FPS_30", "BTN_FPS_60"})
                {
                    auto* Hecho = Tree.Add<UButton>(Boton, Columna);
                    Hecho->SetBackgroundColor(FLinearColor(0.5f, 0.5f, 0.5f, 1.0f));
                    Hecho->OnClicked.AddUniqueDynamic(&Tree.Self(), FName(std::string("Al") + Boton));
                }
                // A widget of a button's name that is no button.
                Tree.Add<UTextBlock>("BTN_NoBoton", Columna);
            };
            return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_MenuAjustes", std::move(Menu));
        }();
        return Clase;
    }

    class StravikPanelAjustes : public FBarraTest
    {
    protected:
        void SetUp() override
        {
            FBarraTest::SetUp();
            Menu = CreateWidget<UUserWidget>(GetWorld(), MenuConAjustes());
            Menu->AddToViewport(10);
            MostrarBarra();
            PulsarAjustes();
            AdvanceTime(0.3);
            UI().Layout();
        }

        UGameUserSettings& Usuario() { return *GEngine->GetGameUserSettings(); }
        std::string Pulsados() const { return GetPropertyByName<std::string>(Menu, "Pulsados").value_or(""); }
        void Fondo(const char* Boton, float Rojo) { Cast<UButton>(Menu->GetWidgetFromName(Boton))->SetBackgroundColor(FLinearColor(Rojo, 0.5f, 0.5f, 1.0f)); }

        // The labels among Etiquetas whose buttons are drawn lit, after the page is built anew.
        std::vector<std::string> Encendidos(std::initializer_list<const char*> Etiquetas)
        {
            RefrescarBarra();
            UI().Layout();
            std::vector<std::string> Lit;
            for (const char* Etiqueta : Etiquetas)
            {
                const auto Boton = std::static_pointer_cast<SCompoundWidget>(ButtonWithText(Etiqueta));
                if (Boton && Boton->GetColorAndOpacity().R == 1.0f) Lit.push_back(Etiqueta);
            }
            return Lit;
        }

        UUserWidget* Menu = nullptr;
    };
}

TEST_F(StravikPanelAjustes, TheLitOptionsFollowTheContentAndTheSettings)
{
    struct FCaso
    {
        float Limite;
        std::vector<std::string> Fps;
    };
    const FCaso Limites[] = {{0.0f, {"60"}}, {45.0f, {"60"}}, {120.0f, {"60"}}, {30.0f, {"30"}}, {31.0f, {"30"}}};
    for (const FCaso& Caso : Limites)
    {
        Usuario().SetFrameRateLimit(Caso.Limite);
        EXPECT_EQ(Encendidos({"30", "60"}), Caso.Fps) << "limit " << Caso.Limite;
    }

    struct FNivel
    {
        float Bajo, Medio, Alto;
        std::string Espera;
    };
    const FNivel Niveles[] = {{0.5f, 0.5f, 0.8f, "HIGH"}, {0.5f, 0.5f, 0.5f, "MEDIUM"}, {0.76f, 0.9f, 0.5f, "LOW"}, {0.75f, 0.5f, 0.5f, "MEDIUM"}};
    for (const FNivel& Caso : Niveles)
    {
        Fondo("BTN_Calidad_Low", Caso.Bajo);
        Fondo("BTN_Calidad_Medium", Caso.Medio);
        Fondo("BTN_Calidad_High", Caso.Alto);
        EXPECT_EQ(Encendidos({"LOW", "MEDIUM", "HIGH"}), std::vector<std::string>{Caso.Espera}) << Caso.Bajo << " " << Caso.Medio << " " << Caso.Alto;
    }

    Usuario().SetVSyncEnabled(false);
    EXPECT_EQ(Encendidos({"ON", "OFF"}), std::vector<std::string>{"OFF"});
    Usuario().SetVSyncEnabled(true);
    EXPECT_EQ(Encendidos({"ON", "OFF"}), std::vector<std::string>{"ON"});

    // Without a menu MEDIUM is lit.
    Menu->RemoveFromParent();
    Menu->MarkAsGarbage();
    BarraLateral().Menu = nullptr;
    EXPECT_EQ(Encendidos({"LOW", "MEDIUM", "HIGH"}), std::vector<std::string>{"MEDIUM"});
}

TEST_F(StravikPanelAjustes, AContentButtonIsPressedOnTheNextTickAndThePageShowsItLater)
{
    Usuario().SetFrameRateLimit(0.0f);
    RefrescarBarra();
    UI().Layout();
    const std::shared_ptr<SButton> Treinta = ButtonWithText("30");
    ASSERT_NE(Treinta, nullptr);
    Treinta->SimulateClick();
    EXPECT_EQ(Pulsados(), "") << "not inside the click";
    UITick();
    EXPECT_EQ(Pulsados(), "BTN_FPS_30;");
    const std::shared_ptr<SWidget> Pagina = UI().FindByText("SETTINGS");
    AdvanceTime(0.12);
    UI().Layout();
    EXPECT_NE(UI().FindByText("SETTINGS"), Pagina) << "rebuilt 0.1 s later";
    EXPECT_EQ(std::static_pointer_cast<SCompoundWidget>(ButtonWithText("30"))->GetColorAndOpacity().R, 1.0f);

    // Missing, disabled, or not a button: nothing is pressed, the refresh still comes.
    Cast<UButton>(Menu->GetWidgetFromName("BTN_FPS_60"))->SetIsEnabled(false);
    for (const char* Nombre : {"BTN_FPS_60", "BTN_NoBoton", "BTN_Nada"})
    {
        PulsarBotonDiferido(Nombre);
        const std::shared_ptr<SWidget> Antes = UI().FindByText("SETTINGS");
        AdvanceTime(0.15);
        UI().Layout();
        EXPECT_EQ(Pulsados(), "BTN_FPS_30;") << Nombre;
        EXPECT_NE(UI().FindByText("SETTINGS"), Antes) << Nombre;
    }

    // The menu gone before the next tick: nothing to press, the refresh still comes.
    PulsarBotonDiferido("BTN_FPS_30");
    Menu->RemoveFromParent();
    Menu->MarkAsGarbage();
    BarraLateral().Menu = nullptr;
    const std::shared_ptr<SWidget> Antes = UI().FindByText("SETTINGS");
    AdvanceTime(0.15);
    UI().Layout();
    EXPECT_NE(UI().FindByText("SETTINGS"), Antes);
}

TEST_F(StravikPanelAjustes, VSyncOffIsAppliedSavedAndChosen)
{
    Usuario().SetVSyncEnabled(true);
    RefrescarBarra();
    UI().Layout();
    ASSERT_TRUE(Pulsar("OFF"));
    UITick();
    UI().Layout();
    EXPECT_FALSE(Usuario().IsVSyncEnabled());
    EXPECT_EQ(Ajuste("VSyncElegido"), "True");
    EXPECT_EQ(std::static_pointer_cast<SCompoundWidget>(ButtonWithText("OFF"))->GetColorAndOpacity().R, 1.0f) << "the page shows it";
    Usuario().LoadSettings(true);
    EXPECT_FALSE(Usuario().IsVSyncEnabled()) << "saved";
    EXPECT_TRUE(AplicarVSync(true) == false);
    EXPECT_TRUE(Usuario().IsVSyncEnabled());
}

TEST_F(StravikPanelAjustes, TheLanguageButtonSwitchesSavesAndShowsTheNewLanguage)
{
    ASSERT_TRUE(Pulsar("ENGLISH"));
    UITick();
    UI().Layout();
    EXPECT_TRUE(EsEspanol());
    EXPECT_EQ(Ajuste("Idioma"), "es");
    EXPECT_NE(UI().FindByText("ESPA\u00D1OL"), nullptr);
    EXPECT_NE(UI().FindByText("GR\u00C1FICOS"), nullptr) << "headings translated";
    EXPECT_NE(UI().FindByText("FPS"), nullptr) << "FPS stays";
    EXPECT_NE(UI().FindByText("VSYNC"), nullptr);
}

TEST_F(StravikPanelAjustes, TheReadoutChangesWhileThePageStaysOpen)
{
    const std::shared_ptr<SWidget> Pagina = UI().FindByText("SETTINGS");
    const auto Lectura = UI().Find<STextBlock>([](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && W.GetToolTipText() == AyudaFps(); });
    ASSERT_NE(Lectura, nullptr);
    Usuario().SetFrameRateLimit(0.0f);
    IConsoleManager::Get().FindConsoleVariable("t.MaxFPS")->Set(0.0f, ECVF_SetByCode);
    AdvanceTime(1.0, 0.05);
    const std::string Lento = Lectura->GetText();
    AdvanceTime(1.0, 0.0125);
    EXPECT_NE(Lectura->GetText(), Lento) << "20 frames a second, then 80";
    EXPECT_EQ(Lectura->GetText(), TextoFps().ToString()) << "the readout follows the counter";
    EXPECT_EQ(UI().FindByText("SETTINGS"), Pagina) << "no rebuild";
}
