#pragma once
// Reading and writing JSON text.
//
// Reader: strict JSON (RFC 8259; no comments, no trailing commas, nothing
// after the value but white space); a UTF-8 byte-order mark is skipped.
// Strings must be valid UTF-8: text with a broken sequence is refused with a
// message, never patched. Numbers too large for a double are refused.
// Containers may nest MaxDepth deep, so hostile input cannot exhaust the
// stack. Failure gives false, a null result and, when asked for, a message
// with line and column ("JSON parse error at line 3, column 7: ...").
//
// Writers: the engine's pretty style (one tab per level, CR LF line ends,
// "key": value, empty containers as [] and {}, no final line end) and the
// condensed style (no white space at all). Members are written in order.
// Numbers: whole values within +-2^53 without fraction (-0 as 0), others as
// "%.17g" prints them (0.3 is 0.29999999999999999); NaN and infinities are
// written as 0 (JSON has no form for them). Strings escape quote, backslash
// and control characters; "/" and non-ASCII UTF-8 are written as they are,
// broken UTF-8 bytes become U+FFFD so that the output always reads back.
// Writing fails only for a tree deeper than MaxDepth (or one that contains
// itself).

#include "Formats/JsonObject.h"
#include "Formats/JsonValue.h"
#include "Formats/JsonWriter.h"

#include <string>
#include <string_view>

struct FJsonSerializer
{
    static constexpr int MaxDepth = FJsonWriter::MaxDepth;

    static bool Deserialize(std::string_view Text, FJsonValuePtr& Out, std::string* OutError = nullptr);
    // Fails too when the text is JSON but not an object.
    static bool Deserialize(std::string_view Text, FJsonObjectPtr& Out, std::string* OutError = nullptr);

    static bool Serialize(const FJsonValue& Value, std::string& Out, EJsonStyle Style = EJsonStyle::Pretty);
    static bool Serialize(const FJsonObject& Object, std::string& Out, EJsonStyle Style = EJsonStyle::Pretty);
};

// The writers' text, or "" when writing fails.
std::string ToPrettyString(const FJsonValue& Value);
std::string ToPrettyString(const FJsonObject& Object);
std::string ToCondensedString(const FJsonValue& Value);
std::string ToCondensedString(const FJsonObject& Object);

// The object of a text, or null (with the reason in OutError).
FJsonObjectPtr ParseObject(std::string_view Text, std::string* OutError = nullptr);

// A JSON string literal with its quotes, for text built by hand.
std::string JsonQuote(std::string_view Text);
// A number as the writers write it.
std::string JsonNumberToString(double Value);
