/*
 * Both Spout components decide here whether they may run and under which name. The world tests go
 * through one helper that gives None for a null component or one without a world, so they answer
 * false there.
 */
#include "SpoutShared.h"

#include "Core/CaseBlind.h"
#include "Core/Utf8.h"
#include "Engine/ActorComponent.h"
#include "Engine/World.h"
#include "Render/RHI/DynamicRHI.h"
#include "Video/Spout/SpoutDX12.h"

namespace
{
    EWorldType::Type WorldTypeOf(const UActorComponent* Component)
    {
        const UWorld* World = Component ? Component->GetWorld() : nullptr;
        return World ? World->WorldType : EWorldType::None;
    }
}

bool IsGameTypeWorld(const UActorComponent* Component)
{
    const EWorldType::Type Type = WorldTypeOf(Component);
    return Type == EWorldType::Game || Type == EWorldType::PIE || Type == EWorldType::GamePreview || Type == EWorldType::GameRPC;
}

bool IsEditorOrPreviewWorld(const UActorComponent* Component)
{
    const EWorldType::Type Type = WorldTypeOf(Component);
    return Type == EWorldType::Editor || Type == EWorldType::EditorPreview;
}

bool IsWorldAllowedByPolicy(const UActorComponent* Component, ESpoutWorldBootstrapPolicy Policy)
{
    if (!Component || !Component->GetWorld()) return false;
    if (IsGameTypeWorld(Component)) return true;
    const EWorldType::Type Type = WorldTypeOf(Component);
    switch (Policy)
    {
    case ESpoutWorldBootstrapPolicy::EditorAndGame: return Type == EWorldType::Editor;
    case ESpoutWorldBootstrapPolicy::EditorGameAndSinglePreview: return Type == EWorldType::Editor || Type == EWorldType::EditorPreview;
    // Game worlds have already returned true above, so this policy has nothing left to allow.
    case ESpoutWorldBootstrapPolicy::GameOnly: break;
    }
    return false;
}

bool IsD3D12RHI()
{
    return GDynamicRHI && CaseBlind::Equals(GDynamicRHI->GetName(), "D3D12");
}

std::string NarrowSpoutName(std::string_view Name)
{
    std::string Narrow;
    // One character gives one byte: a two-byte "é" becomes a single "?", so the limit below counts
    // characters of the input, not its bytes.
    for (const char32_t Character : Utf8::Decode(Name)) Narrow += Character < 128 ? static_cast<char>(Character) : '?';
    if (Narrow.size() > 255 || Narrow.find('\0') != std::string::npos) return {};
    return Narrow;
}

void FSpoutSDKDeleter::operator()(spoutDX* Instance) const
{
    // Deleting needs the complete class, which SpoutDX12.h supplies here; code that only holds a
    // TSpoutSDKPtr can do without that header.
    delete Instance;
}
