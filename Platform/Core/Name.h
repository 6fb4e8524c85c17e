#pragma once
// FName: an identifier that compares, orders and hashes ignoring letter case,
// keeping the spelling it was made with. The empty name is None.

#include "Core/CaseBlind.h"

#include <functional>
#include <string>
#include <string_view>

class FName
{
public:
    FName() = default;
    FName(const char* Text) : Text_(Text ? Text : "") { Normalise(); }
    FName(std::string_view Text) : Text_(Text) { Normalise(); }
    FName(const std::string& Text) : Text_(Text) { Normalise(); }

    const std::string& ToString() const { return Text_; }
    bool IsNone() const { return Text_.empty(); }

    friend bool operator==(const FName& A, const FName& B) { return CaseBlind::Equals(A.Text_, B.Text_); }
    friend bool operator<(const FName& A, const FName& B) { return CaseBlind::Compare(A.Text_, B.Text_) < 0; }

private:
    // "None" spelled in any case is the empty name, as in the engine.
    void Normalise()
    {
        if (CaseBlind::Equals(Text_, "None")) Text_.clear();
    }

    std::string Text_;
};

inline const FName NAME_None;

template <>
struct std::hash<FName>
{
    size_t operator()(const FName& Name) const { return CaseBlind::Hash(Name.ToString()); }
};
