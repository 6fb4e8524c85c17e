#pragma once
// FArchive: a stream of bytes read from or written to a file, as the engine's
// file readers and writers (IFileManager::CreateFileReader/CreateFileWriter).
//
//   auto Writer = IFileManager::Get().CreateFileWriter(Path);
//   Writer->Serialize(Bytes.data(), Bytes.size());
//   if (!Writer->Close()) ...   // false when anything failed
//
// A failed operation sets the error flag and later ones do nothing; reading
// past the end fails and fills with zeros. Positions are byte offsets.

#include <cstdint>

class FArchive
{
public:
    virtual ~FArchive() = default;

    // Reads into Data (a reader) or writes Data (a writer).
    virtual void Serialize(void* Data, int64_t Length) = 0;
    virtual int64_t Tell() = 0;
    virtual int64_t TotalSize() = 0;
    virtual void Seek(int64_t Position) = 0;
    // Finishes the stream; true when no operation failed. Called by the destructor too.
    virtual bool Close() = 0;

    bool IsLoading() const { return bLoading; }
    bool IsSaving() const { return !bLoading; }
    bool IsError() const { return bError; }
    bool AtEnd() { return Tell() >= TotalSize(); }
    void SetError() { bError = true; }

protected:
    explicit FArchive(bool bIsLoading) : bLoading(bIsLoading) {}

private:
    bool bLoading;
    bool bError = false;
};
