#pragma once
// What every fuzz target shares: a quiet process with a temporary root, the
// input as text or halves, and a check that stops the run.
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) { ... }
//   FUZZ_CHECK(Parsed == Again, "read, write, read differ");
//
// The support defines LLVMFuzzerInitialize, which calls FuzzBoot: once, it
// makes a temporary folder, points the project, saved-data and home folders
// into it, turns off the log's echo and removes the folder at exit. Nothing touches the network or a display.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

void FuzzBoot();
// The temporary root; empty before FuzzBoot.
const std::string& FuzzRoot();

inline std::string_view FuzzText(const uint8_t* Data, size_t Size)
{
    return {reinterpret_cast<const char*>(Data), Size};
}
// The input cut at its first zero byte: two texts from one input (the second
// empty without a zero).
std::pair<std::string_view, std::string_view> FuzzHalves(std::string_view Input);
// Deletes and makes again an empty folder under the root; its full path.
std::string FuzzEmptyFolder(std::string_view Name);

[[noreturn]] void FuzzFail(const char* Condition, const char* Message, const char* File, int Line);
#define FUZZ_CHECK(Condition, Message) \
    do { if (!(Condition)) FuzzFail(#Condition, Message, __FILE__, __LINE__); } while (0)
