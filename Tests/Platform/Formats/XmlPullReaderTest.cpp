/*
 * Drives FXmlPullReader event by event and compares what it reports. Events turns a whole run into
 * one string, so a table row can check tags, depths, attributes and the stopping point at once.
 * Later tests look at what that string does not show: that values are views into the caller's
 * text, that self-closing elements are told apart, and that the limits given beforehand hold. The
 * reader decodes inside the text it is given, so it needs a writable buffer that lives as long as
 * the views are used.
 */
#include "Formats/XmlPullReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Every event as text: "+tag@depth[name=value,...]", "-tag@depth", "end" or "error@offset".
    std::string Events(std::string Text)
    {
        // Text is a copy made for this call, so the decoding in place does not touch the table
        // row, and it outlives the views read below.
        FXmlPullReader Reader(Text);
        std::string Out;
        while (true)
        {
            const EXmlEvent Event = Reader.Next();
            // Added before the kind of event is known, so that the closing words end and error are
            // set apart by a space as well.
            if (!Out.empty()) Out += ' ';
            if (Event == EXmlEvent::End) return Out + "end";
            if (Event == EXmlEvent::Error)
            {
                // A failed reader stays failed.
                EXPECT_EQ(Reader.Next(), EXmlEvent::Error);
                return Out + "error@" + std::to_string(Reader.GetErrorOffset());
            }
            Out += (Event == EXmlEvent::StartElement ? "+" : "-") + std::string(Reader.GetTag()) + "@" + std::to_string(Reader.GetDepth());
            // Brackets appear only for a start element that has attributes: <a/> gives +a@0 -a@0
            // with no empty pair.
            if (Event != EXmlEvent::StartElement || Reader.GetAttributes().empty()) continue;
            Out += '[';
            for (const FXmlPullAttribute& Attribute : Reader.GetAttributes())
            {
                if (Out.back() != '[') Out += ',';
                Out += std::string(Attribute.Name) + "=" + std::string(Attribute.Value);
            }
            Out += ']';
        }
    }

    std::string Nested(int Depth)
    {
        std::string Text;
        for (int I = 0; I < Depth; ++I) Text += "<n>";
        for (int I = 0; I < Depth; ++I) Text += "</n>";
        return Text;
    }

    // An empty Expected marks a row whose events are too many to spell out; the tests then check
    // only the end of the string.
    struct FCase
    {
        const char* Name;
        std::string Text;
        std::string Expected;
    };
}

TEST(XmlPullReader, ReadsElementsAndAttributes)
{
    // A self-closing element gives a start and an end event like any other. In values a tab, CR or
    // LF becomes one space, and CR LF together also become just one, so 3 CR LF 4 reads as "3 4".
    const FCase Cases[] = {
        {"nesting and self-closing", "<a><b x=\"1\"/><c y='2' z=\"3\">text</c></a>", "+a@0 +b@1[x=1] -b@1 +c@1[y=2,z=3] -c@1 -a@0 end"},
        {"markup around the root", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c --><!DOCTYPE a SYSTEM \"a>.dtd\">\n<a/>\n<!-- after --><?pi x?>\n",
         "+a@0 -a@0 end"},
        {"comments, CDATA and instructions inside", "<a><!-- <b/> --><![CDATA[<b/>]]><?pi <b/>?></a>", "+a@0 -a@0 end"},
        {"named entities and references", "<a v=\"&lt;&gt;&amp;&apos;&quot;&#65;&#x42;&#xe9;\"/>", "+a@0[v=<>&'\"AB\xC3\xA9] -a@0 end"},
        {"blanks in values become spaces", "<a v=\"1\t2\n3\r\n4\r5\"/>", "+a@0[v=1 2 3 4 5] -a@0 end"},
        {"repeated names kept in order", "<a n=\"1\" n=\"2\"/>", "+a@0[n=1,n=2] -a@0 end"},
        {"the other quote inside a value", "<a x=\"it's\" y='say \"hi\"'/>", "+a@0[x=it's,y=say \"hi\"] -a@0 end"},
        {"names of every length", "<abcdefghi j=\"1\" kl=\"2\" mno=\"3\" pqrs=\"4\"></abcdefghi>", "+abcdefghi@0[j=1,kl=2,mno=3,pqrs=4] -abcdefghi@0 end"},
        {"blanks around = and before >", "<a  n = \"1\" ></a >", "+a@0[n=1] -a@0 end"},
        {"the deepest nesting allowed", Nested(FXmlFile::MaxDepth), ""},
    };
    for (const FCase& Case : Cases)
    {
        const std::string Got = Events(Case.Text);
        if (Case.Expected.empty())
        {
            // The 256 levels give 512 events. That the run finishes with end is enough to show
            // that none was refused.
            EXPECT_EQ(Got.substr(Got.size() - 3), "end") << Case.Name;
            continue;
        }
        EXPECT_EQ(Got, Case.Expected) << Case.Name;
    }
}

TEST(XmlPullReader, FailsWhereItIsNotCertain)
{
    // The offsets show what counts as the place of a fault: the start of an end tag that does not
    // match, the opening quote of a value with a bad entity, the end of the text for an unclosed
    // element. A fault in a start tag yields no start event, so those rows have no +a@0. Declared
    // Latin-1 is refused here, although FXmlFile reads it.
    const FCase Cases[] = {
        {"empty", "", "error@0"},
        {"no root", "<!-- only -->", "error@13"},
        {"text before the root", "x<a/>", "error@0"},
        {"two roots", "<a/><b/>", "+a@0 -a@0 error@4"},
        {"text after the root", "<a/>x", "+a@0 -a@0 error@4"},
        {"unclosed", "<a><b></b>", "+a@0 +b@1 -b@1 error@10"},
        {"mismatched end", "<a></b>", "+a@0 error@3"},
        {"end with a longer name", "<a></ab>", "+a@0 error@3"},
        {"end with a shorter name", "<ab></a>", "+ab@0 error@4"},
        {"end cut short", "<a></a", "+a@0 error@3"},
        {"unquoted value", "<a n=1/>", "error@5"},
        {"attribute without value", "<a n/>", "error@4"},
        {"attributes not apart", "<a n=\"1\"m=\"2\"/>", "error@8"},
        {"unknown entity", "<a v=\"&nbsp;\"/>", "error@5"},
        {"reference to no character", "<a v=\"&#0;\"/>", "error@5"},
        {"NUL byte", std::string("<a>\0</a>", 8), "error@3"},
        {"declared Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", "error@0"},
        {"declaration not first", "<!-- c --><?xml version=\"1.0\"?><a/>", "error@10"},
        {"internal DOCTYPE subset", "<!DOCTYPE a [<!ENTITY e \"x\">]><a/>", "error@0"},
        {"unterminated comment", "<a><!-- x</a>", "+a@0 error@3"},
        {"nested too deeply", Nested(FXmlFile::MaxDepth + 1), ""},
    };
    for (const FCase& Case : Cases)
    {
        const std::string Got = Events(Case.Text);
        if (Case.Expected.empty())
        {
            // Each <n> takes three bytes, so the first one too deep starts at 3 * 256 = 768,
            // counted from 0. The text error@768 has nine characters, hence the 9, which fits as
            // long as the offset has three digits.
            EXPECT_EQ(Got.substr(Got.size() - 9), "error@" + std::to_string(3 * FXmlFile::MaxDepth)) << Case.Name;
            continue;
        }
        EXPECT_EQ(Got, Case.Expected) << Case.Name;
    }
}

TEST(XmlPullReader, ValuesPointIntoTheTextDecodedInPlace)
{
    std::string Text = "<a v=\"x&amp;y\"/>";
    FXmlPullReader Reader(Text);
    ASSERT_EQ(Reader.Next(), EXmlEvent::StartElement);
    const std::string_view Value = Reader.GetAttributes()[0].Value;
    EXPECT_EQ(Value, "x&y");
    // The six bytes <a v=" come before the value, so its view starts at byte 6 of the caller's own
    // buffer. The decoded x&y is shorter than x&amp;y and fits over it.
    EXPECT_EQ(Value.data(), Text.data() + 6);
}

TEST(XmlPullReader, ValuesOfEveryLengthEndAtTheirQuote)
{
    // Plain runs are scanned a word a step while a whole word is left in the
    // text: the byte that stops one may stand anywhere in a word, or in the
    // last few bytes, and a space or a "!" stops the look but not the run.
    const struct
    {
        std::string Stop;
        std::string Decoded;
    } Stops[] = {{"", ""}, {"&amp;", "&"}, {"\t", " "}, {"'", "'"}, {"&#65;", "A"}, {" ", " "}, {"! ", "! "}};
    // Lengths 0 to 17 go past two words of eight bytes, so the stopping text falls on each
    // position within such a word.
    for (size_t Length = 0; Length <= 17; ++Length)
    {
        for (const auto& Stop : Stops)
        {
            const std::string Run(Length, 'v');
            SCOPED_TRACE(Run + "|" + Stop.Stop);
            // The w after the stop proves that the value goes on behind it. With length 2 and
            // &amp; the input is <a v="vv&amp;w"/> and the value vv&w.
            EXPECT_EQ(Events("<a v=\"" + Run + Stop.Stop + "w\"/>"), "+a@0[v=" + Run + Stop.Decoded + "w] -a@0 end");
            // A value that the text ends inside is refused.
            EXPECT_EQ(Events("<a v=\"" + Run + Stop.Stop).substr(0, 6), "error@");
        }
    }
}

TEST(XmlPullReader, TellsSelfClosingElementsAndBoundsWhatItKeeps)
{
    // The comment and the CDATA section contain < and = that open no element and name no
    // attribute. They must produce no events.
    std::string Text = "<?xml version=\"1.0\"?><a x=\"1\"><!-- <n/> = --><b y='='/><c></c><![CDATA[<d>]]></a>";
    std::vector<FXmlPullAttribute> Kept;
    FXmlPullReader Reader(Text, &Kept);
    // Taken before the first event. They are upper limits, not counts, so the checks below allow
    // them to be larger than what is found.
    const size_t MaxElements = Reader.GetMaxElements(), MaxAttributes = Reader.GetMaxAttributes();
    std::string Empty;
    size_t Elements = 0;
    for (EXmlEvent Event = Reader.Next(); Event == EXmlEvent::StartElement || Event == EXmlEvent::EndElement; Event = Reader.Next())
    {
        if (Event != EXmlEvent::StartElement) continue;
        ++Elements;
        // The flag tells how the element was written, not whether it has content: <b/> gets the
        // slash, while <c></c>, just as empty, does not.
        Empty += std::string(Reader.GetTag()) + (Reader.IsEmptyElement() ? "/ " : " ");
    }
    EXPECT_EQ(Empty, "a b/ c ");
    EXPECT_FALSE(Reader.IsEmptyElement());
    EXPECT_GE(MaxElements, Elements);
    EXPECT_GE(MaxAttributes, Kept.size());
    // The list handed to the reader gathers the attributes of the whole document and not just of
    // the latest element: x from a and y from b.
    EXPECT_EQ(Kept.size(), 2u);
}
