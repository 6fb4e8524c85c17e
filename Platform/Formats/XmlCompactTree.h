#pragma once
// A small element tree read with FXmlPullReader: elements and attributes
// only, a few words each, in one array in document order. For readers that
// look ahead within elements over large files, where FXmlFile's tree costs
// several times the file.
//
//   FXmlCompactTree Tree;
//   if (Tree.Load(Text)) for (FXmlCompactNode N = Tree.GetRootNode().GetFirstChildNode(); N; N = N.GetNextNode()) ...
//
// Load fails as the pull reader does (GetErrorOffset says where) and leaves
// the tree empty. The text is read in place and must outlive the tree's
// names and values. Nodes and attributes are light handles like FXmlNode's.
//
// Open reads the text as the nodes are asked for instead, so that a walk in
// document order finds each element just read (while it is in the cache).
// A fault met on the way ends the tree there, every open element closed, so
// that a walk goes on safely over what was read; Finish reads the rest and
// tells whether the whole text is sound, and a false Finish leaves the tree
// empty, as a failed Load.
//
//   Tree.Open(Text);  Walk(Tree.GetRootNode());  if (!Tree.Finish()) ...  // what the walk found does not count
#include "Formats/XmlPullReader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class FXmlCompactTree;

class FXmlCompactAttribute
{
public:
    bool IsValid() const { return Index_ < End_; }
    explicit operator bool() const { return IsValid(); }
    std::string_view GetTag() const;
    std::string_view GetValue() const;
    FXmlCompactAttribute GetNextAttribute() const { return {Tree_, Index_ + 1, End_}; }

private:
    friend class FXmlCompactNode;
    FXmlCompactAttribute(const FXmlCompactTree* Tree, uint32_t Index, uint32_t End) : Tree_(Tree), Index_(Index), End_(End) {}

    const FXmlCompactTree* Tree_;
    uint32_t Index_;
    uint32_t End_;
};

class FXmlCompactNode
{
public:
    FXmlCompactNode() = default;
    bool IsValid() const { return Tree_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    std::string_view GetTag() const;
    FXmlCompactAttribute GetFirstAttribute() const;
    FXmlCompactNode GetFirstChildNode() const;
    // The next element of the same parent.
    FXmlCompactNode GetNextNode() const;
    // Every element below this one, depth first in document order, with its
    // depth (1 for a child) and its tag.
    template <class FVisit>
    void ForEachDescendant(FVisit&& Visit) const;

private:
    friend class FXmlCompactTree;
    FXmlCompactNode(const FXmlCompactTree* Tree, uint32_t Index) : Tree_(Tree), Index_(Index) {}

    const FXmlCompactTree* Tree_ = nullptr;
    uint32_t Index_ = 0;
};

class FXmlCompactTree
{
public:
    FXmlCompactTree() = default;
    // Nodes point at their tree, and its reader at its attributes.
    FXmlCompactTree(const FXmlCompactTree&) = delete;
    FXmlCompactTree& operator=(const FXmlCompactTree&) = delete;

    // Reads the whole text (changed in place); false on any fault.
    bool Load(std::span<char> Text);
    // Starts reading the text (changed in place) as the nodes ask for it.
    void Open(std::span<char> Text);
    // Reads what is left after Open; false on any fault, the tree left empty.
    bool Finish();
    size_t GetErrorOffset() const { return ErrorOffset_; }
    // Null when nothing is loaded.
    FXmlCompactNode GetRootNode() const { return Read(1, 0) ? FXmlCompactNode(this, 0) : FXmlCompactNode(); }

private:
    friend class FXmlCompactNode;
    friend class FXmlCompactAttribute;

    struct FNode
    {
        const char* Tag;
        uint32_t TagLength;
        uint32_t FirstAttribute;
        uint32_t AttributeEnd;
        // One past the last element of its subtree; 0 while the element is open.
        uint32_t SubtreeEnd;
        uint32_t Depth;
    };

    // Reads until Count elements are there or element Element is closed (or
    // the text ends); whether Count elements are there.
    bool Read(size_t Count, uint32_t Element) const
    {
        while (Nodes_.size() < Count && (Element >= Nodes_.size() || Nodes_[Element].SubtreeEnd == 0) && ReadEvent()) {}
        return Nodes_.size() >= Count;
    }
    // Reads until element Element is closed (or the text ends, which closes it).
    void ReadToEnd(uint32_t Element) const
    {
        while (Nodes_[Element].SubtreeEnd == 0 && ReadEvent()) {}
    }
    // Reads one start or end of an element; false once the text has ended or failed.
    bool ReadEvent() const;
    void Clear();

    // Read lazily: the tree grows as const accessors ask for more.
    mutable std::vector<FNode> Nodes_;
    mutable std::vector<FXmlPullAttribute> Attributes_;
    mutable std::optional<FXmlPullReader> Reader_;
    // The elements open at the reading point.
    mutable std::vector<uint32_t> Open_;
    mutable bool bFailed_ = false;
    mutable size_t ErrorOffset_ = 0;
};

inline std::string_view FXmlCompactAttribute::GetTag() const { return Tree_->Attributes_[Index_].Name; }
inline std::string_view FXmlCompactAttribute::GetValue() const { return Tree_->Attributes_[Index_].Value; }

inline std::string_view FXmlCompactNode::GetTag() const
{
    const FXmlCompactTree::FNode& Node = Tree_->Nodes_[Index_];
    return {Node.Tag, Node.TagLength};
}

inline FXmlCompactAttribute FXmlCompactNode::GetFirstAttribute() const
{
    const FXmlCompactTree::FNode& Node = Tree_->Nodes_[Index_];
    return {Tree_, Node.FirstAttribute, Node.AttributeEnd};
}

inline FXmlCompactNode FXmlCompactNode::GetFirstChildNode() const
{
    // The next element read is a child unless this one closed before it.
    if (!Tree_->Read(Index_ + 2, Index_)) return {};
    const uint32_t End = Tree_->Nodes_[Index_].SubtreeEnd;
    return End == 0 || Index_ + 1 < End ? FXmlCompactNode(Tree_, Index_ + 1) : FXmlCompactNode();
}

inline FXmlCompactNode FXmlCompactNode::GetNextNode() const
{
    // In document order what follows a subtree is the next sibling or an element further up.
    Tree_->ReadToEnd(Index_);
    const uint32_t Next = Tree_->Nodes_[Index_].SubtreeEnd;
    const bool bSibling = Tree_->Read(size_t{Next} + 1, 0) && Tree_->Nodes_[Next].Depth == Tree_->Nodes_[Index_].Depth;
    return bSibling ? FXmlCompactNode(Tree_, Next) : FXmlCompactNode();
}

template <class FVisit>
void FXmlCompactNode::ForEachDescendant(FVisit&& Visit) const
{
    if (!Tree_) return;
    const uint32_t Depth = Tree_->Nodes_[Index_].Depth;
    // The elements read after this one are its descendants until it closes.
    for (uint32_t I = Index_ + 1; Tree_->Read(size_t{I} + 1, Index_); ++I)
    {
        const uint32_t End = Tree_->Nodes_[Index_].SubtreeEnd;
        if (End != 0 && I >= End) return;
        const FXmlCompactNode Node(Tree_, I);
        Visit(Node, static_cast<int>(Tree_->Nodes_[I].Depth - Depth), Node.GetTag());
    }
}
