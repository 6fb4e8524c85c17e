#include "Formats/XmlCompactTree.h"

#include <limits>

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
    // The arrays are allocated once.
    Reader_.emplace(Text, &Attributes_);
    Nodes_.reserve(Reader_->GetMaxElements());
    Attributes_.reserve(Reader_->GetMaxAttributes());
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
