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
        // One branch-free pass: a "<" not followed by "/", "!" or "?" may start an element.
        size_t Opening = 0, Other = 0, Equals = 0;
        for (size_t I = 0; I + 1 < Text.size(); ++I)
        {
            const bool bOpen = Text[I] == '<';
            const char Next = Text[I + 1];
            Opening += bOpen;
            Other += bOpen & (Next == '/' || Next == '!' || Next == '?');
            Equals += Text[I] == '=';
        }
        Elements = Opening - Other;
        Attributes = Equals + 1;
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
