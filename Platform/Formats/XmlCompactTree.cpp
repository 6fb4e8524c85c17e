#include "Formats/XmlCompactTree.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
    // Upper bounds of the elements and attributes, so that the arrays are
    // allocated once: every element starts with "<" and a name, every
    // attribute has a "=".
    void Bounds(std::span<const char> Text, size_t& Elements, size_t& Attributes)
    {
        Elements = 0;
        Attributes = static_cast<size_t>(std::count(Text.begin(), Text.end(), '='));
        const char* End = Text.data() + Text.size();
        for (const char* P = Text.data(); (P = static_cast<const char*>(std::memchr(P, '<', static_cast<size_t>(End - P)))); ++P)
        {
            if (P + 1 < End && P[1] != '/' && P[1] != '!' && P[1] != '?') ++Elements;
        }
    }
}

bool FXmlCompactTree::Load(std::span<char> Text)
{
    Nodes_.clear();
    Attributes_.clear();
    ErrorOffset_ = 0;
    if (Text.size() >= std::numeric_limits<uint32_t>::max()) return false;
    size_t Elements = 0, AttributeCount = 0;
    Bounds(Text, Elements, AttributeCount);
    Nodes_.reserve(Elements);
    Attributes_.reserve(AttributeCount);

    FXmlPullReader Reader(Text);
    std::vector<uint32_t> Open;
    while (true)
    {
        const EXmlEvent Event = Reader.Next();
        if (Event == EXmlEvent::End) return true;
        if (Event == EXmlEvent::Error) break;
        if (Event == EXmlEvent::EndElement)
        {
            Nodes_[Open.back()].SubtreeEnd = static_cast<uint32_t>(Nodes_.size());
            Open.pop_back();
            continue;
        }
        const std::string_view Tag = Reader.GetTag();
        const uint32_t First = static_cast<uint32_t>(Attributes_.size());
        Attributes_.insert(Attributes_.end(), Reader.GetAttributes().begin(), Reader.GetAttributes().end());
        Open.push_back(static_cast<uint32_t>(Nodes_.size()));
        Nodes_.push_back({Tag.data(), static_cast<uint32_t>(Tag.size()), First, static_cast<uint32_t>(Attributes_.size()), 0,
                          static_cast<uint32_t>(Open.size() - 1)});
    }
    ErrorOffset_ = Reader.GetErrorOffset();
    Nodes_ = {};
    Attributes_ = {};
    return false;
}
