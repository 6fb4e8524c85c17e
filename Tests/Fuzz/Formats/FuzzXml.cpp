// The XML file tree: whatever it accepts is no deeper than its cap, counted
// on the tree itself, and every element's texts can be read.

#include "Formats/XmlFile.h"
#include "Support/FuzzBoot.h"

#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FXmlFile File(FuzzText(Data, Size), EConstructMethod::ConstructFromBuffer);
    if (!File.IsValid())
    {
        FUZZ_CHECK(!File.GetLastError().empty(), "a refused text gave no reason");
        return 0;
    }
    FUZZ_CHECK(File.GetRootNode().IsValid(), "an accepted text has no root element");

    int Deepest = 0;
    // The root counts as level 1, so "<a><b/></a>" has a depth of 2.
    std::vector<std::pair<FXmlNode, int>> Pending{{File.GetRootNode(), 1}};
    while (!Pending.empty())
    {
        const auto [Node, Level] = Pending.back();
        Pending.pop_back();
        Deepest = std::max(Deepest, Level);
        (void)Node.GetContent();
        // The contents and values are thrown away; reading them is the test, on each node and
        // attribute reached.
        for (FXmlAttribute Attribute = Node.GetFirstAttribute(); Attribute; Attribute = Attribute.GetNextAttribute()) (void)Attribute.GetValue();
        for (FXmlNode Child = Node.GetFirstChildNode(); Child; Child = Child.GetNextNode()) Pending.push_back({Child, Level + 1});
    }
    FUZZ_CHECK(Deepest <= FXmlFile::MaxDepth, "a tree deeper than the cap was accepted");

    int DeepestSeen = 0;
    File.GetRootNode().ForEachDescendant([&](const FXmlNode&, int Depth, std::string_view) { DeepestSeen = std::max(DeepestSeen, Depth + 1); });
    // The callback must report a child of the root at depth 1, which the added 1 turns into level
    // 2 as in the loop above. The root itself is not a descendant: with no children the callback
    // never runs and 0 is expected, although Deepest is 1.
    FUZZ_CHECK(DeepestSeen == (Deepest > 1 ? Deepest : 0), "the walk over descendants gave another depth");
    return 0;
}
