/*
 * Keeps the arguments in one process-wide list and searches it afresh for each query. HasFlag and
 * GetValues both recognise the "=value" form through InlineValue, and GetValue is the last entry
 * of GetValues. The list has no lock, and GetArguments returns a reference to it, so setting it
 * again changes what earlier callers hold.
 */
#include "Core/CommandLine.h"

namespace
{
    std::vector<std::string>& Arguments()
    {
        static std::vector<std::string> Instance;
        return Instance;
    }

    // "--name=value" -> value; nullopt when the argument is another option.
    std::optional<std::string_view> InlineValue(std::string_view Argument, std::string_view Name)
    {
        // The character after the name must be "=": for "--frames", "--frames=10" gives "10",
        // while "--framesize=10" is another option.
        if (Argument.size() > Name.size() && Argument.starts_with(Name) && Argument[Name.size()] == '=')
        {
            return Argument.substr(Name.size() + 1);
        }
        return std::nullopt;
    }

    std::string Quote(const std::string& Argument)
    {
        // An empty argument is quoted too, or it would vanish from the joined line.
        if (!Argument.empty() && Argument.find_first_of(" \t\"'\\") == std::string::npos) return Argument;
        std::string Out = "\"";
        for (char C : Argument)
        {
            if (C == '"' || C == '\\') Out += '\\';
            Out += C;
        }
        return Out + "\"";
    }
}

void FCommandLine::Set(int Argc, const char* const* Argv)
{
    std::vector<std::string> List;
    for (int I = 1; I < Argc && Argv; ++I)
    {
        if (Argv[I]) List.emplace_back(Argv[I]);
    }
    Set(std::move(List));
}

void FCommandLine::Set(std::vector<std::string> List)
{
    Arguments() = std::move(List);
}

std::string FCommandLine::Get()
{
    std::string Out;
    for (const std::string& Argument : Arguments())
    {
        if (!Out.empty()) Out += ' ';
        Out += Quote(Argument);
    }
    return Out;
}

const std::vector<std::string>& FCommandLine::GetArguments()
{
    return Arguments();
}

bool FCommandLine::HasFlag(std::string_view Name)
{
    for (const std::string& Argument : Arguments())
    {
        if (Argument == Name || InlineValue(Argument, Name)) return true;
    }
    return false;
}

std::vector<std::string> FCommandLine::GetValues(std::string_view Name)
{
    std::vector<std::string> Values;
    const std::vector<std::string>& List = Arguments();
    for (size_t I = 0; I < List.size(); ++I)
    {
        if (const std::optional<std::string_view> Inline = InlineValue(List[I], Name))
        {
            Values.emplace_back(*Inline);
        }
        else if (List[I] == Name && I + 1 < List.size())
        {
            // Stepping over the value keeps it from being read as an option: "--exec --exec x"
            // gives the single value "--exec".
            Values.push_back(List[++I]);
        }
    }
    return Values;
}

std::optional<std::string> FCommandLine::GetValue(std::string_view Name)
{
    std::vector<std::string> Values = GetValues(Name);
    if (Values.empty()) return std::nullopt;
    return std::move(Values.back());
}
