#pragma once
// The engine's XML file tree, over pugixml.
//
//   FXmlFile File(Path);                       // or (Text, EConstructMethod::ConstructFromBuffer)
//   if (!File.IsValid()) UE_LOG(..., "%s", File.GetLastError().c_str());
//   for (FXmlNode Child : File.GetRootNode().GetChildrenNodes()) ...
//
// Nodes are elements only; comments, processing instructions and the
// declaration are not kept, and text is the content of its element. Nodes,
// attributes and the texts they return are light handles into the file's
// tree: they stay valid while the FXmlFile lives and is not loaded again.
// A null node (IsValid() false) answers every question with nothing. The
// text is held once and parsed in place: a file's tree costs the file and
// its nodes.
//
// Loading never throws. Damaged, truncated, empty or non-XML input fails
// with a message giving the parser's description and the line and column
// (bytes) of the fault. So do elements nested deeper than MaxDepth, so that
// recursive readers of the tree cannot exhaust the stack.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
    struct xml_attribute_struct;
    struct xml_node_struct;
    class xml_document;
}

class FXmlAttribute
{
public:
    // A null attribute (IsValid() false) ends a walk over an element's attributes.
    bool IsValid() const { return Attribute_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    std::string_view GetTag() const;
    std::string_view GetValue() const;
    // The element's next attribute, without copying the list:
    //   for (FXmlAttribute A = Node.GetFirstAttribute(); A; A = A.GetNextAttribute())
    FXmlAttribute GetNextAttribute() const;

private:
    friend class FXmlNode;
    explicit FXmlAttribute(pugi::xml_attribute_struct* Attribute) : Attribute_(Attribute) {}

    pugi::xml_attribute_struct* Attribute_;
};

class FXmlNode
{
public:
    FXmlNode() = default;

    bool IsValid() const { return Node_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    friend bool operator==(const FXmlNode&, const FXmlNode&) = default;

    std::string_view GetTag() const;
    // The text directly inside the element (CDATA included, child elements'
    // text not), white space trimmed at both ends.
    std::string GetContent() const;
    // The first attribute of that exact name, or "" when there is none.
    std::string_view GetAttribute(std::string_view Name) const;
    // Every attribute in document order, repeated names included.
    std::vector<FXmlAttribute> GetAttributes() const;
    // The first of them (null when there is none); see FXmlAttribute::GetNextAttribute.
    FXmlAttribute GetFirstAttribute() const;

    // Element children in document order.
    std::vector<FXmlNode> GetChildrenNodes() const;
    FXmlNode GetFirstChildNode() const;
    // The next element of the same parent.
    FXmlNode GetNextNode() const;
    // The first child element with this exact tag.
    FXmlNode FindChildNode(std::string_view Tag) const;
    // Null for the root element.
    FXmlNode GetParent() const;
    // Every element below this one, depth first in document order, with its
    // depth (1 for a child) and its tag. Walks without recursion and with one
    // call per element, so deep or large trees are cheap to read this way.
    void ForEachDescendant(const std::function<void(const FXmlNode& Element, int Depth, std::string_view Tag)>& Visit) const;

private:
    friend class FXmlFile;
    explicit FXmlNode(pugi::xml_node_struct* Node) : Node_(Node) {}

    pugi::xml_node_struct* Node_ = nullptr;
};

enum class EConstructMethod : unsigned char
{
    ConstructFromFile,
    ConstructFromBuffer,
};

class FXmlFile
{
public:
    static constexpr int MaxDepth = 256;

    FXmlFile();
    // Loads at once; check IsValid().
    explicit FXmlFile(std::string_view PathOrText, EConstructMethod Method = EConstructMethod::ConstructFromFile);
    ~FXmlFile();
    FXmlFile(FXmlFile&&) noexcept;
    FXmlFile& operator=(FXmlFile&&) noexcept;
    FXmlFile(const FXmlFile&) = delete;
    FXmlFile& operator=(const FXmlFile&) = delete;

    // Replaces what was loaded before, also when it fails.
    bool LoadFile(std::string_view PathOrText, EConstructMethod Method = EConstructMethod::ConstructFromFile);
    void Clear();

    bool IsValid() const;
    // Why the last load failed; empty after a success.
    const std::string& GetLastError() const { return LastError_; }
    // The document element; null when nothing is loaded.
    FXmlNode GetRootNode() const;

private:
    struct FFault;
    bool Parse(std::vector<uint8_t> Text, FFault& Fault);

    // The text, parsed in place: the tree's names and values point into it.
    std::vector<uint8_t> Text_;
    std::unique_ptr<pugi::xml_document> Document_;
    std::string LastError_;
};
