// The camera keys through the window's routing: 1 to 7 show the cameras and
// step their views, 0 and T the technician; repeats and keys typed into a
// text field do nothing.

#include "Cameras/CamarasDePrueba.h"
#include "Cameras/StravikCamaras.h"

#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SEditableTextBox.h"

#include <gtest/gtest.h>

namespace
{
    // Drives the camera keys and reads the outcome back: Pulsar sends a key, while Camara and
    // Vista ask the world and the camera rig what is shown.
    class StravikTeclasCamara : public FCamarasTest
    {
    protected:
        // One full press: a key down that is not a repeat, its release, and a UI tick so that
        // whatever the key started has run before the test looks.
        void Pulsar(const FKey& Tecla, uint32_t Caracter)
        {
            UI().App().OnKeyDown(Tecla, Caracter, false);
            UI().App().OnKeyUp(Tecla, Caracter, false);
            UI().Tick();
        }
        int32_t Camara() const { return UStravikCamaras::CamaraActual(GetWorld()); }
        // Gives -1 while there is no rig, so a missing rig can't pass for a view.
        int32_t Vista() const { return Rig() ? Rig()->VarianteActual : -1; }
    };
}

TEST_F(StravikTeclasCamara, NumberKeysShowAndStepTheCameras)
{
    Pulsar(EKeys::One, '1');
    EXPECT_EQ(Camara(), 1);
    EXPECT_EQ(Vista(), 2);
    EXPECT_TRUE(MuestraToast("CAM 1  \xC2\xB7  FOH  \xC2\xB7  MID"));

    // Held down, the key repeats: the view steps once, on the press.
    UI().App().OnKeyDown(EKeys::One, '1', false);
    // The last argument marks these five as repeats. If they counted, the view would run on past
    // 3.
    for (int I = 0; I < 5; ++I) UI().App().OnKeyDown(EKeys::One, '1', true);
    UI().App().OnKeyUp(EKeys::One, '1', false);
    EXPECT_EQ(Vista(), 3);
    EXPECT_NE(UltimaConfig().find("\"variantes\": [\r\n\t\t3,"), std::string::npos) << "the stepped view is saved";

    // Five comes back after Zero so that T has a camera to leave; straight after Zero, camera 0
    // would already be showing and T would prove nothing.
    const std::pair<FKey, int32_t> Teclas[] = {{EKeys::Two, 2}, {EKeys::Three, 3}, {EKeys::Four, 4}, {EKeys::Five, 5},
                                               {EKeys::Six, 6}, {EKeys::Seven, 7}, {EKeys::Zero, 0}, {EKeys::Five, 5}, {EKeys::T, 0}};
    for (const auto& [Tecla, Numero] : Teclas)
    {
        // T needs its own character because its number is 0 and would otherwise send '0'.
        Pulsar(Tecla, Tecla == EKeys::T ? 't' : static_cast<uint32_t>('0' + Numero));
        EXPECT_EQ(Camara(), Numero) << Tecla.ToString();
    }
    EXPECT_TRUE(MuestraToast("TECH VIEW"));
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), GetPawn());
}

TEST_F(StravikTeclasCamara, KeysTypedIntoATextFieldStayThere)
{
    std::shared_ptr<SEditableTextBox> Caja;
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Caja, SEditableTextBox).MinDesiredWidth(100)]);
    // The box needs its place on screen before a click can land on it and give it the focus.
    UI().Layout();
    UI().Click(Caja);
    UI().TypeText("3");
    // TypeText has entered the character; the raw key is sent as well, since that is the event
    // that would call up camera 3.
    UI().App().OnKeyDown(EKeys::Three, '3', false);
    UI().App().OnKeyUp(EKeys::Three, '3', false);
    UI().Tick();
    EXPECT_EQ(Caja->GetText(), "3");
    EXPECT_EQ(Rig(), nullptr) << "no camera was asked for";
}
