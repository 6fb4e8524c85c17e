/*
 * Compares JSON text with literals byte for byte, in the pretty and the condensed style.
 * SmallDocument builds one tree whose text is spelled out for both styles, and a writer driven by
 * hand must then give the same text as the serializer does for that tree. Tables of numbers,
 * strings and keys cover the edge cases, and quoted strings are also parsed again. A tree that
 * contains itself must fail to write and leave the earlier output alone.
 */
#include "Formats/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
    // The expected texts list the fields in the order they are set here, so moving a line changes
    // what the tests must expect. The slices array mixes an object, a number and an empty array to
    // show how each stands inside a list.
    FJsonObjectPtr SmallDocument()
    {
        auto Point = std::make_shared<FJsonObject>();
        Point->SetNumberField("x", 1.5);
        Point->SetNumberField("y", -2);
        auto Root = std::make_shared<FJsonObject>();
        Root->SetBoolField("live", false);
        Root->SetStringField("venueName", "Sala \"A\"");
        Root->SetArrayField("slices", {std::make_shared<FJsonValueObject>(Point), std::make_shared<FJsonValueNumber>(3),
                                       std::make_shared<FJsonValueArray>(FJsonArray{})});
        Root->SetObjectField("anclas_Slices", std::make_shared<FJsonObject>());
        // A null value pointer still makes a field: it is written as null, not dropped.
        Root->SetField("nada", nullptr);
        return Root;
    }
}

// Pretty text indents by one tab per level, breaks lines with CR LF, puts a space after the colon
// and has no line break after the last brace. Empty objects and arrays stay on one line as {} and
// [], even deep in the tree.
TEST(JsonWriter, PrettyStyleIsTabsAndCrLf)
{
    EXPECT_EQ(ToPrettyString(*SmallDocument()),
              "{\r\n"
              "\t\"live\": false,\r\n"
              "\t\"venueName\": \"Sala \\\"A\\\"\",\r\n"
              "\t\"slices\": [\r\n"
              "\t\t{\r\n"
              "\t\t\t\"x\": 1.5,\r\n"
              "\t\t\t\"y\": -2\r\n"
              "\t\t},\r\n"
              "\t\t3,\r\n"
              "\t\t[]\r\n"
              "\t],\r\n"
              "\t\"anclas_Slices\": {},\r\n"
              "\t\"nada\": null\r\n"
              "}");
    EXPECT_EQ(ToPrettyString(FJsonObject()), "{}");
    // The top level need not be an object: a bare value is written as it would be inside a tree.
    EXPECT_EQ(ToPrettyString(FJsonValueString("a")), "\"a\"");
}

TEST(JsonWriter, CondensedStyleHasNoWhiteSpace)
{
    EXPECT_EQ(ToCondensedString(*SmallDocument()),
              R"({"live":false,"venueName":"Sala \"A\"","slices":[{"x":1.5,"y":-2},3,[]],"anclas_Slices":{},"nada":null})");
    // Out starts with text in it to show that a successful write replaces the content: the result
    // is [] and not kept[].
    std::string Out = "kept";
    ASSERT_TRUE(FJsonSerializer::Serialize(FJsonValueArray({}), Out, EJsonStyle::Condensed));
    EXPECT_EQ(Out, "[]");
}

TEST(JsonWriter, WritingAsItGoesGivesTheTextOfTheTree)
{
    // The calls below repeat SmallDocument field by field. The caller gives only keys, values and
    // brackets; commas, line breaks and indentation come from the writer, which has to track depth
    // and whether a value came before.
    for (const EJsonStyle Style : {EJsonStyle::Pretty, EJsonStyle::Condensed})
    {
        std::string Text;
        FJsonWriter Writer(Text, Style);
        Writer.ObjectStart();
        Writer.Key("live").Bool(false);
        Writer.Key("venueName").String("Sala \"A\"");
        Writer.Key("slices").ArrayStart();
        Writer.ObjectStart();
        Writer.Key("x").Number(1.5);
        Writer.Key("y").Number(-2);
        Writer.ObjectEnd();
        Writer.Number(3);
        Writer.ArrayStart();
        Writer.ArrayEnd();
        Writer.ArrayEnd();
        // Object writes a finished tree as the value of the key just given and returns whether it
        // could, so streamed and built parts can be mixed.
        EXPECT_TRUE(Writer.Key("anclas_Slices").Object(FJsonObject()));
        Writer.Key("nada").Null();
        Writer.ObjectEnd();
        std::string Expected;
        ASSERT_TRUE(FJsonSerializer::Serialize(*SmallDocument(), Expected, Style));
        EXPECT_EQ(Text, Expected);
    }

    // A tree that cannot be written leaves the text and the writer as they were.
    auto Loop = std::make_shared<FJsonObject>();
    Loop->SetObjectField("self", Loop);
    std::string Text;
    FJsonWriter Writer(Text, EJsonStyle::Condensed);
    Writer.ArrayStart();
    Writer.Number(1);
    // The failed object stands between two numbers on purpose. Had its comma or opening brace
    // stayed behind, the text would not be [1,2].
    EXPECT_FALSE(Writer.Object(*Loop));
    Writer.Number(2);
    Writer.ArrayEnd();
    EXPECT_EQ(Text, "[1,2]");
    // The object holds a shared pointer to itself, so its count would never reach zero. Taking the
    // field out breaks the ring and lets it be freed.
    Loop->RemoveField("self");
}

// The expected texts are those of printf's %.17g, whose 17 significant digits are enough to read
// the same double back; that is why 0.1 becomes 0.10000000000000001. The exceptions are negative
// zero, which loses its sign, and infinities and NaN, which JSON has no way to write: all of them
// become 0.
TEST(JsonWriter, NumberText)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // The rows include 2^53 with both signs and the next double above it, 9007199254740994, which
    // must keep all their digits, as well as the largest finite double and the smallest one above
    // zero.
    const struct
    {
        double Value;
        const char* Text;
    } Cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-30, "-30"},
        {1e15, "1000000000000000"},
        {9007199254740992.0, "9007199254740992"},
        {-9007199254740992.0, "-9007199254740992"},
        {9007199254740994.0, "9007199254740994"},
        {1e20, "1e+20"},
        {0.1, "0.10000000000000001"},
        {0.3, "0.29999999999999999"},
        {static_cast<double>(0.3f), "0.30000001192092896"},
        {1.5, "1.5"},
        {1e-7, "9.9999999999999995e-08"},
        {123456789.123, "123456789.123"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "4.9406564584124654e-324"},
        {Inf, "0"},
        {-Inf, "0"},
        {std::nan(""), "0"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        EXPECT_EQ(JsonNumberToString(Case.Value), Case.Text);
        // The direct function and the writer must agree on the text of a number.
        EXPECT_EQ(ToCondensedString(FJsonValueNumber(Case.Value)), Case.Text);
    }
}

TEST(JsonWriter, StringEscapes)
{
    const struct
    {
        // A std::string and not a char pointer, because one row holds a NUL byte; that row passes
        // its length, 4, since the literal alone would end at the NUL.
        std::string Text;
        std::string Quoted;
    } Cases[] = {
        {"", "\"\""},
        {"plain / slash", "\"plain / slash\""},
        {std::string(62, 's'), "\"" + std::string(62, 's') + "\""},
        {std::string(63, 's'), "\"" + std::string(63, 's') + "\""},
        {std::string(62, 's') + "\"", "\"" + std::string(62, 's') + "\\\"\""},
        {"quote \" backslash \\", "\"quote \\\" backslash \\\\\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\0\x01\x1F\x7F", 4), "\"\\u0000\\u0001\\u001f\x7F\""},
        {"Ñandú €  😀", "\"Ñandú €  😀\""},
        {"\xFF", "\"\xEF\xBF\xBD\""},
        {"bad \xC3 end", "\"bad \xEF\xBF\xBD end\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Quoted);
        const std::string Quoted = JsonQuote(Case.Text);
        EXPECT_EQ(Quoted, Case.Quoted);
        // Whatever went in, what comes out reads back.
        FJsonValuePtr Back;
        ASSERT_TRUE(FJsonSerializer::Deserialize(Quoted, Back));
        // The expected text tells whether bytes were replaced, and only then may the parsed string
        // differ from the input: FF comes back as EF BF BD. This works as long as no row has a
        // U+FFFD in its input.
        const bool bReplaced = Case.Quoted.find("\xEF\xBF\xBD") != std::string::npos;
        EXPECT_EQ(Back->AsString() == Case.Text, !bReplaced);
    }

    // Keys are escaped by the same rules as string values.
    FJsonObject Object;
    Object.SetNumberField("key \"q\"\n", 1);
    EXPECT_EQ(ToCondensedString(Object), "{\"key \\\"q\\\"\\n\":1}");
}

TEST(JsonWriter, KeysAtEveryDepthAndLength)
{
    // Short plain keys at shallow depths take a quicker way than the rest: both give the same text.
    const struct
    {
        // The lengths 47, 48 and 49 and the depths 1 to 11 are there to meet both ways of writing
        // a key, whichever a given pair takes.
        std::string Name;
        std::string Quoted;
    } Keys[] = {
        {"a", "\"a\""},
        {std::string(47, 'k'), "\"" + std::string(47, 'k') + "\""},
        {std::string(48, 'k'), "\"" + std::string(48, 'k') + "\""},
        {std::string(49, 'k'), "\"" + std::string(49, 'k') + "\""},
        {"", "\"\""},
        {"q\"t", "\"q\\\"t\""},
        {"Ñandú", "\"Ñandú\""},
    };
    for (const EJsonStyle Style : {EJsonStyle::Pretty, EJsonStyle::Condensed})
    {
        const bool bPretty = Style == EJsonStyle::Pretty;
        for (size_t Depth = 1; Depth <= 11; ++Depth)
        {
            for (const auto& Key : Keys)
            {
                SCOPED_TRACE(Key.Quoted + " at depth " + std::to_string(Depth));
                std::string Text;
                FJsonWriter Writer(Text, Style);
                std::string Expected;
                // Gives the line break and tabs in pretty style and nothing in condensed style, so
                // one piece of code builds the expected text for both.
                const auto Line = [&](size_t Indent) { return bPretty ? "\r\n" + std::string(Indent, '\t') : std::string(); };
                for (size_t D = 0; D < Depth; ++D)
                {
                    // The outermost object has no key; each deeper one is the value of "o". Depth
                    // 3 in condensed style thus opens as {"o":{"o":{.
                    if (D > 0)
                    {
                        Writer.Key("o");
                        Expected += Line(D) + "\"o\":" + (bPretty ? " " : "");
                    }
                    Writer.ObjectStart();
                    Expected += "{";
                }
                // The same name is written twice: the first follows an opening brace and the
                // second a comma. The writer does not look for repeated keys, so both appear.
                Writer.Key(Key.Name).Number(1);
                Writer.Key(Key.Name).Bool(true);
                const std::string Colon = bPretty ? ": " : ":";
                Expected += Line(Depth) + Key.Quoted + Colon + "1," + Line(Depth) + Key.Quoted + Colon + "true";
                // The test comes before the decrement, so D runs from Depth - 1 down to 0 without
                // the unsigned counter wrapping inside the loop. Depth 2 closes with one tab, then
                // with none.
                for (size_t D = Depth; D-- > 0;)
                {
                    Writer.ObjectEnd();
                    Expected += Line(D) + "}";
                }
                EXPECT_EQ(Text, Expected);
            }
        }
    }
}

TEST(JsonWriter, TreeThatContainsItselfFailsToWrite)
{
    auto Object = std::make_shared<FJsonObject>();
    Object->SetObjectField("self", Object);
    std::string Out = "kept";
    EXPECT_FALSE(FJsonSerializer::Serialize(*Object, Out));
    EXPECT_EQ(Out, "kept");
    // This call returns only the text, so failure shows as an empty string, which no JSON value is
    // written as.
    EXPECT_EQ(ToCondensedString(*Object), "");
    Object->RemoveField("self");
}
