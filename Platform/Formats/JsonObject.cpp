#include "Formats/JsonObject.h"

#include <memory>

size_t FJsonObject::Find(std::string_view Key) const
{
    // Below IndexFrom the index is empty, so asking it there would miss every key.
    if (Members_.size() >= IndexFrom)
    {
        const auto It = Index_.find(Key);
        return It == Index_.end() ? NoMember : It->second;
    }
    const uint32_t Summary = CaseBlind::Summary(Key);
    for (size_t I = 0; I < Summaries_.size(); ++I)
    {
        // Different keys can share a summary, so a match still needs the full comparison.
        if (Summaries_[I] == Summary && CaseBlind::Equals(Members_[I].Key, Key)) return I;
    }
    return NoMember;
}

void FJsonObject::Reindex()
{
    // Cleared before the size test, so an object that shrinks from 64 to 63 members is left
    // without stale entries.
    Index_.clear();
    if (Members_.size() < IndexFrom) return;
    for (size_t I = 0; I < Members_.size(); ++I) Index_.emplace(Members_[I].Key, I);
}

FJsonValuePtr FJsonObject::TryGetField(std::string_view Key) const
{
    const size_t At = Find(Key);
    return At == NoMember ? nullptr : Members_[At].Value;
}

bool FJsonObject::HasField(std::string_view Key) const
{
    return Find(Key) != NoMember;
}

bool FJsonObject::HasTypedField(EJson Type, std::string_view Key) const
{
    const FJsonValuePtr Value = TryGetField(Key);
    return Value && Value->Type() == Type;
}

void FJsonObject::SetField(std::string_view Key, FJsonValuePtr Value)
{
    // No member ever holds a null pointer; TryGetArrayField relies on this and dereferences
    // without a test.
    if (!Value) Value = std::make_shared<FJsonValueNull>();
    const size_t At = Find(Key);
    if (At != NoMember)
    {
        // The new spelling differs at most in letter case, so the member's summary and index entry
        // still fit.
        Members_[At].Key = Key;
        Members_[At].Value = std::move(Value);
        return;
    }
    Members_.push_back({std::string(Key), std::move(Value)});
    Summaries_.push_back(CaseBlind::Summary(Key));
    // The 64th member triggers indexing of all 64; the 65th then adds just its own entry, with
    // position 64.
    if (Members_.size() == IndexFrom) Reindex();
    else if (Members_.size() > IndexFrom) Index_.emplace(Members_.back().Key, Members_.size() - 1);
}

bool FJsonObject::RemoveField(std::string_view Key)
{
    const size_t At = Find(Key);
    if (At == NoMember) return false;
    Members_.erase(Members_.begin() + static_cast<std::ptrdiff_t>(At));
    Summaries_.erase(Summaries_.begin() + static_cast<std::ptrdiff_t>(At));
    // Every member behind the removed one moved down by one, so the positions in the index are out
    // of date.
    Reindex();
    return true;
}

bool FJsonObject::TryGetStringField(std::string_view Key, std::string& Out) const
{
    const FJsonValuePtr Value = TryGetField(Key);
    return Value && Value->TryGetString(Out);
}

bool FJsonObject::TryGetBoolField(std::string_view Key, bool& Out) const
{
    const FJsonValuePtr Value = TryGetField(Key);
    return Value && Value->TryGetBool(Out);
}

bool FJsonObject::TryGetArrayField(std::string_view Key, const FJsonArray*& Out) const
{
    const size_t At = Find(Key);
    return At != NoMember && Members_[At].Value->TryGetArray(Out);
}

bool FJsonObject::TryGetObjectField(std::string_view Key, FJsonObjectPtr& Out) const
{
    const FJsonValuePtr Value = TryGetField(Key);
    return Value && Value->TryGetObject(Out);
}

std::string FJsonObject::GetStringField(std::string_view Key) const
{
    // A miss or a failed conversion leaves Out alone, so the initial value is the answer; the
    // number and bool getters work alike.
    std::string Out;
    TryGetStringField(Key, Out);
    return Out;
}

double FJsonObject::GetNumberField(std::string_view Key) const
{
    double Out = 0;
    TryGetNumberField(Key, Out);
    return Out;
}

bool FJsonObject::GetBoolField(std::string_view Key) const
{
    bool Out = false;
    TryGetBoolField(Key, Out);
    return Out;
}

void FJsonObject::SetStringField(std::string_view Key, std::string Value)
{
    SetField(Key, std::make_shared<FJsonValueString>(std::move(Value)));
}

void FJsonObject::SetNumberField(std::string_view Key, double Value)
{
    SetField(Key, std::make_shared<FJsonValueNumber>(Value));
}

void FJsonObject::SetBoolField(std::string_view Key, bool Value)
{
    SetField(Key, std::make_shared<FJsonValueBoolean>(Value));
}

void FJsonObject::SetArrayField(std::string_view Key, FJsonArray Values)
{
    SetField(Key, std::make_shared<FJsonValueArray>(std::move(Values)));
}

void FJsonObject::SetObjectField(std::string_view Key, FJsonObjectPtr Object)
{
    SetField(Key, std::make_shared<FJsonValueObject>(std::move(Object)));
}
