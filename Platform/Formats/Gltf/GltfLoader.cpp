/*
 * Runs tinygltf over a model held in memory, with its file access and image decoding replaced by
 * the callbacks here. LoadTinyGltf builds one FAccess on its stack and hands its address to
 * tinygltf, which passes it back to the callbacks as their user pointer, so it must outlive the
 * parsing. Paths to test or read go through Confined before the disk is touched.
 */
#include "Formats/Gltf/GltfLoader.h"

#include "Core/FileHelper.h"
#include "Core/PathConfinement.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Formats/ImageCodec.h"

#include <sys/stat.h>

#include <cctype>

namespace
{
    struct FAccess
    {
        // Absolute, without a trailing "/"; empty: no side file may be read.
        std::string BaseFolder;
        FImageLimits ImageLimits;
        int64_t MaxFileBytes = 0;
    };

    // "http:", "file:", "data:": an address, not a file name.
    bool HasScheme(std::string_view Name)
    {
        const size_t Colon = Name.find(':');
        if (Colon == std::string_view::npos || Colon == 0 || !std::isalpha(static_cast<unsigned char>(Name[0]))) return false;
        // Only scheme characters may stand before the colon: "C:/a.bin" counts as having a scheme,
        // "my part:1.bin" does not, because of the space.
        for (size_t I = 0; I < Colon; ++I)
        {
            const unsigned char C = static_cast<unsigned char>(Name[I]);
            if (!std::isalnum(C) && C != '+' && C != '-' && C != '.') return false;
        }
        return true;
    }

    // The side file tinygltf asks for, as a path inside the model's folder; empty when it is not one.
    std::string Confined(const std::string& Path, const FAccess& Access)
    {
        // The added slash keeps sibling folders out: for "/m/car", "/m/cart/a.bin" does not match.
        // An empty folder would give "/", which starts every absolute path, hence the separate
        // test for empty.
        const std::string Prefix = Access.BaseFolder + "/";
        if (Access.BaseFolder.empty() || !Path.starts_with(Prefix)) return {};
        const std::string_view Name = std::string_view(Path).substr(Prefix.size());
        if (HasScheme(Name)) return {};
        return FPathConfinement::JoinInside(Access.BaseFolder, Name);
    }

    bool FileExists(const std::string& Path, void* User)
    {
        const std::string Inside = Confined(Path, *static_cast<const FAccess*>(User));
        struct stat Info{};
        return !Inside.empty() && stat(Inside.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
    }

    std::string ExpandFilePath(const std::string& Path, void*)
    {
        // Left unexpanded, so the path still starts with the folder prefix that Confined compares.
        return Path;
    }

    bool ReadWholeFile(std::vector<unsigned char>* Out, std::string* Error, const std::string& Path, void* User)
    {
        const FAccess& Access = *static_cast<const FAccess*>(User);
        const std::string Inside = Confined(Path, Access);
        std::vector<uint8_t> Bytes;
        if (Inside.empty() || !FFileHelper::LoadFileToArray(Bytes, Inside, Access.MaxFileBytes))
        {
            if (Error) *Error = "not a readable file in the model's folder, or larger than a model may be";
            return false;
        }
        *Out = std::move(Bytes);
        return true;
    }

    bool WriteWholeFile(std::string* Error, const std::string&, const std::vector<unsigned char>&, void*)
    {
        if (Error) *Error = "models are only read";
        return false;
    }

    bool LoadImage(tinygltf::Image* Image, const int Index, std::string*, std::string* Warning, int, int, const unsigned char* Bytes,
                   int Size, void* User)
    {
        FImage Picture;
        std::string Why;
        if (!DecodeImage(std::span<const uint8_t>(Bytes, Size > 0 ? static_cast<size_t>(Size) : 0), static_cast<const FAccess*>(User)->ImageLimits,
                         Picture, Why))
        {
            // tinygltf fails the load when this callback returns false, hence true here too. The
            // text is appended, as earlier images may have left warnings of their own.
            if (Warning) *Warning += Printf("image %d is left out: %s\n", Index, Why.c_str());
            return true;
        }
        Image->width = Picture.Width;
        Image->height = Picture.Height;
        // Describes the decoded pixels as four one-byte channels, so a 2 by 2 image takes 16
        // bytes.
        Image->component = 4;
        Image->bits = 8;
        Image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        Image->image = std::move(Picture.Pixels);
        return true;
    }
}

bool LoadTinyGltf(const FGltfText& Text, const std::string& BaseFolder, const FImageLimits& ImageLimits, int64_t MaxFileBytes,
                  tinygltf::Model& Model, std::string& Error, std::string& OutWarnings)
{
    // An empty folder stays empty instead of being made absolute, so Confined refuses every side
    // file.
    FAccess Access{BaseFolder.empty() ? std::string() : FPaths::ConvertRelativePathToFull(BaseFolder), ImageLimits, MaxFileBytes};
    FPaths::NormalizeDirectoryName(Access.BaseFolder);
    tinygltf::TinyGLTF Loader;
    Loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &Access});
    Loader.SetImageLoader(&LoadImage, &Access);
    std::string Warning;
    // A binary model is passed as the whole container, a text one as its JSON. Both get the
    // normalized folder, which tinygltf puts before side file names and Confined then looks for.
    const bool bLoaded =
        Text.bBinary ? Loader.LoadBinaryFromMemory(&Model, &Error, &Warning, Text.Whole.data(), static_cast<unsigned int>(Text.Whole.size()),
                                                   Access.BaseFolder)
                     : Loader.LoadASCIIFromString(&Model, &Error, &Warning, Text.Json.data(), static_cast<unsigned int>(Text.Json.size()),
                                                  Access.BaseFolder);
    Error = std::string(StringUtil::Trim(Error));
    if (!bLoaded && Error.empty()) Error = "tinygltf refused the model";
    // Trimming first keeps the last newline from becoming a separator: "a\nb\n" gives "a; b".
    OutWarnings = StringUtil::ReplaceAll(std::string(StringUtil::Trim(Warning)), "\n", "; ");
    return bLoaded;
}
