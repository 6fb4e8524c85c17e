#pragma once
// JSON values as the engine models them: null, a bool, a number (double), a
// string, an array or an object, always held by shared pointer. Make them with
// the kind's class: std::make_shared<FJsonValueNumber>(3.0).
//
// The getters convert between kinds as the engine does:
//   TryGetString  numbers (written as the JSON writer writes them) and bools ("true"/"false");
//   TryGetNumber  numeric strings, strictly ("-12.5e3": sign, digits, fraction,
//                 exponent; no blanks, hex or words) and bools (1/0);
//   TryGetBool    numbers (non-zero is true) and "true"/"false" in any letter case.
// Integer getters round half away from zero and saturate at the type's limits
// (1e300 gives INT32_MAX); NaN gives nothing. Check Type() when only one kind
// is acceptable.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class FJsonObject;
class FJsonValue;

using FJsonValuePtr = std::shared_ptr<FJsonValue>;
using FJsonObjectPtr = std::shared_ptr<FJsonObject>;
using FJsonArray = std::vector<FJsonValuePtr>;

// In the order of FJsonValue's storage.
enum class EJson : unsigned char
{
    Null,
    String,
    Number,
    Boolean,
    Array,
    Object,
};

class FJsonValue
{
public:
    EJson Type() const { return static_cast<EJson>(Value_.index()); }
    bool IsNull() const { return Type() == EJson::Null; }

    bool TryGetString(std::string& Out) const;
    bool TryGetNumber(double& Out) const;
    bool TryGetNumber(float& Out) const;
    bool TryGetNumber(int32_t& Out) const;
    bool TryGetNumber(uint32_t& Out) const;
    bool TryGetNumber(int64_t& Out) const;
    bool TryGetNumber(uint64_t& Out) const;
    bool TryGetBool(bool& Out) const;
    // Arrays only; the pointer lives as long as this value.
    bool TryGetArray(const FJsonArray*& Out) const;
    // Objects only; the object is shared, so changes to it show in this value.
    bool TryGetObject(FJsonObjectPtr& Out) const;

    // The conversions above, or "", 0, false, an empty array, null.
    std::string AsString() const;
    double AsNumber() const;
    bool AsBool() const;
    const FJsonArray& AsArray() const;
    FJsonObjectPtr AsObject() const;

protected:
    template <class T, class... FArgs>
    explicit FJsonValue(std::in_place_type_t<T> Kind, FArgs&&... Args) : Value_(Kind, std::forward<FArgs>(Args)...)
    {
        // A null object is JSON null.
        if constexpr (std::is_same_v<T, FJsonObjectPtr>)
        {
            if (!std::get<FJsonObjectPtr>(Value_)) Value_ = std::monostate();
        }
    }

private:
    std::variant<std::monostate, std::string, double, bool, FJsonArray, FJsonObjectPtr> Value_;
};

class FJsonValueNull : public FJsonValue
{
public:
    FJsonValueNull() : FJsonValue(std::in_place_type<std::monostate>) {}
};

class FJsonValueString : public FJsonValue
{
public:
    explicit FJsonValueString(std::string Value) : FJsonValue(std::in_place_type<std::string>, std::move(Value)) {}
};

class FJsonValueNumber : public FJsonValue
{
public:
    explicit FJsonValueNumber(double Value) : FJsonValue(std::in_place_type<double>, Value) {}
};

class FJsonValueBoolean : public FJsonValue
{
public:
    explicit FJsonValueBoolean(bool Value) : FJsonValue(std::in_place_type<bool>, Value) {}
};

class FJsonValueArray : public FJsonValue
{
public:
    explicit FJsonValueArray(FJsonArray Values) : FJsonValue(std::in_place_type<FJsonArray>, std::move(Values)) {}
};

// A null object pointer makes a JSON null.
class FJsonValueObject : public FJsonValue
{
public:
    explicit FJsonValueObject(FJsonObjectPtr Object) : FJsonValue(std::in_place_type<FJsonObjectPtr>, std::move(Object)) {}
};
