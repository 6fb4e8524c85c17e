#pragma once
// FglTFRuntimeTestSeam: tests take the kit's background work in hand, as the
// fake HTTP transport does for requests.
//
//   const auto Seam = std::make_shared<FglTFRuntimeTestSeam>();
//   FglTFRuntimeTestSeam::Install(Seam);
//   ... a parse starts: it waits in Seam->GetHeld() ...
//   Seam->Finish(Seam->GetHeld().at(0), nullptr, "scripted failure");   // or Release(...) to parse for real
//   Seam->MeshesPerFrame = 0;                                          // asynchronous actors build nothing
//   FglTFRuntimeTestSeam::Install(nullptr);
//
// While installed, every parse waits until it is finished by hand or
// released (parsed on the thread pool); both take it off the held list.
// Asynchronous actors build at most MeshesPerFrame meshes a frame (negative:
// the kit's own pace). Game thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FglTFRuntimeParseTask;
struct FGltfDocument;

class FglTFRuntimeTestSeam
{
public:
    static void Install(std::shared_ptr<FglTFRuntimeTestSeam> Seam);
    static FglTFRuntimeTestSeam* Get();

    int32_t MeshesPerFrame = -1;

    const std::vector<std::shared_ptr<FglTFRuntimeParseTask>>& GetHeld() const { return Held; }
    // Copies: the calls take the task off the held list.
    void Release(std::shared_ptr<FglTFRuntimeParseTask> Task);
    void Finish(std::shared_ptr<FglTFRuntimeParseTask> Task, std::shared_ptr<FGltfDocument> Result, std::string Error = {});

    // The kit's side: a parse that would start now.
    void Hold(std::shared_ptr<FglTFRuntimeParseTask> Task) { Held.push_back(std::move(Task)); }

private:
    void Forget(const std::shared_ptr<FglTFRuntimeParseTask>& Task);

    std::vector<std::shared_ptr<FglTFRuntimeParseTask>> Held;
};
