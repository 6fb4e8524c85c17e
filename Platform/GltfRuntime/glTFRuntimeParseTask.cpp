/*
 * Parses one file and hands the result across threads. Run ends in Finish, which stores document
 * or error under the mutex, raises the flag and wakes those in Wait. A parse asked for by path
 * goes to the thread pool, or to the test seam while one is installed.
 */
#include "GltfRuntime/glTFRuntimeParseTask.h"

#include "Core/Async.h"
#include "Core/Logging.h"
#include "GltfRuntime/glTFRuntimeTestSeam.h"

DEFINE_LOG_CATEGORY_STATIC(LogglTFRuntime, Log, All);

void FglTFRuntimeParseTask::Wait() const
{
    std::unique_lock Lock(Mutex);
    // The condition is checked before sleeping as well, so waiting on a task that has already
    // finished returns at once.
    Finished.wait(Lock, [this] { return bFinished.load(); });
}

std::shared_ptr<FGltfDocument> FglTFRuntimeParseTask::GetResult() const
{
    std::lock_guard Lock(Mutex);
    return Result;
}

std::string FglTFRuntimeParseTask::GetError() const
{
    std::lock_guard Lock(Mutex);
    return Error;
}

void FglTFRuntimeParseTask::Finish(std::shared_ptr<FGltfDocument> InResult, std::string InError)
{
    {
        std::lock_guard Lock(Mutex);
        if (bFinished) return;
        Result = std::move(InResult);
        Error = std::move(InError);
        // Set last, so whoever sees the flag finds the result in place, and under the mutex, so a
        // waiter can't miss it between its check and its sleep.
        bFinished = true;
    }
    Finished.notify_all();
}

void FglTFRuntimeParseTask::Run()
{
    auto Document = std::make_shared<FGltfDocument>();
    std::string Why;
    if (ParseGltfFile(Path, *Document, Why))
    {
        Finish(std::move(Document), {});
        return;
    }
    UE_LOG(LogglTFRuntime, Warning, "Could not read the model %s: %s", Path.c_str(), Why.c_str());
    Finish(nullptr, std::move(Why));
}

void glTFRuntimeStartParse(const std::shared_ptr<FglTFRuntimeParseTask>& Task)
{
    // The lambda holds its own shared pointer, which keeps the task alive until Run returns.
    AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [Task] { Task->Run(); });
}

std::shared_ptr<FglTFRuntimeParseTask> glTFRuntimeParseFileAsync(const std::string& Path)
{
    auto Task = std::make_shared<FglTFRuntimeParseTask>(Path);
    if (FglTFRuntimeTestSeam* Seam = FglTFRuntimeTestSeam::Get()) Seam->Hold(Task);
    else glTFRuntimeStartParse(Task);
    return Task;
}
