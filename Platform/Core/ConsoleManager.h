#pragma once
// Console variables and commands, registered and found by name ignoring case.
//
//   static TAutoConsoleVariable<int32_t> CVarIntro("strv.Intro", 0, "Help text.");
//   static FAutoConsoleCommand CmdImport("strv.Import", "Help text.",
//       FConsoleCommandWithWorldAndArgsDelegate::CreateStatic(&Import));
//   IConsoleManager::Get().ProcessUserConsoleInput("strv.Intro 1", Ar, World);
//
// Variables hold an int, float, bool or string (their own, or one of the
// caller's by reference) and remember who set them last: a Set with a lower
// priority (ECVF_SetBy..., Constructor lowest, Console highest) than that is
// refused; read-only variables refuse the console. Text values are parsed
// strictly: the whole text must be a value of the variable's type; integers
// saturate to the int32 range (a decimal number is truncated), floats to the
// float range, non-finite floats are refused; bools take true/false, on/off,
// yes/no or a number.
//
// Registration and lookup are thread-safe; values are read and set on the
// game thread. An unregistered object is destroyed: forget its pointer.

#include "Core/Delegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UWorld;
class FOutputDevice;
class IConsoleVariable;
class IConsoleCommand;

enum EConsoleVariableFlags : uint32_t
{
    ECVF_Default = 0,
    ECVF_Cheat = 0x1,
    ECVF_ReadOnly = 0x4,
    ECVF_RenderThreadSafe = 0x20,
    ECVF_Scalability = 0x40,
    ECVF_FlagMask = 0x00ffffff,

    // Who set a variable, in rising priority.
    ECVF_SetByMask = 0xff000000,
    ECVF_SetByConstructor = 0x00000000,
    ECVF_SetByScalability = 0x01000000,
    ECVF_SetByGameSetting = 0x02000000,
    ECVF_SetByProjectSetting = 0x03000000,
    ECVF_SetBySystemSettingsIni = 0x04000000,
    ECVF_SetByDeviceProfile = 0x05000000,
    ECVF_SetByGameOverride = 0x06000000,
    ECVF_SetByConsoleVariablesIni = 0x07000000,
    ECVF_SetByCommandline = 0x08000000,
    ECVF_SetByCode = 0x09000000,
    ECVF_SetByConsole = 0x0a000000,
};

constexpr EConsoleVariableFlags operator|(EConsoleVariableFlags A, EConsoleVariableFlags B)
{
    return static_cast<EConsoleVariableFlags>(static_cast<uint32_t>(A) | static_cast<uint32_t>(B));
}

// "Constructor", "Console", ...: the name of the set-by part of Flags.
const char* GetConsoleVariableSetByName(EConsoleVariableFlags Flags);

using FConsoleVariableDelegate = TDelegate<void(IConsoleVariable*)>;
using FConsoleVariableMulticastDelegate = TMulticastDelegate<void(IConsoleVariable*)>;

using FConsoleCommandDelegate = TDelegate<void()>;
using FConsoleCommandWithArgsDelegate = TDelegate<void(const std::vector<std::string>&)>;
using FConsoleCommandWithWorldDelegate = TDelegate<void(UWorld*)>;
using FConsoleCommandWithWorldAndArgsDelegate = TDelegate<void(const std::vector<std::string>&, UWorld*)>;
using FConsoleCommandWithWorldArgsAndOutputDeviceDelegate =
    TDelegate<void(const std::vector<std::string>&, UWorld*, FOutputDevice&)>;
using FConsoleCommandWithOutputDeviceDelegate = TDelegate<void(FOutputDevice&)>;

class IConsoleObject
{
public:
    virtual ~IConsoleObject() = default;
    IConsoleObject(const IConsoleObject&) = delete;
    IConsoleObject& operator=(const IConsoleObject&) = delete;

    const std::string& GetName() const { return Name; }
    const std::string& GetHelp() const { return Help; }
    void SetHelp(const std::string& InHelp) { Help = InHelp; }
    // The flags, with the set-by part in the top byte.
    EConsoleVariableFlags GetFlags() const { return Flags; }
    bool TestFlags(EConsoleVariableFlags Mask) const { return (Flags & Mask) != 0; }

    virtual IConsoleVariable* AsVariable() { return nullptr; }
    virtual IConsoleCommand* AsCommand() { return nullptr; }

protected:
    IConsoleObject(const std::string& InName, const std::string& InHelp, EConsoleVariableFlags InFlags)
        : Name(InName), Help(InHelp), Flags(InFlags)
    {
    }

    std::string Name;
    std::string Help;
    EConsoleVariableFlags Flags;
};

class IConsoleVariable : public IConsoleObject
{
public:
    IConsoleVariable* AsVariable() override { return this; }

    virtual int32_t GetInt() const = 0;
    virtual float GetFloat() const = 0;
    virtual bool GetBool() const = 0;
    virtual std::string GetString() const = 0;
    // "int", "float", "bool" or "string".
    virtual const char* GetTypeName() const = 0;

    // Whether a Set with this priority would be taken (priority and read-only).
    bool CanBeSetBy(EConsoleVariableFlags SetBy) const;
    EConsoleVariableFlags GetSetBy() const { return static_cast<EConsoleVariableFlags>(Flags & ECVF_SetByMask); }

    // False, and nothing changes, when refused or not a value of this type.
    // A taken Set records SetBy and raises the on-changed event.
    bool Set(const char* Value, EConsoleVariableFlags SetBy = ECVF_SetByCode);
    bool Set(const std::string& Value, EConsoleVariableFlags SetBy = ECVF_SetByCode) { return Set(Value.c_str(), SetBy); }
    bool Set(int32_t Value, EConsoleVariableFlags SetBy = ECVF_SetByCode);
    bool Set(float Value, EConsoleVariableFlags SetBy = ECVF_SetByCode);
    bool Set(bool Value, EConsoleVariableFlags SetBy = ECVF_SetByCode);

    FConsoleVariableMulticastDelegate& OnChangedDelegate() { return OnChanged; }
    void SetOnChangedCallback(const FConsoleVariableDelegate& Callback) { OnChanged.Add(Callback); }

protected:
    using IConsoleObject::IConsoleObject;
    // Stores the parsed text; false when it is not a value of this type.
    virtual bool Store(const std::string& Value) = 0;

private:
    FConsoleVariableMulticastDelegate OnChanged;
};

class IConsoleCommand : public IConsoleObject
{
public:
    IConsoleCommand* AsCommand() override { return this; }
    // False when its delegate is no longer bound.
    virtual bool Execute(const std::vector<std::string>& Args, UWorld* World, FOutputDevice& Ar) = 0;

protected:
    using IConsoleObject::IConsoleObject;
};

class IConsoleManager
{
public:
    static IConsoleManager& Get();
    virtual ~IConsoleManager() = default;

    // Null when the name is empty, holds white space or quotes, or is taken.
    virtual IConsoleVariable* RegisterConsoleVariable(const char* Name, int32_t Default, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleVariable* RegisterConsoleVariable(const char* Name, float Default, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleVariable* RegisterConsoleVariable(const char* Name, bool Default, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleVariable* RegisterConsoleVariable(const char* Name, const std::string& Default, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    IConsoleVariable* RegisterConsoleVariable(const char* Name, const char* Default, const char* Help, EConsoleVariableFlags Flags = ECVF_Default)
    {
        return RegisterConsoleVariable(Name, std::string(Default ? Default : ""), Help, Flags);
    }

    // The variable reads and writes the caller's storage, which must outlive it.
    virtual IConsoleVariable* RegisterConsoleVariableRef(const char* Name, int32_t& Ref, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleVariable* RegisterConsoleVariableRef(const char* Name, float& Ref, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleVariable* RegisterConsoleVariableRef(const char* Name, bool& Ref, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleVariable* RegisterConsoleVariableRef(const char* Name, std::string& Ref, const char* Help, EConsoleVariableFlags Flags = ECVF_Default) = 0;

    virtual IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandDelegate& Command, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithArgsDelegate& Command, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithWorldDelegate& Command, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, EConsoleVariableFlags Flags = ECVF_Default) = 0;
    virtual IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, EConsoleVariableFlags Flags = ECVF_Default) = 0;

    virtual IConsoleObject* FindConsoleObject(const char* Name) const = 0;
    IConsoleVariable* FindConsoleVariable(const char* Name) const
    {
        IConsoleObject* Object = FindConsoleObject(Name);
        return Object ? Object->AsVariable() : nullptr;
    }

    virtual void UnregisterConsoleObject(IConsoleObject* Object) = 0;
    virtual void UnregisterConsoleObject(const char* Name) = 0;

    // Runs one line typed at the console: "name" prints a variable, "name ?"
    // its help, "name value..." sets it (by the console; the arguments joined
    // with single spaces), and "name args..." runs a command. Arguments are
    // separated by white space; double quotes keep white space inside one
    // argument and are dropped. False when the name matches nothing.
    virtual bool ProcessUserConsoleInput(const char* Input, FOutputDevice& Ar, UWorld* World) = 0;

    // Splits a console line into its words as ProcessUserConsoleInput does.
    static std::vector<std::string> SplitConsoleLine(const char* Input);
};

// Registers in its constructor and unregisters in its destructor.
class FAutoConsoleObject
{
public:
    FAutoConsoleObject(const FAutoConsoleObject&) = delete;
    FAutoConsoleObject& operator=(const FAutoConsoleObject&) = delete;
    ~FAutoConsoleObject()
    {
        if (Target) IConsoleManager::Get().UnregisterConsoleObject(Target);
    }

protected:
    explicit FAutoConsoleObject(IConsoleObject* InTarget) : Target(InTarget) {}
    IConsoleObject* Target;
};

class FAutoConsoleVariable : public FAutoConsoleObject
{
public:
    template <class T>
    FAutoConsoleVariable(const char* Name, T Default, const char* Help, EConsoleVariableFlags Flags = ECVF_Default)
        : FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariable(Name, Default, Help, Flags))
    {
    }

    // Null when registration failed.
    IConsoleVariable* AsVariable() const { return Target ? Target->AsVariable() : nullptr; }
    IConsoleVariable* operator->() const { return AsVariable(); }
};

class FAutoConsoleVariableRef : public FAutoConsoleObject
{
public:
    template <class T>
    FAutoConsoleVariableRef(const char* Name, T& Ref, const char* Help, EConsoleVariableFlags Flags = ECVF_Default)
        : FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariableRef(Name, Ref, Help, Flags))
    {
    }

    IConsoleVariable* AsVariable() const { return Target ? Target->AsVariable() : nullptr; }
    IConsoleVariable* operator->() const { return AsVariable(); }
};

// A variable of type T (int32_t, float, bool or std::string) read as T.
template <class T>
class TAutoConsoleVariable : public FAutoConsoleObject
{
public:
    TAutoConsoleVariable(const char* Name, const T& InDefault, const char* Help, EConsoleVariableFlags Flags = ECVF_Default)
        : FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariable(Name, InDefault, Help, Flags)), Default(InDefault)
    {
    }

    // The default when registration failed.
    T GetValueOnGameThread() const
    {
        const IConsoleVariable* Variable = AsVariable();
        if (!Variable) return Default;
        if constexpr (std::is_same_v<T, int32_t>) return Variable->GetInt();
        else if constexpr (std::is_same_v<T, float>) return Variable->GetFloat();
        else if constexpr (std::is_same_v<T, bool>) return Variable->GetBool();
        else return Variable->GetString();
    }

    IConsoleVariable* AsVariable() const { return Target ? Target->AsVariable() : nullptr; }
    IConsoleVariable* operator->() const { return AsVariable(); }

private:
    T Default;
};

class FAutoConsoleCommand : public FAutoConsoleObject
{
public:
    template <class D>
    FAutoConsoleCommand(const char* Name, const char* Help, const D& Command, EConsoleVariableFlags Flags = ECVF_Default)
        : FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
    {
    }
};

using FAutoConsoleCommandWithWorld = FAutoConsoleCommand;
using FAutoConsoleCommandWithWorldAndArgs = FAutoConsoleCommand;
using FAutoConsoleCommandWithWorldArgsAndOutputDevice = FAutoConsoleCommand;
using FAutoConsoleCommandWithOutputDevice = FAutoConsoleCommand;
