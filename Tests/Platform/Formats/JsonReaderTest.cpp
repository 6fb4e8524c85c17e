/*
 * Exercises reading JSON text into values and, where a round trip matters, writing them back.
 * Deserialize accepts any kind of root, while ParseObject also insists on an object. Failures are
 * checked through the returned result, the message and the output pointer, which must end up null
 * even if it held a value before. The last test holds nesting to MaxDepth.
 */
#include "Formats/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // A failure is recorded here with the parser's message, but the null object is still returned,
    // so callers assert on it before using it.
    FJsonObjectPtr MustParse(std::string_view Text)
    {
        std::string Error;
        FJsonObjectPtr Object = ParseObject(Text, &Error);
        EXPECT_TRUE(Object) << Error;
        return Object;
    }

    // Nested("[", "]", 2) gives [[1]]. An empty Close leaves the text unfinished on purpose.
    std::string Nested(const std::string& Open, const std::string& Close, int Depth)
    {
        std::string Text;
        for (int I = 0; I < Depth; ++I) Text += Open;
        Text += "1";
        for (int I = 0; I < Depth; ++I) Text += Close;
        return Text;
    }
}

TEST(JsonReader, RepeatedKeyKeepsLaterValueAtEarlierPlace)
{
    const FJsonObjectPtr Object =
        MustParse(R"({"slices":[],"venueName":"x","Slices":[1,2],"live":true,"venueName":"y"})");
    ASSERT_TRUE(Object);
    // Five members were read and three remain: slices and Slices count as one key, as do the two
    // venueName entries. The later spelling and value win, but the place is that of the first.
    ASSERT_EQ(Object->Num(), 3u);
    EXPECT_EQ(Object->Values()[0].Key, "Slices");
    EXPECT_EQ(Object->Values()[0].Value->AsArray().size(), 2u);
    EXPECT_EQ(Object->Values()[1].Key, "venueName");
    EXPECT_EQ(Object->GetStringField("VENUENAME"), "y");
    EXPECT_EQ(Object->Values()[2].Key, "live");
}

TEST(JsonReader, MemberOrderAndTextSurviveReadAndWrite)
{
    const std::string Text = "{\"zeta\":1,\"alpha\":{\"y\":[true,false,null],\"b\":\"t\\u00e9xt \\ud83d\\ude00\","
                             "\"a\":{}},\"Mid\":[],\"beta\":-0.5,\"\":\"empty key\"}";
    const FJsonObjectPtr Object = MustParse(Text);
    ASSERT_TRUE(Object);
    EXPECT_EQ(ToCondensedString(*Object), "{\"zeta\":1,\"alpha\":{\"y\":[true,false,null],\"b\":\"t\xC3\xA9xt \xF0\x9F\x98\x80\","
                                          "\"a\":{}},\"Mid\":[],\"beta\":-0.5,\"\":\"empty key\"}");
}

TEST(JsonReader, AcceptsByteOrderMarkWhiteSpaceAndAnyRootForValues)
{
    const FJsonObjectPtr Object = MustParse("\xEF\xBB\xBF \r\n\t{\"a\" : 1 }\r\n");
    ASSERT_TRUE(Object);
    EXPECT_EQ(Object->GetNumberField("a"), 1);

    FJsonValuePtr Value;
    ASSERT_TRUE(FJsonSerializer::Deserialize("  -12.5e1 ", Value));
    EXPECT_EQ(Value->AsNumber(), -125);
    ASSERT_TRUE(FJsonSerializer::Deserialize("18446744073709551615", Value));
    // A double cannot hold 2^64 - 1 exactly; the parsed text and the literal here both round to
    // 2^64.
    EXPECT_EQ(Value->AsNumber(), 18446744073709551615.0);
}

TEST(JsonReader, BadInputFailsWithPositionedMessage)
{
    struct FCase
    {
        std::string Text;
        std::string Expected; // part of the message
    };
    // Columns count from 1, and input that ends early is reported just past its last character:
    // the six characters of {"a":1 give column 7. The last case passes its length of 7 because the
    // text contains a zero byte, which would otherwise end it after the comma.
    const FCase Cases[] = {
        {"", "line 1, column 1"},
        {"   ", "unexpected end of input"},
        {"{\"a\":1", "line 1, column 7"},
        {"[1,2", "unexpected end of input"},
        {"{\n  \"a\": tru\n}", "line 2, column"},
        {"{\"a\":}", "line 1, column 6"},
        {"{} x", "line 1, column 4: syntax error while parsing value - invalid literal"},
        {"[1]]", "expected end of input"},
        {"[1,]", "line 1, column 4"},
        {"{\"a\" 1}", "expected ':'"},
        {"{'a':1}", "invalid literal"},
        {"nope", "invalid literal"},
        {"<xml/>", "invalid literal"},
        {"{\"a\":01}", "line 1"},
        {"{\"a\":NaN}", "invalid literal"},
        {"[1e400]", "line 1, column 6: number overflow"},
        {"[" + std::string(100000, '7') + "]", "number overflow"},
        {"[\"" + std::string(100000, 'a') + "\xFF\"]", "UTF-8"},
        {"[\"\xC3\"]", "UTF-8"},
        {"[\"\\ud800\"]", "surrogate"},
        {"[\"tab\there\"]", "control character"},
        {"{\"a\":1} // note", "line 1, column 9"},
        {std::string("[1,\0 2]", 7), "line 1, column 4"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        std::string Error;
        // Starts out non-null, so the null check below proves that a failure clears it.
        FJsonValuePtr Value = std::make_shared<FJsonValueNull>();
        EXPECT_FALSE(FJsonSerializer::Deserialize(Case.Text, Value, &Error));
        EXPECT_EQ(Value, nullptr);
        EXPECT_TRUE(Error.starts_with("JSON parse error")) << Error;
        EXPECT_NE(Error.find(Case.Expected), std::string::npos) << Error;
        // The input is never echoed, whatever its length and bytes.
        EXPECT_LT(Error.size(), 160u);
        EXPECT_EQ(Error.find('\xFF'), std::string::npos);
    }
}

TEST(JsonReader, ObjectAskedButOtherKindFound)
{
    std::string Error;
    // The text itself parses; it is the kind of root that is refused, and the message names the
    // kind found.
    EXPECT_EQ(ParseObject("[{\"a\":1}]", &Error), nullptr);
    EXPECT_EQ(Error, "JSON text holds an array, not an object");
    EXPECT_EQ(ParseObject("\"text\"", &Error), nullptr);
    EXPECT_EQ(Error, "JSON text holds a string, not an object");
}

TEST(JsonReader, DepthIsCapped)
{
    constexpr int Max = FJsonSerializer::MaxDepth;
    std::string Error;
    FJsonValuePtr Value;

    // At the cap: parsed, written and released without trouble.
    const std::string Deepest = Nested("[", "]", Max);
    ASSERT_TRUE(FJsonSerializer::Deserialize(Deepest, Value, &Error)) << Error;
    EXPECT_EQ(ToCondensedString(*Value), Deepest);
    Value.reset();

    // The outer array is a level of its own, so Max - 1 objects inside it reach the cap exactly.
    const std::string DeepestObject = "[" + Nested("{\"a\":", "}", Max - 1) + "]";
    EXPECT_TRUE(FJsonSerializer::Deserialize(DeepestObject, Value, &Error)) << Error;

    // The first two go one level over the cap. The unclosed ones must fail on depth, not on the
    // missing ends, so the cap has to act while reading down. The last adds two levels per repeat,
    // an array and an object in turn.
    const std::string Bombs[] = {
        Nested("[", "]", Max + 1),
        Nested("{\"a\":", "}", Max + 1),
        std::string(100000, '['),
        Nested("{\"k\":", "", 100000),
        Nested("[{\"k\":", "}]", 50000),
    };
    for (const std::string& Bomb : Bombs)
    {
        // Only the start of the text is traced, as some of these run to hundreds of thousands of
        // characters.
        SCOPED_TRACE(Bomb.substr(0, 12));
        EXPECT_FALSE(FJsonSerializer::Deserialize(Bomb, Value, &Error));
        // Value still held the deepest object accepted above, so the first refusal has to drop it.
        EXPECT_EQ(Value, nullptr);
        EXPECT_EQ(Error, "JSON is nested too deeply (more than 512 levels)");
    }
}
