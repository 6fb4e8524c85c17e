#include "Formats/JsonSerializer.h"

#include "Core/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace
{
    // Plain bytes (printable ASCII but quote and backslash, and whole UTF-8
    // sequences) are copied in runs.
    void AppendQuoted(std::string& Out, std::string_view Text)
    {
        static constexpr char Hex[] = "0123456789abcdef";
        Out += '"';
        size_t Run = 0;
        for (size_t I = 0; I < Text.size();)
        {
            const unsigned char C = static_cast<unsigned char>(Text[I]);
            if (C >= 0x20 && C < 0x80 && C != '"' && C != '\\')
            {
                ++I;
                continue;
            }
            if (C >= 0x80)
            {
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

    void AppendNumber(std::string& Out, double Value)
    {
        char Buffer[32];
        char* End = Buffer;
        constexpr double WholeLimit = 9007199254740992.0; // 2^53
        if (!std::isfinite(Value))
        {
            *End++ = '0';
        }
        else if (std::trunc(Value) == Value && std::fabs(Value) <= WholeLimit)
        {
            End = std::to_chars(Buffer, Buffer + sizeof(Buffer), static_cast<int64_t>(Value)).ptr;
        }
        else
        {
            End = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::general, 17).ptr;
        }
        Out.append(Buffer, End);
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
            case EJson::Number: AppendNumber(Out_, Value->AsNumber()); return true;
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
    std::string Out;
    AppendNumber(Out, Value);
    return Out;
}
