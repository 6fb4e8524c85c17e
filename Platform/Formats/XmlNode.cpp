/*
 * Answers the questions of the node and attribute handles by wrapping their raw pointers in
 * pugixml's own handles for the length of a call, so the tree stays owned by its file. Steps to a
 * child or sibling go through FirstElement, which passes over text and other non-elements, and the
 * child list and the search by tag are built on those steps. pugixml answers a null handle with an
 * empty string or another null handle, so a walk simply ends there.
 */
#include "Core/StringUtil.h"
#include "Formats/XmlFile.h"

#include <pugixml.hpp>

namespace
{
    bool IsElement(const pugi::xml_node& Node) { return Node.type() == pugi::node_element; }

    // Node or the first element after it; one call into the parser per node (a null node's type is node_null).
    pugi::xml_node FirstElement(pugi::xml_node Node)
    {
        // The null type has to stop the loop too: the sibling of a null node is null again, so a
        // list without elements would never end.
        for (pugi::xml_node_type Type = Node.type(); Type != pugi::node_element && Type != pugi::node_null; Type = Node.type())
        {
            Node = Node.next_sibling();
        }
        return Node;
    }
}

std::string_view FXmlAttribute::GetTag() const
{
    return pugi::xml_attribute(Attribute_).name();
}

std::string_view FXmlAttribute::GetValue() const
{
    return pugi::xml_attribute(Attribute_).value();
}

FXmlAttribute FXmlAttribute::GetNextAttribute() const
{
    return FXmlAttribute(pugi::xml_attribute(Attribute_).next_attribute().internal_object());
}

std::string_view FXmlNode::GetTag() const
{
    return pugi::xml_node(Node_).name();
}

std::string FXmlNode::GetContent() const
{
    std::string Text;
    for (pugi::xml_node Child = pugi::xml_node(Node_).first_child(); Child; Child = Child.next_sibling())
    {
        // Pieces on either side of a child element are joined with nothing between them. Trimming
        // waits for the whole text, so "a " and "b" give "a b" and keep the inner space.
        if (Child.type() == pugi::node_pcdata || Child.type() == pugi::node_cdata) Text += Child.value();
    }
    return std::string(StringUtil::Trim(Text));
}

std::string_view FXmlNode::GetAttribute(std::string_view Name) const
{
    for (pugi::xml_attribute Attribute = pugi::xml_node(Node_).first_attribute(); Attribute;
         Attribute = Attribute.next_attribute())
    {
        if (Name == Attribute.name()) return Attribute.value();
    }
    // A missing attribute compares equal to one with an empty value; a walk from GetFirstAttribute
    // tells them apart.
    return {};
}

std::vector<FXmlAttribute> FXmlNode::GetAttributes() const
{
    std::vector<FXmlAttribute> Attributes;
    for (pugi::xml_attribute Attribute = pugi::xml_node(Node_).first_attribute(); Attribute;
         Attribute = Attribute.next_attribute())
    {
        Attributes.push_back(FXmlAttribute(Attribute.internal_object()));
    }
    return Attributes;
}

FXmlAttribute FXmlNode::GetFirstAttribute() const
{
    return FXmlAttribute(pugi::xml_node(Node_).first_attribute().internal_object());
}

std::vector<FXmlNode> FXmlNode::GetChildrenNodes() const
{
    std::vector<FXmlNode> Children;
    for (FXmlNode Child = GetFirstChildNode(); Child; Child = Child.GetNextNode()) Children.push_back(Child);
    return Children;
}

FXmlNode FXmlNode::GetFirstChildNode() const
{
    return FXmlNode(FirstElement(pugi::xml_node(Node_).first_child()).internal_object());
}

FXmlNode FXmlNode::GetNextNode() const
{
    return FXmlNode(FirstElement(pugi::xml_node(Node_).next_sibling()).internal_object());
}

FXmlNode FXmlNode::FindChildNode(std::string_view Tag) const
{
    for (FXmlNode Child = GetFirstChildNode(); Child; Child = Child.GetNextNode())
    {
        if (Child.GetTag() == Tag) return Child;
    }
    return {};
}

FXmlNode FXmlNode::GetParent() const
{
    // The root element's parent is the document node, which is not an element, so climbing ends in
    // a null node there.
    const pugi::xml_node Parent = pugi::xml_node(Node_).parent();
    return IsElement(Parent) ? FXmlNode(Parent.internal_object()) : FXmlNode();
}

void FXmlNode::ForEachDescendant(const std::function<void(const FXmlNode&, int, std::string_view)>& Visit) const
{
    struct FWalker : pugi::xml_tree_walker
    {
        const std::function<void(const FXmlNode&, int, std::string_view)>& Visit;
        explicit FWalker(const std::function<void(const FXmlNode&, int, std::string_view)>& InVisit) : Visit(InVisit) {}

        bool for_each(pugi::xml_node& Node) override
        {
            // The walker counts this node's children as depth 0.
            if (IsElement(Node)) Visit(FXmlNode(Node.internal_object()), depth() + 1, Node.name());
            // False would end the whole walk, not just skip what lies below this node.
            return true;
        }
    };
    if (!Node_) return;
    FWalker Walker(Visit);
    pugi::xml_node(Node_).traverse(Walker);
}
