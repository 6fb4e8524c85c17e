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
        // A "<" not followed by "/", "!" or "?" may start an element. Counted
        // branch-free in blocks small enough for byte counters, which the
        // compiler turns into vector code; a block's length is a multiple of
        // any vector's, so that no block ends in a byte-by-byte tail.
        constexpr size_t BlockLength = 240;
        size_t Opening = 0, Other = 0, Equals = 0;
        const size_t Last = Text.empty() ? 0 : Text.size() - 1;
        for (size_t Block = 0; Block < Last; Block += BlockLength)
        {
            const size_t End = std::min(Last, Block + BlockLength);
            uint8_t BlockOpening = 0, BlockOther = 0, BlockEquals = 0;
            for (size_t I = Block; I < End; ++I)
            {
                const bool bOpen = Text[I] == '<';
                const char Next = Text[I + 1];
                BlockOpening += bOpen;
                BlockOther += bOpen & (Next == '/' || Next == '!' || Next == '?');
                BlockEquals += Text[I] == '=';
            }
            Opening += BlockOpening;
            Other += BlockOther;
            Equals += BlockEquals;
        }
        Elements = Opening - Other;
        Attributes = Equals + 1;
    }
}

bool FXmlCompactTree::Load(std::span<char> Text)
{
    Open(Text);
    return Finish();
}

void FXmlCompactTree::Open(std::span<char> Text)
{
    Clear();
    bFailed_ = false;
    ErrorOffset_ = 0;
    if (Text.size() >= std::numeric_limits<uint32_t>::max())
    {
        bFailed_ = true;
        return;
    }
    size_t Elements = 0, AttributeCount = 0;
    Bounds(Text, Elements, AttributeCount);
    Nodes_.reserve(Elements);
    Attributes_.reserve(AttributeCount);
    Reader_.emplace(Text, &Attributes_);
}

bool FXmlCompactTree::Finish()
{
    while (ReadEvent()) {}
    if (!bFailed_) return true;
    Clear();
    return false;
}

void FXmlCompactTree::Clear()
{
    Nodes_ = {};
    Attributes_ = {};
    Open_.clear();
    Reader_.reset();
}

bool FXmlCompactTree::ReadEvent() const
{
    if (!Reader_) return false;
    const EXmlEvent Event = Reader_->Next();
    if (Event == EXmlEvent::StartElement)
    {
        // The reader has added the element's attributes to the tree's.
        const std::string_view Tag = Reader_->GetTag();
        const uint32_t First = static_cast<uint32_t>(Attributes_.size() - Reader_->GetAttributes().size());
        const uint32_t Element = static_cast<uint32_t>(Nodes_.size());
        Nodes_.push_back({Tag.data(), static_cast<uint32_t>(Tag.size()), First, static_cast<uint32_t>(Attributes_.size()), 0,
                          static_cast<uint32_t>(Open_.size())});
        // A self-closing element is closed with its start: its end can meet no fault.
        if (Reader_->IsEmptyElement())
        {
            Reader_->Next();
            Nodes_[Element].SubtreeEnd = Element + 1;
        }
        else
        {
            Open_.push_back(Element);
        }
        return true;
    }
    if (Event == EXmlEvent::EndElement)
    {
        Nodes_[Open_.back()].SubtreeEnd = static_cast<uint32_t>(Nodes_.size());
        Open_.pop_back();
        return true;
    }
    if (Event == EXmlEvent::Error)
    {
        // What was read stays a tree: the open elements end where reading stopped.
        bFailed_ = true;
        ErrorOffset_ = Reader_->GetErrorOffset();
        for (const uint32_t Element : Open_) Nodes_[Element].SubtreeEnd = static_cast<uint32_t>(Nodes_.size());
        Open_.clear();
    }
    Reader_.reset();
    return false;
}
