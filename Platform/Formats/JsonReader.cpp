// The reader: nlohmann's parser (iterative, strict, UTF-8 checked) feeding our
// tree through its event interface, so that no nlohmann value is ever built
// and the depth is checked before each container is opened.

#include "Core/StringUtil.h"
#include "Formats/JsonSerializer.h"
#include "Formats/TextPosition.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <new>

namespace
{
    using FNlohmann = nlohmann::ordered_json;

    // Drops "[json.exception.parse_error.101] parse error at line 1, column 2: "
    // from a library message, as we give the position ourselves, and the
    // tokens it echoes from the input (of any length, with any bytes).
    std::string Describe(const char* What)
    {
        std::string_view Text = What;
        if (!Text.empty() && Text.front() == '[')
        {
            const size_t Close = Text.find("] ");
            if (Close != std::string_view::npos) Text.remove_prefix(Close + 2);
        }
        if (Text.starts_with("parse error"))
        {
            const size_t Colon = Text.find(": ");
            if (Colon != std::string_view::npos) Text.remove_prefix(Colon + 2);
        }
        // "...; last read: '<token>'[; expected ...]" and "number overflow parsing '<token>'".
        for (const std::string_view Echo : {std::string_view("; last read: '"), std::string_view(" parsing '")})
        {
            // Everything from the echo on is cut, so a trailing "expected ..." goes with it.
            if (const size_t At = Text.find(Echo); At != std::string_view::npos) Text = Text.substr(0, At);
        }
        return std::string(Text);
    }

    // The event handler that sax_parse drives; the library calls these methods by name, and a
    // false result stops the parse. Containers are built from the inside out: a start event pushes
    // a frame, the events between fill it, and the end event pops it and adds the finished value
    // to the frame below.
    class FTreeBuilder
    {
    public:
        // The text is only viewed, for error positions, so it must outlive the builder.
        explicit FTreeBuilder(std::string_view Text) : Text_(Text) {}

        FJsonValuePtr Root;
        std::string Error;

        bool null() { return Add(std::make_shared<FJsonValueNull>()); }
        bool boolean(bool Value) { return Add(std::make_shared<FJsonValueBoolean>(Value)); }
        // Integers beyond 2^53 lose precision here: 9007199254740993 is stored as
        // 9007199254740992.
        bool number_integer(FNlohmann::number_integer_t Value) { return AddNumber(static_cast<double>(Value)); }
        bool number_unsigned(FNlohmann::number_unsigned_t Value) { return AddNumber(static_cast<double>(Value)); }
        // A number that overflows a double, such as 1e400, does not get here; the library reports
        // it through parse_error.
        bool number_float(FNlohmann::number_float_t Value, const FNlohmann::string_t&) { return AddNumber(Value); }
        bool string(FNlohmann::string_t& Value) { return Add(std::make_shared<FJsonValueString>(std::move(Value))); }
        // Only binary formats produce these.
        bool binary(FNlohmann::binary_t&) { return false; }

        bool start_object(std::size_t)
        {
            if (!Enter()) return false;
            // A non-null Object marks the frame as an object; Add tells the two kinds of frame
            // apart by it.
            Stack_.push_back({std::make_shared<FJsonObject>(), {}, {}});
            return true;
        }
        bool key(FNlohmann::string_t& Key)
        {
            // The key waits in its own frame, so containers nested in its value cannot overwrite
            // it.
            Stack_.back().Key = std::move(Key);
            return true;
        }
        bool end_object()
        {
            // Taken out before the pop destroys the frame; after the pop, Add sees the parent on
            // top, or an empty stack for the outermost container.
            FJsonObjectPtr Object = std::move(Stack_.back().Object);
            Stack_.pop_back();
            return Add(std::make_shared<FJsonValueObject>(std::move(Object)));
        }
        bool start_array(std::size_t)
        {
            if (!Enter()) return false;
            Stack_.push_back({nullptr, {}, {}});
            return true;
        }
        bool end_array()
        {
            FJsonArray Array = std::move(Stack_.back().Array);
            Stack_.pop_back();
            return Add(std::make_shared<FJsonValueArray>(std::move(Array)));
        }

        // In the text "[x" the bad byte is the second one read, so Position is 2 and the offset
        // looked up is 1.
        bool parse_error(std::size_t Position, const std::string&, const FNlohmann::exception& Exception)
        {
            // The position counts the bytes read, the offending one included.
            const FTextPosition At = TextPositionAt(Text_, Position > 0 ? Position - 1 : 0);
            Error = Printf("JSON parse error at line %zu, column %zu: %s", At.Line, At.Column,
                           Describe(Exception.what()).c_str());
            return false;
        }

    private:
        // An open container: an object (with the key of its next member) or an array.
        struct FFrame
        {
            FJsonObjectPtr Object;
            std::string Key;
            FJsonArray Array;
        };

        // The stack's size is the number of open containers, so the one that would be number
        // MaxDepth + 1 is refused. The message is set here because a parse stopped by the builder
        // brings no parse_error event.
        bool Enter()
        {
            if (Stack_.size() < static_cast<size_t>(FJsonSerializer::MaxDepth)) return true;
            Error = Printf("JSON is nested too deeply (more than %d levels)", FJsonSerializer::MaxDepth);
            return false;
        }

        bool AddNumber(double Value) { return Add(std::make_shared<FJsonValueNumber>(Value)); }

        bool Add(FJsonValuePtr Value)
        {
            // With no container open this is the outermost value. In an object, SetField settles
            // repeated keys.
            if (Stack_.empty()) Root = std::move(Value);
            else if (FFrame& Top = Stack_.back(); Top.Object) Top.Object->SetField(Top.Key, std::move(Value));
            else Top.Array.push_back(std::move(Value));
            return true;
        }

        std::string_view Text_;
        std::vector<FFrame> Stack_;
    };

    const char* KindName(EJson Type)
    {
        switch (Type)
        {
        case EJson::Null: return "null";
        case EJson::String: return "a string";
        case EJson::Number: return "a number";
        case EJson::Boolean: return "a boolean";
        case EJson::Array: return "an array";
        case EJson::Object: return "an object";
        }
        return "unknown";
    }

    void SetError(std::string* OutError, std::string Message)
    {
        if (OutError) *OutError = std::move(Message);
    }
}

bool FJsonSerializer::Deserialize(std::string_view Text, FJsonValuePtr& Out, std::string* OutError)
{
    // Reset first, so a failure gives null even when Out held a value before.
    Out.reset();
    FTreeBuilder Builder(Text);
    bool bParsed = false;
    try
    {
        // By default sax_parse is strict: it also fails on anything but white space after the
        // value.
        bParsed = FNlohmann::sax_parse(Text.begin(), Text.end(), &Builder);
    }
    catch (const std::bad_alloc&)
    {
        // bad_alloc derives from std::exception, so its handler has to come first.
        Builder.Error = "JSON text too large to read (out of memory)";
    }
    catch (const std::exception& Exception)
    {
        Builder.Error = "JSON parse error: " + Describe(Exception.what());
    }
    // A root alone does not prove success: "1 2" sets Root at the 1 and then fails at the 2.
    if (!bParsed || !Builder.Root)
    {
        SetError(OutError, Builder.Error.empty() ? "JSON parse error" : Builder.Error);
        return false;
    }
    Out = std::move(Builder.Root);
    return true;
}

bool FJsonSerializer::Deserialize(std::string_view Text, FJsonObjectPtr& Out, std::string* OutError)
{
    Out.reset();
    FJsonValuePtr Value;
    // The type of Value selects the overload that accepts every kind; its message is already in
    // OutError on failure.
    if (!Deserialize(Text, Value, OutError)) return false;
    if (Value->Type() != EJson::Object)
    {
        SetError(OutError, Printf("JSON text holds %s, not an object", KindName(Value->Type())));
        return false;
    }
    // Not null, since a value of kind Object cannot hold a null pointer. The object is shared, so
    // it outlives Value.
    Out = Value->AsObject();
    return true;
}

FJsonObjectPtr ParseObject(std::string_view Text, std::string* OutError)
{
    FJsonObjectPtr Object;
    // The result can be ignored because a failure leaves Object null.
    FJsonSerializer::Deserialize(Text, Object, OutError);
    return Object;
}
