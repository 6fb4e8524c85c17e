/*
 * Exercises the JSON values and objects built directly in memory, without the parser. The object
 * tests cover lookup that ignores case, member order, replacing and removing, and what the getters
 * give for missing fields or other kinds. The value tests run tables through the TryGet functions,
 * whose outputs are preset so that a refused conversion can be seen to leave them alone. Field
 * getters are expected to follow the same conversion rules as the values they hold.
 */
#include "Formats/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
    // Gives the keys as they are spelled now, in member order, so a test can check both at once.
    std::vector<std::string> Keys(const FJsonObject& Object)
    {
        std::vector<std::string> Out;
        for (const FJsonMember& Member : Object.Values()) Out.push_back(Member.Key);
        return Out;
    }
}

// Small objects are searched in order, large ones through an index: both must
// behave alike.
TEST(JsonObject, KeysIgnoreCaseKeepOrderAndReplaceInPlace)
{
    // The same steps run on an object of 3 members and on one of 43, to take both ways of
    // searching.
    for (const int Filler : {0, 40})
    {
        SCOPED_TRACE(Filler);
        FJsonObject Object;
        Object.SetStringField("venueName", "Arena");
        // The fillers sit between the first member and the last two, so the later fields are found
        // far from the front in the large run.
        for (int I = 0; I < Filler; ++I) Object.SetNumberField("k" + std::to_string(I), I);
        Object.SetNumberField("recinto_Ancho", 30);
        Object.SetArrayField("slices", {});

        EXPECT_EQ(Object.GetNumberField("RECINTO_ANCHO"), 30);
        EXPECT_EQ(Object.GetStringField("VenueName"), "Arena");
        EXPECT_TRUE(Object.HasTypedField(EJson::Array, "Slices"));
        EXPECT_FALSE(Object.HasTypedField(EJson::Object, "Slices"));
        // A key has to match whole: the start of recinto_Ancho is not enough.
        EXPECT_FALSE(Object.HasField("recinto"));

        // Replacing keeps the position and takes the new spelling.
        Object.SetBoolField("VENUENAME", true);
        // The count stays at the fillers plus 3, because the new spelling replaced the member. Its
        // value also changed kind, from string to boolean.
        ASSERT_EQ(Object.Num(), static_cast<size_t>(Filler) + 3);
        EXPECT_EQ(Object.Values().front().Key, "VENUENAME");
        EXPECT_TRUE(Object.GetBoolField("venuename"));

        // Removing a member moves those behind it up one place: with 40 fillers, slices goes from
        // position 42 to 41. Any lookup by stored position has to follow, which the checks on
        // SLICES and K39 below would reveal.
        EXPECT_TRUE(Object.RemoveField("Recinto_ancho"));
        EXPECT_FALSE(Object.RemoveField("recinto_Ancho"));
        EXPECT_FALSE(Object.HasField("recinto_Ancho"));
        EXPECT_TRUE(Object.HasField("SLICES"));
        EXPECT_EQ(Keys(Object).back(), "slices");
        if (Filler)
        {
            EXPECT_EQ(Object.GetNumberField("K39"), 39);
        }

        // Letters beyond ASCII fold too.
        Object.SetStringField("Ñandú", "a");
        // In UTF-8 these accented letters take two bytes each, so folding single ASCII bytes would
        // not match them.
        EXPECT_EQ(Object.GetStringField("ÑANDÚ"), "a");
    }
}

TEST(JsonObject, FieldsOfOtherKindsAndMisses)
{
    FJsonObject Object;
    // A null pointer is stored as a JSON null, for a plain value and for an object alike; the
    // field exists afterwards.
    Object.SetField("nada", nullptr);
    Object.SetObjectField("sub", nullptr);
    auto Sub = std::make_shared<FJsonObject>();
    Object.SetObjectField("real", Sub);

    EXPECT_TRUE(Object.HasTypedField(EJson::Null, "nada"));
    EXPECT_TRUE(Object.HasTypedField(EJson::Null, "sub"));

    // The object is shared: a reader's change shows in the document.
    FJsonObjectPtr Found;
    ASSERT_TRUE(Object.TryGetObjectField("REAL", Found));
    Found->SetNumberField("x", 1);
    EXPECT_EQ(Sub->GetNumberField("x"), 1);

    const FJsonArray* Array = nullptr;
    // A field of another kind is refused just like a missing one.
    EXPECT_FALSE(Object.TryGetArrayField("real", Array));
    EXPECT_FALSE(Object.TryGetArrayField("missing", Array));
    // The plain getters cannot report failure, so they fall back to an empty string or 0, also for
    // a field that exists but is null. Only the TryGet forms tell a miss from a real empty value.
    EXPECT_EQ(Object.GetStringField("missing"), "");
    EXPECT_EQ(Object.GetNumberField("nada"), 0);
    EXPECT_EQ(Object.TryGetField("missing"), nullptr);
}

TEST(JsonValue, ConversionsBetweenKinds)
{
    // Each flag says whether that conversion succeeds; the member after it is the result expected
    // if it does.
    struct FCase
    {
        FJsonValuePtr Value;
        bool bString;
        std::string String;
        bool bNumber;
        double Number;
        bool bBool;
        bool Bool;
    };
    const auto Str = [](const char* Text) { return std::make_shared<FJsonValueString>(Text); };
    const auto Num = [](double Value) { return std::make_shared<FJsonValueNumber>(Value); };
    const auto Bool = [](bool Value) { return std::make_shared<FJsonValueBoolean>(Value); };
    // Numbers are written with enough digits to read back as the same double, hence the long form
    // of 0.1. Text is a number only if the whole of it is a finite decimal: a leading plus or a
    // bare fraction passes, while spaces, units, hex, an unfinished exponent or overflow do not.
    // Text is a boolean only as true or false in any case, so "1" is a number but no boolean.
    // Null, arrays and objects convert to nothing.
    const FCase Cases[] = {
        {Num(12), true, "12", true, 12, true, true},
        {Num(0), true, "0", true, 0, true, false},
        {Num(0.5), true, "0.5", true, 0.5, true, true},
        {Num(0.1), true, "0.10000000000000001", true, 0.1, true, true},
        {Num(-3), true, "-3", true, -3, true, true},
        {Bool(true), true, "true", true, 1, true, true},
        {Bool(false), true, "false", true, 0, true, false},
        {Str("12.5"), true, "12.5", true, 12.5, false, false},
        {Str("-1E+3"), true, "-1E+3", true, -1000, false, false},
        {Str("+7"), true, "+7", true, 7, false, false},
        {Str(".5"), true, ".5", true, 0.5, false, false},
        {Str("TRUE"), true, "TRUE", false, 0, true, true},
        {Str("False"), true, "False", false, 0, true, false},
        {Str(""), true, "", false, 0, false, false},
        {Str(" 12"), true, " 12", false, 0, false, false},
        {Str("12px"), true, "12px", false, 0, false, false},
        {Str("0x1A"), true, "0x1A", false, 0, false, false},
        {Str("1e"), true, "1e", false, 0, false, false},
        {Str("."), true, ".", false, 0, false, false},
        {Str("inf"), true, "inf", false, 0, false, false},
        {Str("nan"), true, "nan", false, 0, false, false},
        {Str("1e400"), true, "1e400", false, 0, false, false},
        {Str("1"), true, "1", true, 1, false, false},
        {std::make_shared<FJsonValueNull>(), false, "", false, 0, false, false},
        {std::make_shared<FJsonValueArray>(FJsonArray{Num(1)}), false, "", false, 0, false, false},
        {std::make_shared<FJsonValueObject>(std::make_shared<FJsonObject>()), false, "", false, 0, false, false},
    };
    for (const FCase& Case : Cases)
    {
        // The kind is part of the trace because null, array and object cases all have the same
        // empty String.
        SCOPED_TRACE(Case.String + "/" + std::to_string(static_cast<int>(Case.Value->Type())));
        std::string String = "untouched";
        double Number = -99;
        bool Flag = false;
        EXPECT_EQ(Case.Value->TryGetString(String), Case.bString);
        EXPECT_EQ(String, Case.bString ? Case.String : "untouched");
        EXPECT_EQ(Case.Value->TryGetNumber(Number), Case.bNumber);
        EXPECT_EQ(Number, Case.bNumber ? Case.Number : -99);
        EXPECT_EQ(Case.Value->TryGetBool(Flag), Case.bBool);
        EXPECT_EQ(Flag, Case.bBool && Case.Bool);
    }
}

TEST(JsonValue, IntegerGettersRoundAndSaturate)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct FCase
    {
        double Value;
        bool bOk;
        int32_t Int32;
        uint32_t UInt32;
        int64_t Int64;
        uint64_t UInt64;
    };
    constexpr int64_t I64Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t I64Min = std::numeric_limits<int64_t>::min();
    constexpr uint64_t U64Max = std::numeric_limits<uint64_t>::max();
    // Halves round away from zero first, then the result is clamped to the target type. So
    // 2147483647.5 becomes 2147483648, which uint32 holds and int32 cuts to its maximum. Negatives
    // become 0 in unsigned types. 9.3e18 lies above the int64 maximum of about 9.22e18 but within
    // uint64. Infinities clamp too; only NaN is refused, leaving the preset 7.
    const FCase Cases[] = {
        {2.5, true, 3, 3, 3, 3},
        {-2.5, true, -3, 0, -3, 0},
        {2.4999, true, 2, 2, 2, 2},
        {2147483647.4, true, INT32_MAX, 2147483647u, 2147483647, 2147483647u},
        {2147483647.5, true, INT32_MAX, 2147483648u, 2147483648, 2147483648u},
        {-2147483648.4, true, INT32_MIN, 0, -2147483648, 0},
        {-2147483649.0, true, INT32_MIN, 0, -2147483649, 0},
        {4294967296.0, true, INT32_MAX, UINT32_MAX, 4294967296, 4294967296u},
        {9.3e18, true, INT32_MAX, UINT32_MAX, I64Max, 9300000000000000000u},
        {1e300, true, INT32_MAX, UINT32_MAX, I64Max, U64Max},
        {-1e300, true, INT32_MIN, 0, I64Min, 0},
        {Inf, true, INT32_MAX, UINT32_MAX, I64Max, U64Max},
        {-Inf, true, INT32_MIN, 0, I64Min, 0},
        {std::nan(""), false, 7, 7, 7, 7},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        const FJsonValueNumber Value(Case.Value);
        int32_t Int32 = 7;
        uint32_t UInt32 = 7;
        int64_t Int64 = 7;
        uint64_t UInt64 = 7;
        // The type of the argument picks the overload, and with it the range to clamp to.
        EXPECT_EQ(Value.TryGetNumber(Int32), Case.bOk);
        EXPECT_EQ(Value.TryGetNumber(UInt32), Case.bOk);
        EXPECT_EQ(Value.TryGetNumber(Int64), Case.bOk);
        EXPECT_EQ(Value.TryGetNumber(UInt64), Case.bOk);
        EXPECT_EQ(Int32, Case.Int32);
        EXPECT_EQ(UInt32, Case.UInt32);
        EXPECT_EQ(Int64, Case.Int64);
        EXPECT_EQ(UInt64, Case.UInt64);
    }

    float Single = 0;
    // Too large for a float means the largest finite float, not infinity.
    EXPECT_TRUE(FJsonValueNumber(1e300).TryGetNumber(Single));
    EXPECT_EQ(Single, std::numeric_limits<float>::max());

    // Field getters convert the same way, numeric text included.
    FJsonObject Object;
    // The text is read as 191.5, then rounded as a number would be, giving 192.
    Object.SetStringField("px", "191.5");
    int32_t Px = 0;
    EXPECT_TRUE(Object.TryGetNumberField("PX", Px));
    EXPECT_EQ(Px, 192);
}
