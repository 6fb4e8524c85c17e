#include "UITesting/UITest.h"

#include "Engine/Engine.h"
#include "Engine/World.h"

void FUITest::SetUp()
{
    // As in the program: start-up code bound to OnPostEngineInit finds the interface up.
    FSlateApplication::Create();
    FEngineTest::SetUp();
    FWorldContext* Context = GEngine ? GEngine->GetWorldContextFromWorld(GetWorld()) : nullptr;
    ASSERT_NE(Context, nullptr);
    const std::shared_ptr<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow).Title("Stravik").ClientSize(FVector2D(1280, 720)));
    Viewport = UGameViewportClient::CreateForWorldContext(*Context, Window);
    Harness = std::make_unique<FSlateTestHarness>(Window, [this](double Seconds) { UITick(Seconds); });
}

void FUITest::TearDown()
{
    Harness.reset();
    if (Viewport) Viewport->MarkAsGarbage();
    Viewport = nullptr;
    // The modules shut down while the interface still exists, as in the program.
    FEngineTest::TearDown();
    FSlateApplication::Shutdown();
}

void FUITest::UITick(double Seconds)
{
    Tick(Seconds);
    if (FSlateApplication::IsInitialized()) FSlateApplication::Get().Tick();
}
