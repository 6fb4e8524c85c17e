#pragma once
// A JSON object as the engine shares it (std::shared_ptr<FJsonObject>):
// members in order, keys compared ignoring letter case (CaseBlind).
//
// Setting a key that is already there, in any letter case, replaces that
// member in place: it keeps its position and takes the new key's spelling.
// The reader treats a repeated key the same way, so in {"a":1,"A":2} the
// later value and spelling win at the earlier position: {"A":2}.
//
// Field getters use the value conversions of FJsonValue (a number field reads
// as a string, "12" reads as a number); HasTypedField tells the kind exactly.

#include "Core/CaseBlind.h"
#include "Formats/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FJsonMember
{
    std::string Key;
    FJsonValuePtr Value;
};

class FJsonObject
{
public:
    const std::vector<FJsonMember>& Values() const { return Members_; }
    size_t Num() const { return Members_.size(); }

    // The member's value, or null when there is none.
    FJsonValuePtr TryGetField(std::string_view Key) const;
    bool HasField(std::string_view Key) const;
    bool HasTypedField(EJson Type, std::string_view Key) const;

    // A null Value stores JSON null.
    void SetField(std::string_view Key, FJsonValuePtr Value);
    // Whether there was such a member.
    bool RemoveField(std::string_view Key);

    bool TryGetStringField(std::string_view Key, std::string& Out) const;
    // T: double, float, int32_t, uint32_t, int64_t or uint64_t.
    template <class T>
    bool TryGetNumberField(std::string_view Key, T& Out) const
    {
        const FJsonValuePtr Value = TryGetField(Key);
        return Value && Value->TryGetNumber(Out);
    }
    bool TryGetBoolField(std::string_view Key, bool& Out) const;
    // Arrays only; the pointer lives until the member is set or removed.
    bool TryGetArrayField(std::string_view Key, const FJsonArray*& Out) const;
    bool TryGetObjectField(std::string_view Key, FJsonObjectPtr& Out) const;

    // The conversions above, or "", 0, false on a miss.
    std::string GetStringField(std::string_view Key) const;
    double GetNumberField(std::string_view Key) const;
    bool GetBoolField(std::string_view Key) const;

    void SetStringField(std::string_view Key, std::string Value);
    void SetNumberField(std::string_view Key, double Value);
    void SetBoolField(std::string_view Key, bool Value);
    void SetArrayField(std::string_view Key, FJsonArray Values);
    void SetObjectField(std::string_view Key, FJsonObjectPtr Object);

private:
    static constexpr size_t NoMember = static_cast<size_t>(-1);
    // Objects of up to a few dozen members (a venue's slice records among
    // them) are searched in order, which costs less than keeping an index;
    // larger ones keep an index so that a document with many keys cannot make
    // reading quadratic.
    static constexpr size_t IndexFrom = 64;

    size_t Find(std::string_view Key) const;
    void Reindex();

    std::vector<FJsonMember> Members_;
    // CaseBlind::Summary of each member's key: the linear search compares keys only where these match.
    std::vector<uint32_t> Summaries_;
    TCaseBlindHashMap<size_t> Index_;
};
