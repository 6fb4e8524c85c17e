/*
 * Keeps the one installed seam and its list of held parses. Release and Finish both take the task
 * off the list first, then start its parse or set its result directly.
 */
#include "GltfRuntime/glTFRuntimeTestSeam.h"

#include "GltfRuntime/glTFRuntimeParseTask.h"

#include <algorithm>

namespace
{
    std::shared_ptr<FglTFRuntimeTestSeam>& Installed()
    {
        static std::shared_ptr<FglTFRuntimeTestSeam> Seam;
        return Seam;
    }
}

void FglTFRuntimeTestSeam::Install(std::shared_ptr<FglTFRuntimeTestSeam> Seam)
{
    // Replaces the earlier seam; null uninstalls it.
    Installed() = std::move(Seam);
}

FglTFRuntimeTestSeam* FglTFRuntimeTestSeam::Get()
{
    return Installed().get();
}

void FglTFRuntimeTestSeam::Release(std::shared_ptr<FglTFRuntimeParseTask> Task)
{
    Forget(Task);
    glTFRuntimeStartParse(Task);
}

void FglTFRuntimeTestSeam::Finish(std::shared_ptr<FglTFRuntimeParseTask> Task, std::shared_ptr<FGltfDocument> Result, std::string Error)
{
    Forget(Task);
    Task->Finish(std::move(Result), std::move(Error));
}

void FglTFRuntimeTestSeam::Forget(const std::shared_ptr<FglTFRuntimeParseTask>& Task)
{
    // A task that isn't on the list is no error: nothing is removed.
    Held.erase(std::remove(Held.begin(), Held.end(), Task), Held.end());
}
