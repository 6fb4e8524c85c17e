#include "Formats/JsonSerializer.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace
{
    // Length of the valid UTF-8 sequence at Text[At], or 0 when it is broken
    // (overlong forms, surrogates and code points above U+10FFFF included).
    size_t ValidSequenceLength(std::string_view Text, size_t At)
    {
        const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
        const unsigned char Lead = Byte(At);
        size_t Length = 0;
        char32_t Code = 0, Min = 0;
        if (Lead >= 0xC2 && Lead <= 0xDF) { Length = 2; Code = Lead & 0x1F; Min = 0x80; }
        else if (Lead >= 0xE0 && Lead <= 0xEF) { Length = 3; Code = Lead & 0x0F; Min = 0x800; }
        else if (Lead >= 0xF0 && Lead <= 0xF4) { Length = 4; Code = Lead & 0x07; Min = 0x10000; }
        else return 0;
        if (At + Length > Text.size()) return 0;
        for (size_t I = 1; I < Length; ++I)
        {
            const unsigned char Next = Byte(At + I);
            if ((Next & 0xC0) != 0x80) return 0;
            Code = (Code << 6) | (Next & 0x3F);
        }
        if (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return 0;
        return Length;
    }

    void AppendQuoted(std::string& Out, std::string_view Text)
    {
        static constexpr char Hex[] = "0123456789abcdef";
        Out += '"';
        for (size_t I = 0; I < Text.size();)
        {
            const unsigned char C = static_cast<unsigned char>(Text[I]);
            if (C >= 0x80)
            {
                const size_t Length = ValidSequenceLength(Text, I);
                if (Length == 0)
                {
                    Out += "\xEF\xBF\xBD";
                    ++I;
                }
                else
                {
                    Out.append(Text.substr(I, Length));
                    I += Length;
                }
                continue;
            }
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
                if (C < 0x20)
                {
                    Out += "\\u00";
                    Out += Hex[C >> 4];
                    Out += Hex[C & 0xF];
                }
                else
                {
                    Out += static_cast<char>(C);
                }
            }
            ++I;
        }
        Out += '"';
    }

    class FWriter
    {
    public:
        FWriter(std::string& Out, EJsonStyle Style) : Out_(Out), bPretty_(Style == EJsonStyle::Pretty) {}

        bool Value(const FJsonValue* Value, int Depth)
        {
            if (!Value)
            {
                Out_ += "null";
                return true;
            }
            switch (Value->Type())
            {
            case EJson::Null: Out_ += "null"; return true;
            case EJson::String: AppendQuoted(Out_, Value->AsString()); return true;
            case EJson::Number: Out_ += JsonNumberToString(Value->AsNumber()); return true;
            case EJson::Boolean: Out_ += Value->AsBool() ? "true" : "false"; return true;
            case EJson::Array: return Array(Value->AsArray(), Depth + 1);
            case EJson::Object: return Object(*Value->AsObject(), Depth + 1);
            }
            return false;
        }

        bool Array(const FJsonArray& Values, int Depth)
        {
            if (Depth > FJsonSerializer::MaxDepth) return false;
            Out_ += '[';
            for (size_t I = 0; I < Values.size(); ++I)
            {
                if (I) Out_ += ',';
                Break(Depth);
                if (!Value(Values[I].get(), Depth)) return false;
            }
            if (!Values.empty()) Break(Depth - 1);
            Out_ += ']';
            return true;
        }

        bool Object(const FJsonObject& Object, int Depth)
        {
            if (Depth > FJsonSerializer::MaxDepth) return false;
            Out_ += '{';
            const std::vector<FJsonMember>& Members = Object.Values();
            for (size_t I = 0; I < Members.size(); ++I)
            {
                if (I) Out_ += ',';
                Break(Depth);
                AppendQuoted(Out_, Members[I].Key);
                Out_ += bPretty_ ? ": " : ":";
                if (!Value(Members[I].Value.get(), Depth)) return false;
            }
            if (!Members.empty()) Break(Depth - 1);
            Out_ += '}';
            return true;
        }

    private:
        // A new line indented to Depth, in the pretty style only.
        void Break(int Depth)
        {
            if (!bPretty_) return;
            Out_ += "\r\n";
            Out_.append(static_cast<size_t>(Depth), '\t');
        }

        std::string& Out_;
        bool bPretty_;
    };

    template <class T>
    std::string ToText(const T& Tree, EJsonStyle Style)
    {
        std::string Out;
        FJsonSerializer::Serialize(Tree, Out, Style);
        return Out;
    }
}

bool FJsonSerializer::Serialize(const FJsonValue& Value, std::string& Out, EJsonStyle Style)
{
    std::string Text;
    if (!FWriter(Text, Style).Value(&Value, 0)) return false;
    Out = std::move(Text);
    return true;
}

bool FJsonSerializer::Serialize(const FJsonObject& Object, std::string& Out, EJsonStyle Style)
{
    std::string Text;
    if (!FWriter(Text, Style).Object(Object, 1)) return false;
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
    if (!std::isfinite(Value)) return "0";
    constexpr double WholeLimit = 9007199254740992.0; // 2^53
    if (std::trunc(Value) == Value && std::fabs(Value) <= WholeLimit)
    {
        return std::to_string(static_cast<int64_t>(Value));
    }
    char Buffer[32];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::general, 17);
    return std::string(Buffer, Result.ptr);
}
