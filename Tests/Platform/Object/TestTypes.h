/*
 * Declares an enum, a structure and a small class hierarchy whose members cover numbers, text,
 * names, object references, containers and a delegate. The initial values are mostly non-zero, so
 * a test can tell a constructed object from zeroed memory. BindMembers is where a type names what
 * reflection may see.
 */
#pragma once
// Small reflected types shared by the object tests.

#include "Object/DynamicDelegate.h"
#include "Object/Reflection.h"

#include <map>
#include <string>
#include <vector>

enum class ETestMode : uint8_t
{
    A,
    B,
    C,
};
DECLARE_ENUM(ETestMode)

class UTestThing;

struct FTestPoint
{
    DECLARE_STRUCT(FTestPoint)
    int32_t X = 1;
    double Y = 2.5;
    UTestThing* Owner = nullptr;
    static void BindMembers(TStructBuilder<FTestPoint>& B);
};

class UTestBase : public UObject
{
    DECLARE_CLASS(UTestBase, UObject)
public:
    int32_t BaseValue = 7;
    static void BindMembers(TClassBuilder<UTestBase>& B);
};

class UTestThing : public UTestBase
{
    DECLARE_CLASS(UTestThing, UTestBase)
public:
    int32_t Count = 3;
    float Ratio = 0.5f;
    std::string Label = "start";
    FName Tag = "Tagged";
    ETestMode Mode = ETestMode::B;
    UTestThing* Other = nullptr;
    TWeakObjectPtr<UTestThing> Weak;
    std::vector<UTestThing*> Friends;
    std::map<std::string, UTestThing*> ByName;
    FTestPoint Point;
    std::vector<FTestPoint> Points;
    TDynamicMulticastDelegate<std::string, int32_t> OnEvent;

    // Left out of BindMembers, so it is a plain C++ record of the calls to Hear: "hi" with 2 is
    // stored as "hix2".
    std::vector<std::string> Heard;

    int32_t Add(int32_t A, int32_t B) const { return A + B; }
    void Hear(std::string What, int32_t Times) { Heard.push_back(What + "x" + std::to_string(Times)); }
    static bool Split(const std::string& Text, std::string& Left, int32_t& Counter);
    static void BindMembers(TClassBuilder<UTestThing>& B);
};

// Abstract through the CLASS_Abstract flag given at registration; it declares no pure virtual
// function itself.
class UTestAbstract : public UObject
{
    DECLARE_CLASS(UTestAbstract, UObject)
};

// Never touched before a test looks it up by path.
class UTestLazy : public UObject
{
    DECLARE_CLASS(UTestLazy, UObject)
};
