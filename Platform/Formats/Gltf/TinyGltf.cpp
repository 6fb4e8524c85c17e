// tinygltf's code, compiled once.
#define TINYGLTF_IMPLEMENTATION
#include "Formats/Gltf/TinyGltf.h"
