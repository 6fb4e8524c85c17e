#pragma once
// What both Spout components share: the world test of a start-up policy, the
// renderer test, names as the SDK carries them, and the SDK's deleter.
//
//   if (!IsWorldAllowedByPolicy(this, StartupPolicy) || !IsD3D12RHI()) return;
//   Sdk->SetSenderName(NarrowSpoutName(CurrentSenderName).c_str());

#include "STRVSpout.h"

#include <memory>
#include <string>
#include <string_view>

class UActorComponent;

// False without a world; true in a game-type world (game, play in editor,
// game preview, game RPC); otherwise EditorAndGame allows an editor world,
// EditorGameAndSinglePreview an editor or editor preview world, GameOnly none.
bool IsWorldAllowedByPolicy(const UActorComponent* Component, ESpoutWorldBootstrapPolicy Policy);
// The renderer exists and is named "D3D12", letter case ignored.
bool IsD3D12RHI();
bool IsGameTypeWorld(const UActorComponent* Component);
bool IsEditorOrPreviewWorld(const UActorComponent* Component);

// The single-byte name the SDK carries: each UTF-8 character below 128 as
// its byte, any other as "?". Empty when the result would not be a name the
// SDK can publish (over 255 bytes, or holding a NUL).
std::string NarrowSpoutName(std::string_view Name);

struct FSpoutSDKDeleter
{
    void operator()(spoutDX* Instance) const;
};
template <class T>
using TSpoutSDKPtr = std::unique_ptr<T, FSpoutSDKDeleter>;
