#pragma once
// Parsing a model file away from the game thread.
//
//   std::shared_ptr<FglTFRuntimeParseTask> Task = glTFRuntimeParseFileAsync(Path);
//   ... each frame:
//   if (Task->IsFinished()) { Task->Wait(); std::shared_ptr<FGltfDocument> Document = Task->GetResult(); }
//
// glTFRuntimeParseFileAsync gives the task back at once and parses on the
// thread pool (Formats/GltfDocument.h). The task is shared: the worker keeps
// it until the parse ends, so a holder may drop it at any time. Its result is
// set once: the document, or none with the reason in GetError (also logged,
// naming the file). While a test seam is installed (glTFRuntimeTestSeam.h)
// new parses wait in it instead of starting. IsFinished, Wait and the
// getters are safe on any thread.

#include "Formats/GltfDocument.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

class FglTFRuntimeParseTask
{
public:
    explicit FglTFRuntimeParseTask(std::string InPath) : Path(std::move(InPath)) {}

    bool IsFinished() const { return bFinished.load(); }
    void Wait() const;
    // Null until finished, and when the file could not be parsed.
    std::shared_ptr<FGltfDocument> GetResult() const;
    std::string GetError() const;

    // The first call sets the result and wakes the waiters; later ones do nothing.
    void Finish(std::shared_ptr<FGltfDocument> InResult, std::string InError);
    // Parses the file now, on this thread, and finishes with what it gave.
    void Run();

private:
    const std::string Path;
    mutable std::mutex Mutex;
    mutable std::condition_variable Finished;
    std::atomic<bool> bFinished{false};
    std::shared_ptr<FGltfDocument> Result;
    std::string Error;
};

std::shared_ptr<FglTFRuntimeParseTask> glTFRuntimeParseFileAsync(const std::string& Path);
// Runs a task's parse on the thread pool.
void glTFRuntimeStartParse(const std::shared_ptr<FglTFRuntimeParseTask>& Task);
