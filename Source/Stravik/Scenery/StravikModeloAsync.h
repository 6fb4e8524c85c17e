#pragma once
// ASTRVModeloAsync: the actor of one scenery model, the glTF kit's
// asynchronous model actor as the scenery uses it: it never ticks (the kit
// builds through a core ticker), shows its meshes as they arrive (the model
// loader keeps the whole actor hidden until it is placed), makes none of
// the model's own lights, and raises bEscenasCargadas when the kit reports
// the scenes loaded.
//
//   auto* Actor = World->SpawnActorDeferred<ASTRVModeloAsync>(nullptr, FTransform::Identity);
//   ... if (Actor->bEscenasCargadas) TerminarCargaModelo(...)

#include "GltfRuntime/glTFRuntimeAssetActorAsync.h"

class ASTRVModeloAsync : public AglTFRuntimeAssetActorAsync
{
    DECLARE_CLASS(ASTRVModeloAsync, AglTFRuntimeAssetActorAsync)

public:
    ASTRVModeloAsync();

    bool bEscenasCargadas = false;

    void ReceiveOnScenesLoaded() override;
};
