// Slice name labels over the screens, seen through a camera at the origin
// that looks along +X over a view of 1000 x 500 pixels, 90 degrees across.

#include "Venue/StravikEtiquetas.h"

#include "Magnets/PiezasDePrueba.h"

#include "Engine/CameraComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Interface/StravikEstiloUI.h"
#include "Slate/Fonts/FontMeasure.h"
#include "SlateTesting/SlateTestHarness.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "UMG/CanvasPanel.h"
#include "UMG/TextBlock.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
    // A label that counts how often its visibility is set.
    class UEtiquetaContada : public UTextBlock
    {
        DECLARE_CLASS(UEtiquetaContada, UTextBlock)
    public:
        // Counts the call before passing it on, so setting the value the label already has counts
        // too; comparing values alone would not show such a repeat.
        void SetVisibility(ESlateVisibility InVisibility) override
        {
            ++Veces;
            Super::SetVisibility(InVisibility);
        }
        int32_t Veces = 0;
    };
    IMPLEMENT_CLASS(UEtiquetaContada, "/Script/Tests", CLASS_None)

    class StravikEtiquetas : public FEngineTest
    {
    protected:
        // Builds the view that the expected pixel positions rest on. The base set-up runs first
        // because the lines after it already use the player controller and the world. The viewport
        // size and the field of view both enter the projection, so changing either one moves the
        // places expected further down.
        void SetUp() override
        {
            FEngineTest::SetUp();
            GetPlayerController()->GetLocalPlayer()->SetViewportSize(FIntPoint(1000, 500));
            auto* Camara = GetWorld()->SpawnActor<ACameraActor>(nullptr, FVector::ZeroVector, FRotator::ZeroRotator);
            Camara->GetCameraComponent()->SetFieldOfView(90.0f);
            GetPlayerController()->SetViewTarget(Camara);
            Lienzo = NewObject<UCanvasPanel>();
        }

        // Spawns a test piece with default settings at the given place. Unlike a bare AActor, it
        // has bounds for a label to stand over.
        AActor* Pantalla(const FVector& Ubicacion)
        {
            FPiezaDePrueba Pieza;
            Pieza.Actor.SetLocation(Ubicacion);
            return CrearPieza(GetWorld(), Pieza);
        }

        // The child is dereferenced unchecked, so the index must be that of a widget already in
        // the canvas. The cast gives null when the slot is of another kind.
        UCanvasPanelSlot* Hueco(int32_t Indice) const { return Cast<UCanvasPanelSlot>(Lienzo->GetChildAt(Indice)->Slot); }
        ESlateVisibility Visibilidad(int32_t Indice) const { return Lienzo->GetChildAt(Indice)->GetVisibility(); }

        UCanvasPanel* Lienzo = nullptr;
    };
}

TEST_F(StravikEtiquetas, EachNameGetsACollapsedLabelInPlaceOfEveryChild)
{
    // A widget that is no label goes in first. The build must clear it away, or the count below
    // would be 4 instead of 3.
    Lienzo->AddChildToCanvas(NewObject<UTextBlock>());
    // An accent, a line break and 300 characters: the label has to carry each text unchanged,
    // neither cut nor joined into one line.
    const std::vector<std::string> Nombres = {"Slice 1", "Línea\ndos", std::string(300, 'x')};
    UStravikEtiquetas::EtiquetasConstruir(Lienzo, Nombres);
    ASSERT_EQ(Lienzo->GetChildrenCount(), 3);
    for (int32_t Indice = 0; Indice < 3; ++Indice)
    {
        const auto* Etiqueta = Cast<UTextBlock>(Lienzo->GetChildAt(Indice));
        ASSERT_NE(Etiqueta, nullptr);
        EXPECT_EQ(Etiqueta->GetText().ToString(), Nombres[static_cast<size_t>(Indice)]);
        EXPECT_EQ(Etiqueta->Font.OutlineSettings.OutlineSize, 1);
        EXPECT_EQ(Etiqueta->Font.OutlineSettings.OutlineColor, FLinearColor(0.0f, 0.0f, 0.0f, 0.85f));
        EXPECT_EQ(Etiqueta->Font.Size, 8.0f);
        EXPECT_EQ(Etiqueta->Font.LetterSpacing, 40);
        EXPECT_EQ(Etiqueta->ColorAndOpacity.GetSpecifiedColor(), FLinearColor(0.86f, 0.94f, 1.0f, 1.0f));
        EXPECT_EQ(Etiqueta->ShadowOffset, FVector2D(1.0, 1.0));
        EXPECT_EQ(Etiqueta->ShadowColorAndOpacity, FLinearColor(0.0f, 0.0f, 0.0f, 0.6f));
        // A new label has no place yet, so it stays out of sight until EtiquetasPosicionar finds
        // its screen.
        EXPECT_EQ(Etiqueta->GetVisibility(), ESlateVisibility::Collapsed);
        const UCanvasPanelSlot* Slot = Hueco(Indice);
        ASSERT_NE(Slot, nullptr);
        // Both anchors at zero pin the slot to the top left corner, so its position reads as an
        // offset from there. The alignment of one half then centres the label on that position,
        // whatever size its text gives it.
        EXPECT_EQ(Slot->LayoutData.Anchors.Minimum, FVector2D::ZeroVector);
        EXPECT_EQ(Slot->LayoutData.Anchors.Maximum, FVector2D::ZeroVector);
        EXPECT_EQ(Slot->LayoutData.Alignment, FVector2D(0.5, 0.5));
        EXPECT_TRUE(Slot->GetAutoSize());
        EXPECT_EQ(Slot->GetPosition(), FVector2D::ZeroVector);
    }
    Lienzo->AddChildToCanvas(NewObject<UTextBlock>());
    UStravikEtiquetas::EtiquetasBorrar(Lienzo);
    EXPECT_EQ(Lienzo->GetChildrenCount(), 0) << "labels and the other widget";
    // A null canvas is accepted by both calls; the test passes here just by returning from them.
    UStravikEtiquetas::EtiquetasBorrar(nullptr);
    UStravikEtiquetas::EtiquetasConstruir(nullptr, Nombres);
}

TEST_F(StravikEtiquetas, LabelsStandOverVisibleScreensAndCollapseElsewhere)
{
    AActor* Delante = Pantalla(FVector(1000.0, 200.0, 100.0));
    AActor* SinCaja = GetWorld()->SpawnActor<AActor>(nullptr, FVector(1000.0, 0.0, 0.0), FRotator::ZeroRotator);
    // Labels and screens pair up by index. Label 1 meets a null, label 2 an actor without bounds,
    // and label 3 has no entry, since four labels are built for three screens.
    const std::vector<AActor*> Pantallas = {Delante, nullptr, SinCaja};
    UStravikEtiquetas::EtiquetasConstruir(Lienzo, {"A", "B", "C", "D"});
    // Half the width, 500 pixels, over tan 45 gives a focal length of 500. The point (1000, 200,
    // 100) then falls at 500 + 500 * 200 / 1000 = 600 across and 250 - 500 * 100 / 1000 = 200
    // down.
    const FVector2D Centro(600.0, 200.0);
    // Drawn, but mouse clicks pass through to what lies beneath.
    constexpr ESlateVisibility Vista = ESlateVisibility::HitTestInvisible;
    constexpr ESlateVisibility Oculta = ESlateVisibility::Collapsed;

    // PosicionPrevia is written into the slot before the call and Posicion is what must be there
    // after it. The two differ just where the call has to move the label.
    struct FPaso
    {
        const char* Que;
        FVector Ubicacion;
        bool bOculta;
        FVector2D PosicionPrevia;
        ESlateVisibility Visibilidad;
        FVector2D Posicion;
    };
    // An offset of 0.3 on both axes is left alone, while 0.6 on one axis is corrected, so tiny
    // changes do not touch the slot. A label that gets hidden keeps its last position. With Y at
    // -200 the place is 500 - 100 = 400 across.
    const FPaso Pasos[] = {
        {"in front", FVector(1000.0, 200.0, 100.0), false, FVector2D::ZeroVector, Vista, Centro},
        {"0.3 off stays", FVector(1000.0, 200.0, 100.0), false, Centro + FVector2D(0.3, -0.3), Vista, Centro + FVector2D(0.3, -0.3)},
        {"0.6 off moves", FVector(1000.0, 200.0, 100.0), false, Centro + FVector2D(0.0, 0.6), Vista, Centro},
        {"behind the camera", FVector(-1000.0, 200.0, 100.0), false, Centro, Oculta, Centro},
        {"back in view", FVector(1000.0, -200.0, 100.0), false, Centro, Vista, FVector2D(400.0, 200.0)},
        {"hidden in game", FVector(1000.0, -200.0, 100.0), true, FVector2D(400.0, 200.0), Oculta, FVector2D(400.0, 200.0)},
    };
    for (const FPaso& Paso : Pasos)
    {
        Delante->SetActorLocation(Paso.Ubicacion);
        Delante->SetActorHiddenInGame(Paso.bOculta);
        Hueco(0)->SetPosition(Paso.PosicionPrevia);
        UStravikEtiquetas::EtiquetasPosicionar(Lienzo, GetPlayerController(), Pantallas);
        EXPECT_EQ(Visibilidad(0), Paso.Visibilidad) << Paso.Que;
        // The tolerance is far below the 0.3 offset, so a label that was wrongly pulled back to
        // the centre would still fail.
        EXPECT_TRUE(Hueco(0)->GetPosition().Equals(Paso.Posicion, 1e-4)) << Paso.Que << ": " << Hueco(0)->GetPosition().ToString();
        for (int32_t Indice = 1; Indice < 4; ++Indice) EXPECT_EQ(Visibilidad(Indice), Oculta) << Paso.Que << ", label " << Indice;
        EXPECT_EQ(Hueco(2)->GetPosition(), FVector2D::ZeroVector) << "a screen without bounds has no place";
    }
}

TEST_F(StravikEtiquetas, VisibilityIsSetOnlyWhenItChanges)
{
    AActor* Delante = Pantalla(FVector(1000.0, 200.0, 100.0));
    std::vector<UEtiquetaContada*> Etiquetas;
    // These labels are added by hand, because EtiquetasConstruir would not make the counting
    // class. They do not start collapsed, which is why the one without a screen needs one call to
    // hide it.
    for (int32_t I = 0; I < 2; ++I)
    {
        Etiquetas.push_back(NewObject<UEtiquetaContada>(Lienzo));
        Lienzo->AddChildToCanvas(Etiquetas.back());
    }
    struct FPaso
    {
        const char* Que;
        FVector Ubicacion;
        int32_t VecesDelante;
    };
    // The counts are running totals since the label was made: 1 when first shown, 2 when hidden, 3
    // when shown again. Moving within the view, or behind the camera, adds nothing.
    const FPaso Pasos[] = {
        {"first placed", FVector(1000.0, 200.0, 100.0), 1},
        {"still there", FVector(1000.0, 200.0, 100.0), 1},
        {"moved in view", FVector(1000.0, -200.0, 100.0), 1},
        {"behind the camera", FVector(-1000.0, 200.0, 100.0), 2},
        {"still behind", FVector(-1000.0, -200.0, 100.0), 2},
        {"back in view", FVector(1000.0, 200.0, 100.0), 3},
    };
    for (const FPaso& Paso : Pasos)
    {
        Delante->SetActorLocation(Paso.Ubicacion);
        // Three passes stand for three frames without change. A label set on each pass would gain
        // 3 per step, where at most 1 is allowed.
        for (int32_t Cuadro = 0; Cuadro < 3; ++Cuadro) UStravikEtiquetas::EtiquetasPosicionar(Lienzo, GetPlayerController(), {Delante});
        EXPECT_EQ(Etiquetas[0]->Veces, Paso.VecesDelante) << Paso.Que;
        EXPECT_EQ(Etiquetas[1]->Veces, 1) << Paso.Que << ": the label without a screen was collapsed once";
    }
}

TEST_F(StravikEtiquetas, TypingMeansTheCaretIsInAnEditableText)
{
    FSlateTestHarness UI;
    std::shared_ptr<SWidget> Linea, Varias, Boton;
    UI.SetContent(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[SAssignNew(Linea, SEditableTextBox)]
                  + SVerticalBox::Slot().AutoHeight()[SAssignNew(Varias, SMultiLineEditableTextBox)]
                  + SVerticalBox::Slot().AutoHeight()[SAssignNew(Boton, SButton).Text("OK")]);
    // The clicks below need the widgets to have been given their places.
    UI.Layout();
    struct FCaso
    {
        const char* Que;
        std::shared_ptr<SWidget> Foco;
        bool bEscribiendo;
    };
    const FCaso Casos[] = {{"single line", Linea, true}, {"multi-line", Varias, true}, {"a button", Boton, false}, {"no focus", nullptr, false}};
    for (const FCaso& Caso : Casos)
    {
        // Focus left by the previous case would otherwise decide this one, above all the last
        // case, which clicks nothing.
        FSlateApplication::Get().ClearKeyboardFocus();
        if (Caso.Foco) UI.Click(Caso.Foco);
        EXPECT_EQ(UStravikEtiquetas::EscribiendoTexto(), Caso.bEscribiendo) << Caso.Que;
    }
    // The Slate application is shared by the whole process, so the caret must not be left in a box
    // that is about to go away.
    FSlateApplication::Get().ClearKeyboardFocus();
}

TEST_F(StravikEtiquetas, TheWidestTextInTheRealFontOrZero)
{
    FSlateTestHarness UI;
    constexpr const char* Fuente = "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font";
    std::optional<FSlateFontInfo> Info = FuenteDeRecurso(Fuente, 8.0f, 20);
    // Stops here if the font asset does not load, since the next line reads through the optional.
    ASSERT_TRUE(Info.has_value());
    Info->TypefaceFontName = FName("Default");
    // The expected width comes from the same measuring service, at scale 1, so the comparison can
    // be exact and holds no fixed pixel number.
    const float Esperado = static_cast<float>(FSlateFontMeasure::Get().Measure("CENTER WIDE", *Info, 1.0f).X);
    EXPECT_GT(Esperado, 0.0f);
    // The widest text is neither first nor last, and an empty one sits among them, so picking by
    // position would fail.
    EXPECT_EQ(UStravikEtiquetas::MedirTextoMasLargo({"LEFT", "CENTER WIDE", "", "TOP"}, Fuente, 8, 20), Esperado);
    // No texts, a font that does not load, and a size of zero or less each give a width of 0
    // rather than an error.
    EXPECT_EQ(UStravikEtiquetas::MedirTextoMasLargo({}, Fuente, 8, 0), 0.0f);
    EXPECT_EQ(UStravikEtiquetas::MedirTextoMasLargo({"LEFT"}, "/Game/Missing.Missing", 8, 0), 0.0f);
    EXPECT_EQ(UStravikEtiquetas::MedirTextoMasLargo({"LEFT"}, Fuente, 0, 0), 0.0f);
    EXPECT_EQ(UStravikEtiquetas::MedirTextoMasLargo({"LEFT"}, Fuente, -3, 0), 0.0f);
}
