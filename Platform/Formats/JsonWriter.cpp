/*
 * Turns JSON trees and single writer calls into text. BeginValue puts the comma and line break
 * before a value, while Key does so for a member and may hold a short key back in Pending_ so that
 * a number can join it in one append. Open_ has one flag per open container, telling whether
 * something was written in it; its size is the depth and thus the indent. Value and Object restore
 * text and state when a tree is too deep, and FJsonSerializer hands over its text only on success.
 */
#include "Formats/JsonSerializer.h"

#include "Core/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace
{
    // Printable ASCII but quote and backslash.
    constexpr std::array<bool, 256> MakePlainAscii()
    {
        std::array<bool, 256> Plain{};
        // 0x7F counts as plain too, as JSON does not require it to be escaped.
        for (int C = 0x20; C < 0x80; ++C) Plain[static_cast<size_t>(C)] = C != '"' && C != '\\';
        return Plain;
    }

    constexpr std::array<bool, 256> PlainAscii = MakePlainAscii();

    bool IsPlain(std::string_view Text)
    {
        // char may be signed, so without the cast a byte such as 0xC3 could become a negative
        // index.
        return std::all_of(Text.begin(), Text.end(), [](char C) { return PlainAscii[static_cast<unsigned char>(C)]; });
    }

    // Plain bytes (printable ASCII but quote and backslash, and whole UTF-8
    // sequences) are copied in runs.
    void AppendQuoted(std::string& Out, std::string_view Text)
    {
        // A short plain text, the common case, goes in with its quotes in one append.
        constexpr size_t Room = 64;
        // 62 characters and two quotes fill Piece exactly.
        if (Text.size() <= Room - 2 && IsPlain(Text))
        {
            char Piece[Room];
            Piece[0] = '"';
            char* P = std::copy(Text.begin(), Text.end(), Piece + 1);
            *P++ = '"';
            Out.append(Piece, P);
            return;
        }
        static constexpr char Hex[] = "0123456789abcdef";
        Out += '"';
        // Run is where the bytes not yet copied begin. For a"b the scan stops at I = 1, appends a
        // and the escaped quote, and sets Run to 2; the b follows after the loop.
        size_t Run = 0;
        for (size_t I = 0; I < Text.size();)
        {
            const unsigned char C = static_cast<unsigned char>(Text[I]);
            if (PlainAscii[C])
            {
                ++I;
                continue;
            }
            if (C >= 0x80)
            {
                // A length of 0 means a broken sequence. Then just this byte is replaced and the
                // scan goes on at the next one, so a stray byte cannot swallow the text behind it.
                if (const size_t Length = Utf8::SequenceLength(Text, I); Length != 0)
                {
                    I += Length;
                    continue;
                }
            }
            Out.append(Text.substr(Run, I - Run));
            switch (C)
            {
            case '"': Out += "\\\""; break;
            case '\\': Out += "\\\\"; break;
            case '\b': Out += "\\b"; break;
            case '\f': Out += "\\f"; break;
            case '\n': Out += "\\n"; break;
            case '\r': Out += "\\r"; break;
            case '\t': Out += "\\t"; break;
            default:
                if (C >= 0x80)
                {
                    Out += "\xEF\xBF\xBD";
                }
                else
                {
                    Out += "\\u00";
                    Out += Hex[C >> 4];
                    Out += Hex[C & 0xF];
                }
            }
            Run = ++I;
        }
        Out.append(Text.substr(Run));
        Out += '"';
    }

    // Writes the number at Buffer (room for NumberRoom bytes); its end.
    constexpr size_t NumberRoom = 32;
    char* WriteNumber(char* Buffer, double Value)
    {
        // Up to this limit a double holds every whole number exactly, and the value fits an
        // int64_t. The conversion to an integer also drops the sign of -0.
        constexpr double WholeLimit = 9007199254740992.0; // 2^53
        if (!std::isfinite(Value))
        {
            *Buffer = '0';
            return Buffer + 1;
        }
        if (std::trunc(Value) == Value && std::fabs(Value) <= WholeLimit)
        {
            return std::to_chars(Buffer, Buffer + NumberRoom, static_cast<int64_t>(Value)).ptr;
        }
        // The longest result, such as -1.2345678901234567e-308, has 24 characters, so NumberRoom
        // suffices and the error code need not be looked at.
        return std::to_chars(Buffer, Buffer + NumberRoom, Value, std::chars_format::general, 17).ptr;
    }

    void AppendNumber(std::string& Out, double Value)
    {
        char Buffer[NumberRoom];
        Out.append(Buffer, WriteNumber(Buffer, Value));
    }

    template <class T>
    std::string ToText(const T& Tree, EJsonStyle Style)
    {
        std::string Out;
        // A failed Serialize leaves Out as it was, here empty.
        FJsonSerializer::Serialize(Tree, Out, Style);
        return Out;
    }
}

FJsonWriter& FJsonWriter::Key(std::string_view Name)
{
    // A key without a value is the caller's fault; it still goes in where it was given.
    FlushKey();
    bAfterKey_ = true;
    // A short plain key at a usual depth, the common case, waits with its
    // separator, line and indent for its value: a number goes in with it in
    // one append.
    const size_t Depth = Open_.size();
    // The 16 covers what can surround the name: comma, CR LF, 8 tabs, two quotes, colon and blank
    // make 15. Depth 0 has no flag in Open_ to look at and takes the general path below.
    if (Depth >= 1 && Depth <= 8 && Name.size() <= KeyRoom - 16 && IsPlain(Name))
    {
        char* P = Pending_;
        if (Open_.back()) *P++ = ',';
        Open_.back() = true;
        if (bPretty_)
        {
            *P++ = '\r';
            *P++ = '\n';
            P = std::fill_n(P, Depth, '\t');
        }
        *P++ = '"';
        P = std::copy(Name.begin(), Name.end(), P);
        *P++ = '"';
        *P++ = ':';
        if (bPretty_) *P++ = ' ';
        PendingLength_ = static_cast<size_t>(P - Pending_);
        return *this;
    }
    if (!Open_.empty())
    {
        if (Open_.back()) Out_ += ',';
        Open_.back() = true;
        Break(Open_.size());
    }
    AppendQuoted(Out_, Name);
    // Takes both characters of ": " in pretty style and only the colon in condensed style.
    Out_.append(": ", bPretty_ ? 2 : 1);
    return *this;
}

void FJsonWriter::FlushKey()
{
    // Leaves bAfterKey_ alone: the value is still to come, whether its key waited or was written
    // at once.
    if (PendingLength_ == 0) return;
    Out_.append(Pending_, PendingLength_);
    PendingLength_ = 0;
}

void FJsonWriter::BeginValue()
{
    // The comma and line break went in before the key, so the value follows it directly.
    if (bAfterKey_)
    {
        bAfterKey_ = false;
        FlushKey();
        return;
    }
    // A value outside any container has nothing to be separated from.
    if (Open_.empty()) return;
    if (Open_.back()) Out_ += ',';
    Open_.back() = true;
    Break(Open_.size());
}

void FJsonWriter::Break(size_t Depth)
{
    if (!bPretty_) return;
    // The usual depths in one append.
    static constexpr std::string_view Line = "\r\n\t\t\t\t\t\t\t\t";
    // Line is CR LF and 8 tabs. Depth 3 takes its first 5 characters; depth 10 takes all of it and
    // adds 2 more tabs below.
    if (Depth <= Line.size() - 2)
    {
        Out_.append(Line.substr(0, 2 + Depth));
        return;
    }
    Out_.append(Line);
    Out_.append(Depth - (Line.size() - 2), '\t');
}

void FJsonWriter::Open(char Bracket)
{
    // Must come before the push, as it marks the parent as no longer empty; the new container's
    // flag starts out false.
    BeginValue();
    Out_ += Bracket;
    Open_.push_back(false);
}

void FJsonWriter::Close(char Bracket)
{
    FlushKey();
    // There must be an open container, since back() on an empty Open_ is undefined. An empty one
    // closes without a line break, which gives [] and {}.
    const bool bAny = Open_.back();
    Open_.pop_back();
    // After the pop, so the bracket lines up with the line that opened the container.
    if (bAny) Break(Open_.size());
    Out_ += Bracket;
}

void FJsonWriter::ObjectStart() { Open('{'); }
void FJsonWriter::ObjectEnd() { Close('}'); }
void FJsonWriter::ArrayStart() { Open('['); }
void FJsonWriter::ArrayEnd() { Close(']'); }

void FJsonWriter::String(std::string_view Text)
{
    BeginValue();
    AppendQuoted(Out_, Text);
}

void FJsonWriter::Number(double Value)
{
    // The number is written straight behind the waiting key, so that ,"a":5 reaches Out_ in one
    // append. Key has already marked the container as filled, so BeginValue is not needed.
    if (bAfterKey_ && PendingLength_ != 0)
    {
        bAfterKey_ = false;
        Out_.append(Pending_, WriteNumber(Pending_ + PendingLength_, Value));
        PendingLength_ = 0;
        return;
    }
    BeginValue();
    AppendNumber(Out_, Value);
}

void FJsonWriter::Bool(bool Value)
{
    BeginValue();
    Out_ += Value ? "true" : "false";
}

void FJsonWriter::Null()
{
    BeginValue();
    Out_ += "null";
}

// Runs Write and, if it fails, takes back what it wrote. Write only appends, so cutting the text
// to its old length is enough; the open containers and the key flag are copied beforehand.
template <class FWrite>
bool FJsonWriter::Restoring(FWrite&& Write)
{
    // A waiting key belongs to the text from before, so it goes out ahead of the measurement.
    // After a failure it is still there, and the caller can give it another value.
    FlushKey();
    const size_t Length = Out_.size();
    const std::vector<bool> Open = Open_;
    const bool bAfterKey = bAfterKey_;
    if (Write()) return true;
    Out_.resize(Length);
    Open_ = Open;
    bAfterKey_ = bAfterKey;
    return false;
}

bool FJsonWriter::Value(const FJsonValue* Value)
{
    return Restoring([&] { return Tree(Value); });
}

bool FJsonWriter::Object(const FJsonObject& Object)
{
    return Restoring([&] { return ObjectTree(Object); });
}

// Writes a value and all below it by recursion. On false the text is left half written, which
// Restoring cleans up.
bool FJsonWriter::Tree(const FJsonValue* Value)
{
    if (!Value)
    {
        Null();
        return true;
    }
    switch (Value->Type())
    {
    case EJson::Null: Null(); return true;
    case EJson::String: String(Value->AsString()); return true;
    case EJson::Number: Number(Value->AsNumber()); return true;
    case EJson::Boolean: Bool(Value->AsBool()); return true;
    case EJson::Array:
        // Containers the caller has already opened count too. The limit also ends the recursion
        // for a tree that contains itself.
        if (Open_.size() >= MaxDepth) return false;
        ArrayStart();
        for (const FJsonValuePtr& Element : Value->AsArray())
        {
            if (!Tree(Element.get())) return false;
        }
        ArrayEnd();
        return true;
    // The pointer can be dereferenced because a null object is stored as kind Null.
    case EJson::Object: return ObjectTree(*Value->AsObject());
    }
    return false;
}

bool FJsonWriter::ObjectTree(const FJsonObject& Object)
{
    if (Open_.size() >= MaxDepth) return false;
    ObjectStart();
    for (const FJsonMember& Member : Object.Values())
    {
        Key(Member.Key);
        if (!Tree(Member.Value.get())) return false;
    }
    ObjectEnd();
    return true;
}

bool FJsonSerializer::Serialize(const FJsonValue& Value, std::string& Out, EJsonStyle Style)
{
    // Written to a separate string so that Out keeps its old content when the tree is too deep.
    std::string Text;
    if (!FJsonWriter(Text, Style).Value(&Value)) return false;
    Out = std::move(Text);
    return true;
}

bool FJsonSerializer::Serialize(const FJsonObject& Object, std::string& Out, EJsonStyle Style)
{
    std::string Text;
    if (!FJsonWriter(Text, Style).Object(Object)) return false;
    Out = std::move(Text);
    return true;
}

std::string ToPrettyString(const FJsonValue& Value) { return ToText(Value, EJsonStyle::Pretty); }
std::string ToPrettyString(const FJsonObject& Object) { return ToText(Object, EJsonStyle::Pretty); }
std::string ToCondensedString(const FJsonValue& Value) { return ToText(Value, EJsonStyle::Condensed); }
std::string ToCondensedString(const FJsonObject& Object) { return ToText(Object, EJsonStyle::Condensed); }

std::string JsonQuote(std::string_view Text)
{
    std::string Out;
    AppendQuoted(Out, Text);
    return Out;
}

std::string JsonNumberToString(double Value)
{
    std::string Out;
    AppendNumber(Out, Value);
    return Out;
}
