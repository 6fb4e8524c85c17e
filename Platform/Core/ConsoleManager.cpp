/*
 * Keeps the process-wide table of named console variables and commands and turns typed lines into
 * calls on them. Registration wraps a typed value or a delegate in an object and stores it under
 * its name. ProcessUserConsoleInput splits a line into words, looks up the first one and either
 * runs the command or shows or changes the variable. Every new value travels as text: the typed
 * Set overloads convert to text, CanBeSetBy compares priorities, and Store parses the text into
 * the variable's own type. The manager's mutex covers the table alone, so commands and change
 * callbacks run without it and may use the manager themselves.
 */
#include "Core/ConsoleManager.h"

#include "Core/CaseBlind.h"
#include "Core/OutputDevice.h"
#include "Core/StringUtil.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>

namespace
{
    // Strict text-to-value conversions: the whole (trimmed) text must be the value.
    // The trimmed text without one leading '+'; empty when the sign is doubled.
    std::string_view Unsigned(std::string_view Text)
    {
        Text = StringUtil::Trim(Text);
        if (Text.empty() || Text.front() != '+') return Text;
        Text.remove_prefix(1);
        // std::from_chars takes '-' but not '+', so the plus is cut off here. Without this test
        // "+-5" would become "-5" and pass as a number. "++5" keeps its second plus and is refused
        // by from_chars.
        return !Text.empty() && Text.front() == '-' ? std::string_view() : Text;
    }

    // Gives nothing for empty text, trailing characters ("12abc"), numbers outside the range of
    // double ("1e999") and the words "inf" and "nan", which from_chars itself accepts.
    std::optional<double> ParseDouble(std::string_view Text)
    {
        Text = Unsigned(Text);
        if (Text.empty()) return std::nullopt;
        double Value = 0.0;
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        if (Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value)) return std::nullopt;
        return Value;
    }

    // Clamps before casting, because converting a floating-point number outside the range of an
    // integer type is undefined behaviour. For int32_t, 3e9 gives 2147483647. The limits of
    // int32_t and float are both exact in a double.
    template <class T>
    T SaturateTo(double Value)
    {
        constexpr double Lowest = static_cast<double>(std::numeric_limits<T>::lowest());
        constexpr double Highest = static_cast<double>(std::numeric_limits<T>::max());
        if (Value <= Lowest) return std::numeric_limits<T>::lowest();
        if (Value >= Highest) return std::numeric_limits<T>::max();
        return static_cast<T>(Value);
    }

    // Tries a whole number first, then a decimal one. "42" is read directly, "3000000000" fits the
    // 64-bit value and is clamped to 2147483647, and "-2.7" or "1e3" stop the integer parse early
    // and go through ParseDouble, giving -2 and 1000.
    std::optional<int32_t> ParseInt(std::string_view Text)
    {
        const std::string_view Digits = Unsigned(Text);
        int64_t Value = 0;
        const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
        if (End == Digits.data() + Digits.size() && !Digits.empty())
        {
            if (Error == std::errc()) return SaturateTo<int32_t>(static_cast<double>(Value));
            // Too many digits even for 64 bits. from_chars still moves End past all the digits, so
            // the text is known to be a whole number and its sign alone picks the limit.
            if (Error == std::errc::result_out_of_range)
            {
                return Digits.front() == '-' ? std::numeric_limits<int32_t>::lowest() : std::numeric_limits<int32_t>::max();
            }
        }
        // A decimal number is truncated towards zero.
        if (const std::optional<double> Decimal = ParseDouble(Text)) return SaturateTo<int32_t>(std::trunc(*Decimal));
        return std::nullopt;
    }

    std::optional<float> ParseFloat(std::string_view Text)
    {
        if (const std::optional<double> Value = ParseDouble(Text)) return SaturateTo<float>(*Value);
        return std::nullopt;
    }

    // Words are tried before numbers. Any number other than zero is true, so "2" and "0.5" are
    // true and "0.0" is false. Text that is neither, the empty text included, gives nothing
    // instead of false.
    std::optional<bool> ParseBool(std::string_view Text)
    {
        Text = StringUtil::Trim(Text);
        for (const char* Word : {"true", "on", "yes"})
        {
            if (CaseBlind::Equals(Text, Word)) return true;
        }
        for (const char* Word : {"false", "off", "no"})
        {
            if (CaseBlind::Equals(Text, Word)) return false;
        }
        if (const std::optional<double> Number = ParseDouble(Text)) return *Number != 0.0;
        return std::nullopt;
    }

    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f becomes "0.1". It adds no terminating zero, which is why the string is built from
    // Result.ptr.
    std::string FloatText(float Value)
    {
        char Buffer[32];
        const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
        return std::string(Buffer, Result.ptr);
    }

    // A variable of type int32_t, float, bool or std::string. The getters convert from whichever
    // type is stored, and the last else branch in them is the string case, so a further type would
    // need its own branch in each.
    template <class T>
    class FConsoleVariable final : public IConsoleVariable
    {
    public:
        // The flag mask drops any SetBy bits passed at registration, so a caller cannot claim a
        // priority there. With a Ref, the Default is stored in Own but never read, and the
        // referenced variable keeps the value it already has.
        FConsoleVariable(const std::string& InName, const std::string& InHelp, EConsoleVariableFlags InFlags, T Default, T* Ref)
            : IConsoleVariable(InName, InHelp, static_cast<EConsoleVariableFlags>(InFlags & ECVF_FlagMask)),
              Own(std::move(Default)), Value(Ref ? Ref : &Own)
        {
        }

        // A float is truncated towards zero and then clamped, so -2.7 gives -2. A string is parsed
        // on each call, and one that is not a number gives 0.
        int32_t GetInt() const override
        {
            if constexpr (std::is_same_v<T, int32_t>) return *Value;
            else if constexpr (std::is_same_v<T, float>) return SaturateTo<int32_t>(std::trunc(static_cast<double>(*Value)));
            else if constexpr (std::is_same_v<T, bool>) return *Value ? 1 : 0;
            else return ParseInt(*Value).value_or(0);
        }

        float GetFloat() const override
        {
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>) return static_cast<float>(*Value);
            else if constexpr (std::is_same_v<T, bool>) return *Value ? 1.0f : 0.0f;
            else return ParseFloat(*Value).value_or(0.0f);
        }

        // Numbers are compared with zero in their own type, so a float of 0.5 is true here
        // although GetInt returns 0 for it. A string goes through ParseBool, and unreadable text
        // counts as false.
        bool GetBool() const override
        {
            if constexpr (std::is_same_v<T, std::string>) return ParseBool(*Value).value_or(false);
            else return *Value != T{};
        }

        // The text of an int, float or bool can be given back to Store and yields the same value,
        // provided a float is finite.
        std::string GetString() const override
        {
            if constexpr (std::is_same_v<T, int32_t>) return std::to_string(*Value);
            else if constexpr (std::is_same_v<T, float>) return FloatText(*Value);
            else if constexpr (std::is_same_v<T, bool>) return *Value ? "true" : "false";
            else return *Value;
        }

        const char* GetTypeName() const override
        {
            if constexpr (std::is_same_v<T, int32_t>) return "int";
            else if constexpr (std::is_same_v<T, float>) return "float";
            else if constexpr (std::is_same_v<T, bool>) return "bool";
            else return "string";
        }

    protected:
        // Parses into a temporary first, so a refused text leaves the current value untouched.
        // Strings accept everything and are kept exactly as given, without trimming. Priorities
        // and callbacks are the business of IConsoleVariable::Set, which calls this.
        bool Store(const std::string& Text) override
        {
            if constexpr (std::is_same_v<T, std::string>)
            {
                *Value = Text;
                return true;
            }
            else
            {
                std::optional<T> Parsed;
                if constexpr (std::is_same_v<T, int32_t>) Parsed = ParseInt(Text);
                else if constexpr (std::is_same_v<T, float>) Parsed = ParseFloat(Text);
                else Parsed = ParseBool(Text);
                if (!Parsed) return false;
                *Value = *Parsed;
                return true;
            }
        }

    private:
        T Own;
        // Points at Own or at the variable given at registration, and all reads and writes go
        // through it. A referenced variable must therefore outlive this object, and a copy of this
        // object would still point at the first one's Own.
        T* Value;
    };

    // Holds a command as one function signature, whichever delegate type it was registered with.
    // Execute passes on the result of Run, which is false when the delegate is no longer bound.
    class FConsoleCommand final : public IConsoleCommand
    {
    public:
        using FRun = std::function<bool(const std::vector<std::string>&, UWorld*, FOutputDevice&)>;

        FConsoleCommand(const std::string& InName, const std::string& InHelp, EConsoleVariableFlags InFlags, FRun InRun)
            : IConsoleCommand(InName, InHelp, static_cast<EConsoleVariableFlags>(InFlags & ECVF_FlagMask)), Run(std::move(InRun))
        {
        }

        bool Execute(const std::vector<std::string>& Args, UWorld* World, FOutputDevice& Ar) override
        {
            return Run(Args, World, Ar);
        }

    private:
        FRun Run;
    };

    class FConsoleManager final : public IConsoleManager
    {
    public:
        IConsoleVariable* RegisterConsoleVariable(const char* Name, int32_t Default, const char* Help, EConsoleVariableFlags Flags) override
        {
            return AddVariable<int32_t>(Name, Help, Flags, Default, nullptr);
        }
        IConsoleVariable* RegisterConsoleVariable(const char* Name, float Default, const char* Help, EConsoleVariableFlags Flags) override
        {
            // An infinite or NaN default is replaced by 0, in line with ParseDouble, which refuses
            // such values as text.
            return AddVariable<float>(Name, Help, Flags, std::isfinite(Default) ? Default : 0.0f, nullptr);
        }
        IConsoleVariable* RegisterConsoleVariable(const char* Name, bool Default, const char* Help, EConsoleVariableFlags Flags) override
        {
            return AddVariable<bool>(Name, Help, Flags, Default, nullptr);
        }
        IConsoleVariable* RegisterConsoleVariable(const char* Name, const std::string& Default, const char* Help, EConsoleVariableFlags Flags) override
        {
            return AddVariable<std::string>(Name, Help, Flags, Default, nullptr);
        }

        IConsoleVariable* RegisterConsoleVariableRef(const char* Name, int32_t& Ref, const char* Help, EConsoleVariableFlags Flags) override
        {
            // The 0 only fills the unused Own. The starting value is whatever Ref holds at this
            // moment, and code that changes Ref directly bypasses priorities and callbacks.
            return AddVariable<int32_t>(Name, Help, Flags, 0, &Ref);
        }
        IConsoleVariable* RegisterConsoleVariableRef(const char* Name, float& Ref, const char* Help, EConsoleVariableFlags Flags) override
        {
            return AddVariable<float>(Name, Help, Flags, 0.0f, &Ref);
        }
        IConsoleVariable* RegisterConsoleVariableRef(const char* Name, bool& Ref, const char* Help, EConsoleVariableFlags Flags) override
        {
            return AddVariable<bool>(Name, Help, Flags, false, &Ref);
        }
        IConsoleVariable* RegisterConsoleVariableRef(const char* Name, std::string& Ref, const char* Help, EConsoleVariableFlags Flags) override
        {
            return AddVariable<std::string>(Name, Help, Flags, std::string(), &Ref);
        }

        IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandDelegate& Command, EConsoleVariableFlags Flags) override
        {
            // Each command overload captures its own copy of the delegate and drops the arguments
            // that delegate type does not take. Command is also passed by itself so that
            // AddCommand can check that it is bound.
            return AddCommand(Name, Help, Flags, Command, [Command](const std::vector<std::string>&, UWorld*, FOutputDevice&) {
                return Command.ExecuteIfBound();
            });
        }
        IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithArgsDelegate& Command, EConsoleVariableFlags Flags) override
        {
            return AddCommand(Name, Help, Flags, Command, [Command](const std::vector<std::string>& Args, UWorld*, FOutputDevice&) {
                return Command.ExecuteIfBound(Args);
            });
        }
        IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithWorldDelegate& Command, EConsoleVariableFlags Flags) override
        {
            return AddCommand(Name, Help, Flags, Command, [Command](const std::vector<std::string>&, UWorld* World, FOutputDevice&) {
                return Command.ExecuteIfBound(World);
            });
        }
        IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, EConsoleVariableFlags Flags) override
        {
            return AddCommand(Name, Help, Flags, Command, [Command](const std::vector<std::string>& Args, UWorld* World, FOutputDevice&) {
                return Command.ExecuteIfBound(Args, World);
            });
        }
        IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, EConsoleVariableFlags Flags) override
        {
            return AddCommand(Name, Help, Flags, Command, [Command](const std::vector<std::string>& Args, UWorld* World, FOutputDevice& Ar) {
                return Command.ExecuteIfBound(Args, World, Ar);
            });
        }
        IConsoleCommand* RegisterConsoleCommand(const char* Name, const char* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, EConsoleVariableFlags Flags) override
        {
            return AddCommand(Name, Help, Flags, Command, [Command](const std::vector<std::string>&, UWorld*, FOutputDevice& Ar) {
                return Command.ExecuteIfBound(Ar);
            });
        }

        // The caller gets a plain pointer that does not keep the object alive. It is valid only
        // while the object stays registered, so it must not be used after UnregisterConsoleObject.
        IConsoleObject* FindConsoleObject(const char* Name) const override
        {
            return Find(Name).get();
        }

        // Erasing gives up the table's share of the object, which dies at once unless
        // ProcessUserConsoleInput is still holding it. Null matches nothing, since no entry holds
        // a null object.
        void UnregisterConsoleObject(IConsoleObject* Object) override
        {
            // Matched by address, never dereferenced: it may be gone already.
            std::lock_guard Lock(Mutex);
            std::erase_if(Objects, [Object](const auto& Entry) { return Entry.second.get() == Object; });
        }

        void UnregisterConsoleObject(const char* Name) override
        {
            if (!Name) return;
            std::lock_guard Lock(Mutex);
            Objects.erase(std::string(Name));
        }

        // Returns true when the first word names a registered object, even if the command could
        // not run or the value was refused; those cases are reported through Ar. False means an
        // empty line or an unknown name, and nothing is logged.
        bool ProcessUserConsoleInput(const char* Input, FOutputDevice& Ar, UWorld* World) override
        {
            std::vector<std::string> Words = SplitConsoleLine(Input);
            if (Words.empty()) return false;
            // Held so that a command may unregister itself while it runs.
            const std::shared_ptr<IConsoleObject> Object = Find(Words.front().c_str());
            if (!Object) return false;
            const std::vector<std::string> Args(Words.begin() + 1, Words.end());

            if (IConsoleCommand* Command = Object->AsCommand())
            {
                if (!Command->Execute(Args, World, Ar)) Ar.Log(Printf("%s: the command is no longer available", Command->GetName().c_str()));
                return true;
            }
            // AddVariable and AddCommand are the only callers of Insert, so an object that is not
            // a command is a variable.
            IConsoleVariable* Variable = Object->AsVariable();
            const char* Name = Variable->GetName().c_str();
            if (Args.empty())
            {
                Ar.Log(Printf("%s = \"%s\"  LastSetBy: %s", Name, Variable->GetString().c_str(),
                              GetConsoleVariableSetByName(Variable->GetSetBy())));
            }
            else if (Args.size() == 1 && Args.front() == "?")
            {
                // Tested before the read-only flag, so help is available for read-only variables
                // too. As quotes are already gone from the words, a lone "?" asks for help even
                // when typed in quotes and cannot be set as a value from here.
                Ar.Log(Printf("Help for '%s': %s", Name, Variable->GetHelp().c_str()));
            }
            else if (Variable->TestFlags(ECVF_ReadOnly))
            {
                Ar.Log(Printf("'%s' is read only", Name));
            }
            else
            {
                // Unquoted words are joined with a single blank, so typing a   b stores "a b",
                // while "a   b" in quotes is one word and keeps its blanks. A typed "" arrives as
                // one empty argument and empties a string variable.
                const std::string Value = StringUtil::Join(Args, " ");
                if (Variable->Set(Value, ECVF_SetByConsole))
                {
                    Ar.Log(Printf("%s = \"%s\"", Name, Variable->GetString().c_str()));
                }
                else
                {
                    // Bad text is the only reason left for a refusal: read-only variables were
                    // handled above, and no priority ranks higher than ECVF_SetByConsole.
                    Ar.Log(Printf("'%s' is not a valid %s value for %s", Value.c_str(), Variable->GetTypeName(), Name));
                }
            }
            return true;
        }

    private:
        // Refuses null, empty names and the characters that SplitConsoleLine treats as separators
        // or quotes, so that a name can be typed as one plain word. The two lists must stay the
        // same.
        static bool IsValidName(const char* Name)
        {
            if (!Name || !*Name) return false;
            for (const char* Char = Name; *Char; ++Char)
            {
                if (*Char == ' ' || *Char == '\t' || *Char == '\r' || *Char == '\n' || *Char == '"') return false;
            }
            return true;
        }

        // Returns a shared pointer copied under the lock, so the object stays alive for the caller
        // even if another thread unregisters it right afterwards.
        std::shared_ptr<IConsoleObject> Find(const char* Name) const
        {
            if (!Name) return nullptr;
            std::lock_guard Lock(Mutex);
            const auto Found = Objects.find(std::string_view(Name));
            return Found != Objects.end() ? Found->second : nullptr;
        }

        // The lookup and the insertion share one lock, so two threads cannot both register a name.
        // The first registration stays; a later one gets null and its object is destroyed, so
        // callers must check the result.
        template <class O>
        O* Insert(const char* Name, std::shared_ptr<O> Object)
        {
            std::lock_guard Lock(Mutex);
            if (Objects.count(std::string_view(Name)))
            {
                UE_LOG(LogCore, Warning, "A console object named '%s' already exists", Name);
                return nullptr;
            }
            // Taken before the move, which leaves Object empty.
            O* Raw = Object.get();
            Objects.emplace(Name, std::move(Object));
            return Raw;
        }

        template <class T>
        IConsoleVariable* AddVariable(const char* Name, const char* Help, EConsoleVariableFlags Flags, T Default, T* Ref)
        {
            if (!IsValidName(Name))
            {
                UE_LOG(LogCore, Warning, "Invalid console variable name '%s'", Name ? Name : "");
                return nullptr;
            }
            return Insert<IConsoleVariable>(Name, std::make_shared<FConsoleVariable<T>>(Name, Help ? Help : "", Flags, std::move(Default), Ref));
        }

        template <class D>
        IConsoleCommand* AddCommand(const char* Name, const char* Help, EConsoleVariableFlags Flags, const D& Command, FConsoleCommand::FRun Run)
        {
            // A delegate must be bound when it is registered. It may become unbound later, in
            // which case the command stays in the table and ProcessUserConsoleInput reports it as
            // no longer available.
            if (!IsValidName(Name) || !Command.IsBound())
            {
                UE_LOG(LogCore, Warning, "Console command '%s' not registered: invalid name or unbound delegate", Name ? Name : "");
                return nullptr;
            }
            return Insert<IConsoleCommand>(Name, std::make_shared<FConsoleCommand>(Name, Help ? Help : "", Flags, std::move(Run)));
        }

        // Not recursive, so no method may call Find or Insert while holding it, and it must be
        // released before a command or callback runs.
        mutable std::mutex Mutex;
        TCaseBlindMap<std::shared_ptr<IConsoleObject>> Objects;
    };
}

const char* GetConsoleVariableSetByName(EConsoleVariableFlags Flags)
{
    // Masks out the other flags first, so the complete flags of a variable can be passed in.
    switch (static_cast<EConsoleVariableFlags>(Flags & ECVF_SetByMask))
    {
    case ECVF_SetByConstructor: return "Constructor";
    case ECVF_SetByScalability: return "Scalability";
    case ECVF_SetByGameSetting: return "GameSetting";
    case ECVF_SetByProjectSetting: return "ProjectSetting";
    case ECVF_SetBySystemSettingsIni: return "SystemSettingsIni";
    case ECVF_SetByDeviceProfile: return "DeviceProfile";
    case ECVF_SetByGameOverride: return "GameOverride";
    case ECVF_SetByConsoleVariablesIni: return "ConsoleVariablesIni";
    case ECVF_SetByCommandline: return "Commandline";
    case ECVF_SetByCode: return "Code";
    case ECVF_SetByConsole: return "Console";
    default: return "Unknown";
    }
}

// A source may replace a value set by itself or by one of lower priority. Once the console has set
// a variable, only the console can set it again. ECVF_ReadOnly stops console changes alone; the
// other sources can still set such a variable. Priorities above ECVF_SetByConsole are refused.
bool IConsoleVariable::CanBeSetBy(EConsoleVariableFlags SetBy) const
{
    const uint32_t Priority = SetBy & ECVF_SetByMask;
    if (Priority > ECVF_SetByConsole) return false;
    if (Priority == ECVF_SetByConsole && TestFlags(ECVF_ReadOnly)) return false;
    return Priority >= static_cast<uint32_t>(GetSetBy());
}

// Null counts as empty text, which a string accepts and the other types refuse. A failure at
// either check leaves value, source and callbacks alone. On success the new source replaces the
// old one while the ordinary flags stay; flags other than the source in SetBy are ignored.
bool IConsoleVariable::Set(const char* Value, EConsoleVariableFlags SetBy)
{
    if (!CanBeSetBy(SetBy)) return false;
    if (!Store(Value ? Value : "")) return false;
    Flags = static_cast<EConsoleVariableFlags>((Flags & ECVF_FlagMask) | (SetBy & ECVF_SetByMask));
    // Comes last so that callbacks see the new value and its source. It is sent after every
    // successful Set, even when the value is the same as before.
    OnChanged.Broadcast(this);
    return true;
}

bool IConsoleVariable::Set(int32_t Value, EConsoleVariableFlags SetBy)
{
    return Set(std::to_string(Value), SetBy);
}

bool IConsoleVariable::Set(float Value, EConsoleVariableFlags SetBy)
{
    // Going through text lets the target type decide: 2.7f set on an int variable becomes 2. An
    // infinite or NaN value becomes a word that the int, float and bool parsers refuse.
    return Set(FloatText(Value), SetBy);
}

bool IConsoleVariable::Set(bool Value, EConsoleVariableFlags SetBy)
{
    // "1" and "0" are readable by the int, float and bool parsers alike, whereas "true" would be
    // refused by the first two. A string variable ends up holding "1" or "0".
    return Set(Value ? "1" : "0", SetBy);
}

IConsoleManager& IConsoleManager::Get()
{
    // Built on the first call, in a way that is thread-safe, so static initialisers in other
    // source files can register objects whatever order they run in.
    static FConsoleManager Manager;
    return Manager;
}

// Quotes group text and are dropped, and they may start or end in the middle of a word: the line
// say "a b"c "" gives the words say, a bc and an empty one. There is no escape for a quote
// character, and an unclosed quote runs to the end of the line.
std::vector<std::string> IConsoleManager::SplitConsoleLine(const char* Input)
{
    std::vector<std::string> Words;
    if (!Input) return Words;
    std::string Word;
    bool bInWord = false;
    bool bQuoted = false;
    for (const char* Char = Input; *Char; ++Char)
    {
        const char C = *Char;
        if (C == '"')
        {
            bQuoted = !bQuoted;
            // Marks a word as begun even if no character follows, which is how "" yields an empty
            // word instead of nothing.
            bInWord = true;
        }
        else if (!bQuoted && (C == ' ' || C == '\t' || C == '\r' || C == '\n'))
        {
            if (bInWord) Words.push_back(std::move(Word));
            // A moved-from string has an unspecified content, so it is cleared before the next
            // word is collected. Several separators in a row add no empty words, because bInWord
            // is false after the first.
            Word.clear();
            bInWord = false;
        }
        else
        {
            Word += C;
            bInWord = true;
        }
    }
    // The last word has no separator after it and is added here.
    if (bInWord) Words.push_back(std::move(Word));
    return Words;
}
