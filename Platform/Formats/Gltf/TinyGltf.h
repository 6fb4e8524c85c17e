#pragma once
// tinygltf as the glTF reader uses it: its own image decoder and writer are
// left out (pictures go to Formats/ImageCodec.h through a callback), so
// every file that includes it sees the same declarations.

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <tiny_gltf.h>
