/*
 * Walks the engine's world contexts and returns the first match, searching afresh on each call and
 * keeping no pointer between calls.
 */
#include "Interface/StravikMundoJuego.h"

#include "Engine/Engine.h"
#include "Engine/World.h"

namespace
{
    bool EsMundoDeJuego(EWorldType::Type Tipo)
    {
        return Tipo == EWorldType::Game || Tipo == EWorldType::PIE || Tipo == EWorldType::GamePreview || Tipo == EWorldType::GameRPC;
    }
}

UWorld* BuscarMundoJuego()
{
    if (!GEngine) return nullptr;
    for (const std::unique_ptr<FWorldContext>& Contexto : GEngine->GetWorldContexts())
    {
        UWorld* Mundo = Contexto ? Contexto->World() : nullptr;
        // Contexto is safe to dereference here: an empty one gave a null Mundo, which fails first.
        if (IsValid(Mundo) && EsMundoDeJuego(Mundo->WorldType) && Contexto->GameViewport) return Mundo;
    }
    return nullptr;
}
