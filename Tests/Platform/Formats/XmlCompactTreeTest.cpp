#include "Formats/XmlCompactTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    template <class TNodo>
    std::vector<std::string> Children(const TNodo& Node)
    {
        std::vector<std::string> Tags;
        for (TNodo Child = Node.GetFirstChildNode(); Child; Child = Child.GetNextNode()) Tags.emplace_back(Child.GetTag());
        return Tags;
    }
}

TEST(XmlCompactTree, WalksLikeTheXmlTree)
{
    const std::string Source = "<r a=\"1\" b=\"&lt;\"><x><y/><z><w/></z></x><!-- c --><v/>text<u k=\"2\"/></r>";
    const FXmlFile File(Source, EConstructMethod::ConstructFromBuffer);
    ASSERT_TRUE(File.IsValid());
    std::string Text = Source;
    FXmlCompactTree Tree;
    ASSERT_TRUE(Tree.Load(Text));

    const FXmlCompactNode Root = Tree.GetRootNode();
    EXPECT_EQ(Root.GetTag(), "r");
    EXPECT_EQ(Children(Root), Children(File.GetRootNode()));
    EXPECT_EQ(Children(Root), (std::vector<std::string>{"x", "v", "u"}));
    EXPECT_EQ(Children(Root.GetFirstChildNode()), (std::vector<std::string>{"y", "z"}));
    EXPECT_FALSE(Root.GetFirstChildNode().GetFirstChildNode().GetFirstChildNode());

    std::vector<std::string> Attributes;
    for (FXmlCompactAttribute A = Root.GetFirstAttribute(); A; A = A.GetNextAttribute()) Attributes.push_back(std::string(A.GetTag()) + "=" + std::string(A.GetValue()));
    EXPECT_EQ(Attributes, (std::vector<std::string>{"a=1", "b=<"}));
    EXPECT_FALSE(Root.GetFirstChildNode().GetFirstAttribute());

    std::string Walk;
    Root.ForEachDescendant([&](const FXmlCompactNode&, int Depth, std::string_view Tag) { Walk += std::string(Tag) + std::to_string(Depth) + " "; });
    EXPECT_EQ(Walk, "x1 y2 z2 w3 v1 u1 ");
}

TEST(XmlCompactTree, AFailedLoadLeavesNoTree)
{
    std::string Good = "<a/>";
    FXmlCompactTree Tree;
    ASSERT_TRUE(Tree.Load(Good));
    std::string Bad = "<a><b></a>";
    EXPECT_FALSE(Tree.Load(Bad));
    EXPECT_EQ(Tree.GetErrorOffset(), 6u);
    EXPECT_FALSE(Tree.GetRootNode());
    // An empty file's bytes may have no address at all.
    EXPECT_FALSE(Tree.Load({}));
}
