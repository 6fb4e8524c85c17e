/*
 * Holds the compact tree to the results of FXmlFile, and its two ways of reading to each other:
 * Load reads the whole text at once, while Open lets the tree be read as nodes are asked for,
 * until Finish tells whether the text was sound. Describe and Walk turn a tree into a string by
 * different routes, so that two trees can be compared whole. A fault must give the same error
 * offset both ways and in the end leave no root node.
 */
#include "Formats/XmlCompactTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // A template, because the compact and the full node share these member names; the same walk
    // runs on both. The loop ends when a node converts to false.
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
    // A comment and loose text stand between the children of r. Neither may show up among them, so
    // the walk gives x, v, u.
    const std::string Source = "<r a=\"1\" b=\"&lt;\"><x><y/><z><w/></z></x><!-- c --><v/>text<u k=\"2\"/></r>";
    const FXmlFile File(Source, EConstructMethod::ConstructFromBuffer);
    ASSERT_TRUE(File.IsValid());
    std::string Text = Source;
    FXmlCompactTree Tree;
    ASSERT_TRUE(Tree.Load(Text));

    const FXmlCompactNode Root = Tree.GetRootNode();
    EXPECT_EQ(Root.GetTag(), "r");
    EXPECT_EQ(Children(Root), Children(File.GetRootNode()));
    // The fixed list is needed beside the comparison above, which would also pass if both trees
    // were wrong in the same way.
    EXPECT_EQ(Children(Root), (std::vector<std::string>{"x", "v", "u"}));
    EXPECT_EQ(Children(Root.GetFirstChildNode()), (std::vector<std::string>{"y", "z"}));
    EXPECT_FALSE(Root.GetFirstChildNode().GetFirstChildNode().GetFirstChildNode());

    std::vector<std::string> Attributes;
    for (FXmlCompactAttribute A = Root.GetFirstAttribute(); A; A = A.GetNextAttribute()) Attributes.push_back(std::string(A.GetTag()) + "=" + std::string(A.GetValue()));
    EXPECT_EQ(Attributes, (std::vector<std::string>{"a=1", "b=<"}));
    EXPECT_FALSE(Root.GetFirstChildNode().GetFirstAttribute());

    std::string Walk;
    // Parents come before their children, the root itself is not visited, and its children have
    // depth 1. So w, inside z inside x, is reported as w3.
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
    // The offset is that of the end tag that does not match: <a> and <b> take bytes 0 to 5, so
    // </a> starts at 6.
    EXPECT_EQ(Tree.GetErrorOffset(), 6u);
    EXPECT_FALSE(Tree.GetRootNode());
    // An empty file's bytes may have no address at all.
    EXPECT_FALSE(Tree.Load({}));
}

namespace
{
    // The tree below a node as text, through the sibling links.
    std::string Describe(const FXmlCompactNode& Node)
    {
        // Attributes follow the tag and children stand in brackets, so <r><a x="1"/></r> becomes
        // r[a x=1[]]. Nesting shows in the brackets, which makes a misplaced child visible.
        std::string Text(Node.GetTag());
        for (FXmlCompactAttribute A = Node.GetFirstAttribute(); A; A = A.GetNextAttribute()) Text += " " + std::string(A.GetTag()) + "=" + std::string(A.GetValue());
        Text += "[";
        for (FXmlCompactNode Child = Node.GetFirstChildNode(); Child; Child = Child.GetNextNode()) Text += Describe(Child);
        return Text + "]";
    }

    // Every element below the root with its depth, and what a look ahead at each finds.
    std::string Walk(const FXmlCompactNode& Root)
    {
        std::string Text;
        Root.ForEachDescendant([&](const FXmlCompactNode& Node, int Depth, std::string_view Tag) {
            // Asking for the child and the next sibling makes a tree opened for reading on demand
            // go ahead of the walk that is under way. The walk must still meet each element once.
            // For <r><a/><b/></r> the text is "a1>-,b b1>-,- ".
            const FXmlCompactNode Child = Node.GetFirstChildNode();
            const FXmlCompactNode Next = Node.GetNextNode();
            Text += std::string(Tag) + std::to_string(Depth) + ">" + std::string(Child ? Child.GetTag() : "-") + "," +
                    std::string(Next ? Next.GetTag() : "-") + " ";
        });
        return Text;
    }
}

TEST(XmlCompactTree, ReadAsAskedWalksLikeReadAtOnce)
{
    const char* Sources[] = {
        "<r/>",
        "<r a=\"1\"><x><y/><z b='2'><w/></z></x><!-- c --><v/>text<u k=\"2\"/></r>",
        "<r><a><b><c><d/></c></b></a><e/></r>",
        "<?xml version=\"1.0\"?><r><s/><s><t/></s><s/></r>\n",
    };
    for (const char* Source : Sources)
    {
        std::string Whole = Source;
        FXmlCompactTree AtOnce;
        ASSERT_TRUE(AtOnce.Load(Whole)) << Source;
        // Each way of asking on a tree of its own, so that each starts with nothing read.
        std::string ForDescribe = Source, ForWalk = Source;
        FXmlCompactTree Described, Walked;
        Described.Open(ForDescribe);
        Walked.Open(ForWalk);
        EXPECT_EQ(Describe(Described.GetRootNode()), Describe(AtOnce.GetRootNode())) << Source;
        EXPECT_EQ(Walk(Walked.GetRootNode()), Walk(AtOnce.GetRootNode())) << Source;
        EXPECT_TRUE(Described.Finish()) << Source;
        EXPECT_TRUE(Walked.Finish()) << Source;
        // Finish must leave a sound tree usable. This one was read through ForEachDescendant and
        // is now followed through the sibling links.
        EXPECT_EQ(Describe(Walked.GetRootNode()), Describe(AtOnce.GetRootNode())) << Source;
    }
}

TEST(XmlCompactTree, AFaultMetWhileAskingEndsTheTreeThere)
{
    // How much is found depends on where the fault lies. In the second row it is within the start
    // tag of a, so a itself is absent; in the third it comes after the root has closed, so the
    // whole root is there.
    const struct
    {
        const char* Source;
        // What a walk finds: the elements before the fault, the open ones closed there.
        const char* Described;
    } Cases[] = {
        {"<r><a x=\"1\"><b/></a><c><d></c></r>", "r[a x=1[b[]]c[d[]]]"},
        {"<r><a v=\"&bogus;\"/></r>", "r[]"},
        {"<r><a/></r><after/>", "r[a[]]"},
        {"<r><a b=\"1\"", "r[]"},
    };
    for (const auto& Case : Cases)
    {
        std::string Whole = Case.Source;
        FXmlCompactTree AtOnce;
        ASSERT_FALSE(AtOnce.Load(Whole)) << Case.Source;
        std::string Text = Case.Source;
        FXmlCompactTree Tree;
        Tree.Open(Text);
        EXPECT_EQ(Describe(Tree.GetRootNode()), Case.Described) << Case.Source;
        // The result is dropped: this walk asks again after the fault was met, and the error
        // offset checked below must not change because of it.
        Walk(Tree.GetRootNode());
        EXPECT_FALSE(Tree.Finish()) << Case.Source;
        EXPECT_EQ(Tree.GetErrorOffset(), AtOnce.GetErrorOffset()) << Case.Source;
        // Until Finish the part read before the fault could be walked; once Finish has failed, the
        // root is null as it is after a failed Load.
        EXPECT_FALSE(Tree.GetRootNode()) << Case.Source;
    }
}

TEST(XmlCompactTree, ANulByteAnywhereFailsThere)
{
    // The tree's reader looks for NUL bytes while it counts in blocks: a NUL
    // at a block's edge or in the last byte is found as well as anywhere.
    std::string Source = "<r>";
    while (Source.size() < 600) Source += "<e a=\"1\"/>";
    Source += "</r>";
    // The offsets 238 to 241 lie on both sides of 240, and 480 is its double. The text is 607
    // bytes long, so the last offset is 606.
    for (const size_t At : {size_t{0}, size_t{1}, size_t{238}, size_t{239}, size_t{240}, size_t{241}, size_t{480}, Source.size() - 1})
    {
        std::string Text = Source;
        Text[At] = '\0';
        FXmlCompactTree Tree;
        EXPECT_FALSE(Tree.Load(Text)) << At;
        // The offset must be that of the NUL itself, even where it falls inside a tag that began
        // some bytes earlier.
        EXPECT_EQ(Tree.GetErrorOffset(), At);
    }
    std::string Text = Source;
    FXmlCompactTree Tree;
    // The same text without a NUL loads, so the failures above come from that byte alone.
    EXPECT_TRUE(Tree.Load(Text));
}
