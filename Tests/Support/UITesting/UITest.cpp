#include "UITesting/UITest.h"

#include "Engine/Engine.h"
#include "Engine/World.h"

void FUITest::SetUp()
{
    FEngineTest::SetUp();
    FSlateApplication::Create();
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
    FSlateApplication::Shutdown();
    FEngineTest::TearDown();
}

void FUITest::UITick(double Seconds)
{
    Tick(Seconds);
    if (FSlateApplication::IsInitialized()) FSlateApplication::Get().Tick();
}
