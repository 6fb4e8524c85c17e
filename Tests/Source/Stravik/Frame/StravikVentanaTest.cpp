// The guard on closing the main window.

#include "Engine/Engine.h"
#include "Object/ObjectGlobals.h"
#include "StravikTestTypes.h"
#include "Frame/StravikVentana.h"
#include "UITesting/UITest.h"

#include <algorithm>

namespace
{
    class FStravikVentanaTest : public FUITest
    {
    protected:
        // Asks the application for its list of top-level windows, so it tells whether the window
        // was really closed and not just what the close guard answered.
        bool VentanaAbierta() const
        {
            const auto& Ventanas = FSlateApplication::Get().GetInteractiveTopLevelWindows();
            return std::find(Ventanas.begin(), Ventanas.end(), GetViewport()->GetWindow()) != Ventanas.end();
        }
    };
}

TEST_F(FStravikVentanaTest, AskTheTargetInsteadOfClosing)
{
    UDestinoCierre* Menu = NewObject<UDestinoCierre>();
    UStravikVentana::ActivarAvisoCierre(Menu, "PreguntarSalida");
    // Takes the same path as a user closing the window. The target is asked once and the window
    // stays.
    GetViewport()->GetWindow()->RequestDestroyWindow();
    EXPECT_EQ(Menu->Preguntas, 1);
    EXPECT_TRUE(VentanaAbierta());

    struct FCaso
    {
        const char* Caso;
        FName Evento;
    };
    const FCaso Casos[] = {{"a function with a parameter", "ConParametro"}, {"no such function", "NoExiste"}, {"no name", NAME_None}};
    for (const FCaso& C : Casos)
    {
        // Each call replaces the previous guard even when the new event cannot be used. The count
        // still being 1 after the loop shows that no request fell back to the earlier, valid one.
        UStravikVentana::ActivarAvisoCierre(Menu, C.Evento);
        // True means the window may close. Asking the viewport directly gets that answer without
        // going through the window's own destruction, which is left for the end.
        EXPECT_TRUE(GetViewport()->WindowCloseRequested()) << C.Caso;
    }
    EXPECT_EQ(Menu->Preguntas, 1);
    EXPECT_TRUE(Menu->Recibidos.empty()) << "the function with a parameter is not called";

    UStravikVentana::ActivarAvisoCierre(nullptr, "PreguntarSalida");
    EXPECT_TRUE(GetViewport()->WindowCloseRequested()) << "no target";

    // Redirected to a second target, then that one is destroyed (another map loaded).
    UDestinoCierre* Otro = NewObject<UDestinoCierre>();
    UStravikVentana::ActivarAvisoCierre(Otro, "PreguntarSalida");
    EXPECT_FALSE(GetViewport()->WindowCloseRequested());
    EXPECT_EQ(Otro->Preguntas, 1);
    // The object is marked but not yet collected, so its memory is still there. The guard must
    // already treat it as gone and let the window close; the request after CollectGarbage repeats
    // this once collection has run.
    Otro->MarkAsGarbage();
    EXPECT_TRUE(GetViewport()->WindowCloseRequested());
    CollectGarbage();
    GetViewport()->GetWindow()->RequestDestroyWindow();
    EXPECT_FALSE(VentanaAbierta());
    EXPECT_EQ(Menu->Preguntas, 1);
}

// The guard belongs to the viewport that exists when it is set. With none, the call has no lasting
// effect, and a viewport created later closes without asking.
TEST_F(FEngineTest, CloseGuardSetBeforeTheViewportDoesNotGuardIt)
{
    UDestinoCierre* Menu = NewObject<UDestinoCierre>();
    ASSERT_EQ(GEngine->GameViewport, nullptr);
    UStravikVentana::ActivarAvisoCierre(Menu, "PreguntarSalida");

    // This fixture starts without a viewport, so the test builds the application, window and
    // viewport itself, in that order, and takes them down again at the end.
    FSlateApplication::Create();
    const std::shared_ptr<SWindow> Ventana = FSlateApplication::Get().AddWindow(SNew(SWindow));
    UGameViewportClient* Vista = UGameViewportClient::CreateForWorldContext(*GEngine->GetWorldContextFromWorld(GetWorld()), Ventana);
    EXPECT_TRUE(Vista->WindowCloseRequested());
    EXPECT_EQ(Menu->Preguntas, 0);
    Vista->MarkAsGarbage();
    FSlateApplication::Shutdown();
}
