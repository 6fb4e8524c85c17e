// The JSON reader: whatever it accepts, written condensed and read again,
// gives the same tree, and no accepted tree is deeper than the reader's cap.

#include "Formats/Json.h"
#include "Support/FuzzBoot.h"

#include <utility>
#include <vector>

namespace
{
    // Counts nested containers: a plain value gives 0, "[]" gives 1 and "[[1]]" gives 2. The walk
    // keeps its own list, so a deep tree cannot exhaust the call stack.
    int Depth(const FJsonValue& Root)
    {
        int Deepest = 0;
        // Holds borrowed pointers, so Root must stay alive and unchanged during the walk.
        std::vector<std::pair<const FJsonValue*, int>> Pending{{&Root, 0}};
        while (!Pending.empty())
        {
            // Copied, not referenced: pop_back ends the entry's life, and the pushes below may
            // move the list's storage.
            const auto [Value, Level] = Pending.back();
            Pending.pop_back();
            if (Value->Type() == EJson::Array)
            {
                Deepest = std::max(Deepest, Level + 1);
                for (const FJsonValuePtr& Element : Value->AsArray()) Pending.push_back({Element.get(), Level + 1});
            }
            else if (Value->Type() == EJson::Object)
            {
                Deepest = std::max(Deepest, Level + 1);
                for (const FJsonMember& Member : Value->AsObject()->Values()) Pending.push_back({Member.Value.get(), Level + 1});
            }
        }
        return Deepest;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FJsonValuePtr Tree;
    if (!FJsonSerializer::Deserialize(FuzzText(Data, Size), Tree)) return 0;
    FUZZ_CHECK(Tree, "an accepted text gave no tree");
    FUZZ_CHECK(Depth(*Tree) <= FJsonSerializer::MaxDepth, "a tree deeper than the cap was accepted");

    std::string Written;
    FUZZ_CHECK(FJsonSerializer::Serialize(*Tree, Written, EJsonStyle::Condensed), "an accepted tree could not be written");
    FJsonValuePtr Again;
    FUZZ_CHECK(FJsonSerializer::Deserialize(Written, Again), "the written text does not read back");
    std::string Rewritten;
    FUZZ_CHECK(FJsonSerializer::Serialize(*Again, Rewritten, EJsonStyle::Condensed), "the tree read back could not be written");
    // The trees are compared through their condensed texts, so a difference that the writer does
    // not show passes unnoticed.
    FUZZ_CHECK(Written == Rewritten, "read, write, read gave another tree");
    return 0;
}
