#pragma once
// What a model's bytes must be before tinygltf reads them: a GLB container
// whose header and chunks fit inside it (version 2), or JSON text; JSON no
// deeper than the limit (tinygltf reads nesting by recursion); images kept
// in buffer views that fit their buffers (tinygltf hands those bytes to the
// image decoder unchecked).
//
//   FGltfText Text;
//   if (!SplitGltfContainer(Bytes, Text, Error) || !CheckJsonNesting(Text.Json, 128, Error)) ...
//
// Each check is false with Error saying why; none changes its input.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct FGltfText
{
    // The JSON text: a GLB's first chunk, or the whole of a .gltf.
    std::string_view Json;
    bool bBinary = false;
    // The bytes tinygltf is given: a GLB as long as its header says, or the text.
    std::span<const uint8_t> Whole;
};

bool SplitGltfContainer(std::span<const uint8_t> Bytes, FGltfText& Out, std::string& Error);
bool CheckJsonNesting(std::string_view Json, int32_t MaxDepth, std::string& Error);
// JSON that does not parse passes: tinygltf tells that fault itself.
bool CheckImageViews(std::string_view Json, std::string& Error);
