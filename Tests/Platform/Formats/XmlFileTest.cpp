/*
 * Checks FXmlFile and its nodes on a preset from disk, on short texts and on a generated document
 * of some 50 MiB. The source is a path by default and the XML text itself with
 * ConstructFromBuffer. A good load gives a root node and an empty message; a failed one gives no
 * root and a message that says what went wrong. A lookup that finds nothing gives a null node,
 * which answers with empty values, so lookups can be chained and tested once at the end.
 */
#include "Formats/XmlFile.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    const std::string Fixture = std::string(STRAVIK_FIXTURES) + "/Formats/AdvancedOutputPreset.xml";

    std::vector<std::string> Tags(const std::vector<FXmlNode>& Nodes)
    {
        std::vector<std::string> Out;
        for (const FXmlNode& Node : Nodes) Out.emplace_back(Node.GetTag());
        return Out;
    }

    // Nested(2) gives <n><n></n></n>. Each opening tag takes three characters, which the column
    // expected in DepthIsCapped relies on.
    std::string Nested(int Depth)
    {
        std::string Text;
        for (int I = 0; I < Depth; ++I) Text += "<n>";
        for (int I = 0; I < Depth; ++I) Text += "</n>";
        return Text;
    }
}

TEST(XmlFile, ReadsPresetTree)
{
    const FXmlFile File(Fixture);
    ASSERT_TRUE(File.IsValid()) << File.GetLastError();
    EXPECT_EQ(File.GetLastError(), "");

    const FXmlNode Root = File.GetRootNode();
    EXPECT_EQ(Root.GetTag(), "XmlState");
    EXPECT_FALSE(Root.GetParent());
    EXPECT_EQ(Tags(Root.GetChildrenNodes()), (std::vector<std::string>{"versionInfo", "ScreenSetup"}));

    const FXmlNode Setup = Root.FindChildNode("ScreenSetup");
    EXPECT_EQ(Tags(Setup.GetChildrenNodes()),
              (std::vector<std::string>{"CurrentCompositionTextureSize", "screens", "description"}));
    EXPECT_FALSE(Root.FindChildNode("screensetup")) << "tags are exact";
    EXPECT_EQ(Setup.GetFirstChildNode().GetAttribute("width"), "1920");
    EXPECT_EQ(Setup.GetFirstChildNode().GetNextNode().GetTag(), "screens");
    EXPECT_FALSE(Setup.FindChildNode("description").GetNextNode());
    // Blanks inside the content are kept: the line break and the three tabs come back as part of
    // the text.
    EXPECT_EQ(Setup.FindChildNode("description").GetContent(), "Main <stage>\n\t\t\t& wings");

    const FXmlNode Screen = Setup.FindChildNode("screens").GetFirstChildNode();
    EXPECT_EQ(Screen.GetAttribute("name"), "Pantalla & Fondo");
    EXPECT_EQ(Screen.GetAttribute("Name"), "") << "attribute names are exact";
    // Setup was reached from above and is reached here from below. Nodes compare equal when they
    // stand for the same element, however they were found.
    EXPECT_EQ(Screen.GetParent().GetParent(), Setup);

    // If layers were absent, the second lookup would run on a null node and give another one, so
    // the single assertion below covers both steps.
    const FXmlNode Slice = Screen.FindChildNode("layers").FindChildNode("Slice");
    ASSERT_TRUE(Slice);
    EXPECT_EQ(Slice.GetAttribute("name"), "Slice 1") << "the first of repeated names";
    std::vector<std::pair<std::string, std::string>> Attributes;
    for (const FXmlAttribute& Attribute : Slice.GetAttributes())
    {
        Attributes.emplace_back(Attribute.GetTag(), Attribute.GetValue());
    }
    // XML forbids two attributes of the same name in one element, but here both are kept, in
    // document order. GetAttribute gives the first of them, and NAME counts as a different name.
    EXPECT_EQ(Attributes, (std::vector<std::pair<std::string, std::string>>{
                              {"uniqueId", "2001"}, {"name", "Slice 1"}, {"name", "Repetido"}, {"NAME", "Otro"}}));
    // The same walk without a copy of the list.
    std::vector<std::pair<std::string, std::string>> Walked;
    for (FXmlAttribute Attribute = Slice.GetFirstAttribute(); Attribute; Attribute = Attribute.GetNextAttribute())
    {
        Walked.emplace_back(Attribute.GetTag(), Attribute.GetValue());
    }
    EXPECT_EQ(Walked, Attributes);

    const std::vector<FXmlNode> Vertices = Slice.FindChildNode("InputRect").GetChildrenNodes();
    // Asserted, not just expected, because the lines below index up to 3 and would read past the
    // end of a shorter list.
    ASSERT_EQ(Vertices.size(), 4u);
    EXPECT_EQ(Vertices[2].GetAttribute("x"), "960");
    EXPECT_EQ(Vertices[2].GetContent(), "");
    EXPECT_TRUE(Vertices[3].GetChildrenNodes().empty());
    EXPECT_FALSE(Vertices[3].GetFirstChildNode());

    // A null node answers with nothing.
    const FXmlNode None;
    EXPECT_EQ(None.GetTag(), "");
    EXPECT_EQ(None.GetAttribute("x"), "");
    EXPECT_TRUE(None.GetAttributes().empty());
    EXPECT_FALSE(None.GetFirstAttribute());
    EXPECT_FALSE(None.FindChildNode("x"));
}

TEST(XmlFile, ReadsTextAndReloads)
{
    FXmlFile File("<a x=\"1\">  hi <b/> there\r\n</a>", EConstructMethod::ConstructFromBuffer);
    ASSERT_TRUE(File.IsValid()) << File.GetLastError();
    // The text on both sides of <b/> is joined and then trimmed at its two ends only: the blanks
    // before hi and the line end after there go, while the two spaces around the element stay.
    EXPECT_EQ(File.GetRootNode().GetContent(), "hi  there");

    // A failed load leaves nothing of the earlier document.
    EXPECT_FALSE(File.LoadFile("<a>", EConstructMethod::ConstructFromBuffer));
    EXPECT_FALSE(File.IsValid());
    EXPECT_FALSE(File.GetRootNode());
    // The same object loads again after a failure, and the three bytes of the UTF-8 byte order
    // mark before the root are skipped.
    EXPECT_TRUE(File.LoadFile("\xEF\xBB\xBF<c/>", EConstructMethod::ConstructFromBuffer));
    EXPECT_EQ(File.GetRootNode().GetTag(), "c");
    // A successful load also clears the message left by the failed one.
    EXPECT_EQ(File.GetLastError(), "");

    // Text in another declared encoding reads as UTF-8.
    EXPECT_TRUE(File.LoadFile("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"\xD1" "and\xFA\"/>",
                              EConstructMethod::ConstructFromBuffer));
    // In ISO-8859-1 the bytes D1 and FA are Ñ and ú, which take two bytes each in UTF-8: C3 91 and
    // C3 BA. The literals are split before "and" because its a would otherwise be read as one more
    // hex digit.
    EXPECT_EQ(File.GetRootNode().GetAttribute("n"), "\xC3\x91" "and\xC3\xBA");
}

TEST(XmlFile, BadInputFailsWithMessage)
{
    const struct
    {
        // Holds its own length, which the row with a NUL in the middle needs: three bytes, the NUL
        // and four more make 8.
        std::string Text;
        std::string Expected; // part of the message
    } Cases[] = {
        {"", "No document element found"},
        {"  \r\n ", "No document element found"},
        {"plain text, not XML", "No document element found"},
        {"{\"json\": 1}", "No document element found"},
        {"<a><b></a>", "Start-end tags mismatch"},
        {"<Screen>\n  <Slice name=\"x\">\n</Screen>", "line 3, column"},
        {"<a>", "line 1, column 3: Start-end tags mismatch"},
        {"<a b=\"1></a>", "attribute"},
        {"<a></b>", "Start-end tags mismatch"},
        {"<a>&bogus;</a", "line 1"},
        {"<?xml version=\"1.0\"?>", "No document element found"},
        {std::string("<a>\0</a>", 8), "XML parse error"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        const FXmlFile File(Case.Text, EConstructMethod::ConstructFromBuffer);
        EXPECT_FALSE(File.IsValid());
        EXPECT_FALSE(File.GetRootNode());
        // Text from a buffer has no name to show, so the message starts with the error itself. For
        // a file, the path and a colon come before it, as the truncated preset below shows.
        EXPECT_TRUE(File.GetLastError().starts_with("XML parse error at ")) << File.GetLastError();
        EXPECT_NE(File.GetLastError().find(Case.Expected), std::string::npos) << File.GetLastError();
    }

    const std::string Truncated = std::string(STRAVIK_FIXTURES) + "/Formats/TruncatedPreset.xml";
    const FXmlFile Damaged(Truncated);
    EXPECT_FALSE(Damaged.IsValid());
    EXPECT_EQ(Damaged.GetLastError(), Truncated + ": XML parse error at line 7, column 35: Error parsing element attribute");

    // A path that does not exist and a path that is a folder give the same message, which speaks
    // of reading and not of parsing.
    for (const std::string& Path : {std::string(STRAVIK_FIXTURES) + "/Formats/missing.xml", std::string(STRAVIK_FIXTURES)})
    {
        const FXmlFile File(Path);
        EXPECT_FALSE(File.IsValid());
        EXPECT_EQ(File.GetLastError(), "Could not read the XML file \"" + Path + "\"");
    }
}

TEST(XmlFile, EveryElementIsWalkedInDocumentOrderWithItsDepth)
{
    const FXmlFile File("<a><!-- note --><b>text<c/><d><e/></d></b>tail<f/></a>", EConstructMethod::ConstructFromBuffer);
    ASSERT_TRUE(File.IsValid()) << File.GetLastError();
    std::vector<std::pair<std::string, int>> Seen;
    // Text and comments are passed over, and depth counts from 1 below the node the walk starts
    // at. The tag handed over must be the one the element itself gives.
    File.GetRootNode().ForEachDescendant([&](const FXmlNode& Element, int Depth, std::string_view Tag) {
        EXPECT_EQ(Element.GetTag(), Tag);
        Seen.emplace_back(Tag, Depth);
    });
    EXPECT_EQ(Seen, (std::vector<std::pair<std::string, int>>{{"b", 1}, {"c", 2}, {"d", 2}, {"e", 3}, {"f", 1}}));

    int Count = 0;
    FXmlNode().ForEachDescendant([&](const FXmlNode&, int, std::string_view) { ++Count; });
    // The walk stays below the node it is called on: f has a parent and earlier siblings, but no
    // call is made for them.
    File.GetRootNode().FindChildNode("f").ForEachDescendant([&](const FXmlNode&, int, std::string_view) { ++Count; });
    EXPECT_EQ(Count, 0) << "a null node and a leaf have nothing below";
}

TEST(XmlFile, DepthIsCapped)
{
    // The limit is inclusive: exactly MaxDepth levels still load.
    EXPECT_TRUE(FXmlFile(Nested(FXmlFile::MaxDepth), EConstructMethod::ConstructFromBuffer).IsValid());

    for (const int Depth : {FXmlFile::MaxDepth + 1, 100000})
    {
        SCOPED_TRACE(Depth);
        const FXmlFile File(Nested(Depth), EConstructMethod::ConstructFromBuffer);
        EXPECT_FALSE(File.IsValid());
        // Both depths fail at the same place, since the first element too deep ends the load
        // however many follow. The 256 allowed tags fill columns 1 to 768, the next <n> starts at
        // 769, and column 770 is its name.
        EXPECT_EQ(File.GetLastError(), "XML elements nested too deeply (more than 256 levels) at line 1, column 770");
    }
}

TEST(XmlFile, LargeDocumentParses)
{
    // The % marks where the number of each slice goes. It must be the only one in the pattern,
    // because a single replacement is made per copy.
    const std::string Slice = "<Slice uniqueId=\"%\" name=\"Slice\"><Params name=\"Common\"><Param name=\"Enabled\" "
                              "value=\"1\"/></Params><InputRect><v x=\"0\" y=\"0\"/><v x=\"960.5\" y=\"0\"/><v x=\"960.5\" "
                              "y=\"540\"/><v x=\"0\" y=\"540\"/></InputRect></Slice>\n";
    std::string Text = "<XmlState><layers>\n";
    // The loop stops once the text has reached 50 MiB, so the 52 reserved leave room for the last
    // slice and the closing tags without the string being moved.
    Text.reserve(52u << 20);
    size_t Count = 0;
    while (Text.size() < (50u << 20))
    {
        const size_t At = Text.size();
        Text += Slice;
        // The search starts at the copy just added. From the start of the string it would scan all
        // the earlier slices each time, and the time would grow with the square of the size. Count
        // rises before it is written, so the numbers run from 1 and the last one equals Count.
        Text.replace(Text.find('%', At), 1, std::to_string(++Count));
    }
    Text += "</layers></XmlState>";

    const FXmlFile File(Text, EConstructMethod::ConstructFromBuffer);
    ASSERT_TRUE(File.IsValid()) << File.GetLastError();
    const std::vector<FXmlNode> Slices = File.GetRootNode().GetFirstChildNode().GetChildrenNodes();
    ASSERT_EQ(Slices.size(), Count);
    // Together with the size, the number of the last slice shows that the list reaches the end of
    // the document.
    EXPECT_EQ(Slices.back().GetAttribute("uniqueId"), std::to_string(Count));
    EXPECT_EQ(Slices.back().FindChildNode("InputRect").GetChildrenNodes()[1].GetAttribute("x"), "960.5");
}
