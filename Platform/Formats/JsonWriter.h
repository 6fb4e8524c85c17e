#pragma once
// Writing JSON text as it goes, without a tree first, in the writers' styles
// (JsonSerializer.h): a tree written member by member gives the same text
// FJsonSerializer writes for it.
//
//   std::string Text;
//   FJsonWriter Writer(Text, EJsonStyle::Pretty);
//   Writer.ObjectStart();
//   Writer.Key("venueName").String("Gira");
//   Writer.Key("slices").ArrayStart();  ...  Writer.ArrayEnd();
//   Writer.ObjectEnd();
//
// In an object every value follows its Key, in an array none does; keys are
// written as given, so a repeated key is written twice. Containers nest
// MaxDepth deep at most: Value() fails beyond it and leaves the text as it
// was; containers opened by hand are the caller's to keep within it.

#include "Formats/JsonObject.h"
#include "Formats/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

enum class EJsonStyle : unsigned char
{
    Pretty,
    Condensed,
};

class FJsonWriter
{
public:
    static constexpr int MaxDepth = 512;

    FJsonWriter(std::string& Out, EJsonStyle Style) : Out_(Out), bPretty_(Style == EJsonStyle::Pretty) {}

    // The key of the next value or container, in an object.
    FJsonWriter& Key(std::string_view Name);
    void ObjectStart();
    void ObjectEnd();
    void ArrayStart();
    void ArrayEnd();
    void String(std::string_view Text);
    void Number(double Value);
    void Bool(bool Value);
    void Null();
    // A whole tree; a null pointer is JSON null.
    bool Value(const FJsonValue* Value);
    bool Object(const FJsonObject& Object);

private:
    // What a value needs before it: its key, or a separator and a line of its own.
    void BeginValue();
    // Writes the key that waits for its value, if any.
    void FlushKey();
    void Open(char Bracket);
    void Close(char Bracket);
    // A new line indented to Depth, in the pretty style only.
    void Break(size_t Depth);
    bool Tree(const FJsonValue* Value);
    bool ObjectTree(const FJsonObject& Object);
    // Runs Write, and puts the text and the state back when it fails.
    template <class FWrite>
    bool Restoring(FWrite&& Write);

    std::string& Out_;
    bool bPretty_;
    bool bAfterKey_ = false;
    // A short key with what goes before it, waiting for its value (room for a number after it).
    static constexpr size_t KeyRoom = 64;
    char Pending_[KeyRoom + 32];
    size_t PendingLength_ = 0;
    // One entry per open container: whether it has an element yet.
    std::vector<bool> Open_;
};
