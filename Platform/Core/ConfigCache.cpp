/*
 * Keeps each ini file as sections of ordered key and value pairs, and saves only what differs from
 * its default layers. Reads end in GetArray, which asks the command-line values first and then the
 * file's Current data; writes end in FFile::Set, which marks the file dirty. Flush writes the
 * Difference between Base and Current in a form that ApplyLayer reads back over the same defaults.
 * FindFile, FindCommandLineValue and FFile's methods take no lock themselves: the public methods
 * that reach them hold Mutex.
 */
#include "Core/ConfigCache.h"

#include "Core/CaseBlind.h"
#include "Core/CommandLine.h"
#include "Core/FileHelper.h"
#include "Core/Lex.h"
#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"

#include <algorithm>
#include <charconv>

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

std::string GGameIni;
std::string GGameUserSettingsIni;
std::string GEngineIni;
// Owned by InitializeConfigSystem and ShutdownConfigSystem; null before the first and after the
// second.
FConfigCacheIni* GConfig = nullptr;

namespace
{
    // Config files are small; order is kept as written.
    struct FSection
    {
        std::string Name;
        // A key with several values has one pair for each, so a key without pairs is the same as a
        // missing key.
        std::vector<std::pair<std::string, std::string>> Pairs;

        // Returns the values in file order; an empty result is how the callers recognise a missing
        // key.
        std::vector<std::string> Values(std::string_view Key) const
        {
            std::vector<std::string> Out;
            for (const auto& [K, V] : Pairs)
            {
                if (CaseBlind::Equals(K, Key)) Out.push_back(V);
            }
            return Out;
        }

        size_t RemoveAll(std::string_view Key)
        {
            return std::erase_if(Pairs, [&](const auto& Pair) { return CaseBlind::Equals(Pair.first, Key); });
        }

        // Distinct keys in order of first appearance.
        std::vector<std::string> Keys() const
        {
            std::vector<std::string> Out;
            for (const auto& Pair : Pairs)
            {
                // The first spelling of a key stands for all: pairs "Map", "map" and "Size" give
                // "Map" and "Size".
                if (std::none_of(Out.begin(), Out.end(), [&](const std::string& K) { return CaseBlind::Equals(K, Pair.first); }))
                {
                    Out.push_back(Pair.first);
                }
            }
            return Out;
        }
    };

    struct FConfigData
    {
        std::vector<FSection> Sections;

        // The pointer leads into Sections, so adding a section may invalidate it.
        const FSection* Find(std::string_view Name) const
        {
            for (const FSection& Section : Sections)
            {
                if (CaseBlind::Equals(Section.Name, Name)) return &Section;
            }
            return nullptr;
        }

        FSection& FindOrAdd(std::string_view Name)
        {
            if (const FSection* Found = Find(Name)) return const_cast<FSection&>(*Found);
            Sections.push_back(FSection{std::string(Name), {}});
            // The reference holds until the next section is added, since push_back may move them
            // all.
            return Sections.back();
        }

        // Applies one file's text over what lower files gave.
        void ApplyLayer(std::string_view Text)
        {
            // Pairs before the first section header have no section to go to and are skipped. Each
            // header sets the pointer anew, so it does not outlive a reallocation in FindOrAdd.
            FSection* Section = nullptr;
            // Keys already given plainly in this file, per section: the first
            // plain line of a key replaces, later ones add.
            std::vector<std::pair<std::string, std::string>> PlainSeen;
            for (const std::string& RawLine : StringUtil::Split(Text, "\n"))
            {
                std::string_view Line = StringUtil::Trim(RawLine);
                if (Line.empty() || Line[0] == ';' || Line[0] == '#') continue;
                if (Line[0] == '[')
                {
                    // A lone "[" does not end in "]", so the length passed to substr cannot fall
                    // below zero.
                    if (Line.back() == ']') Section = &FindOrAdd(StringUtil::Trim(Line.substr(1, Line.size() - 2)));
                    continue;
                }
                if (!Section) continue;
                char Op = ' ';
                if (Line[0] == '+' || Line[0] == '-' || Line[0] == '.' || Line[0] == '!')
                {
                    Op = Line[0];
                    Line.remove_prefix(1);
                }
                const size_t Equals = Line.find('=');
                // Only "!" works on a key alone; every other operation needs a value, even an
                // empty one as in "Key=".
                if (Equals == std::string_view::npos && Op != '!') continue;
                // Without "=", the position is npos and substr takes the whole line as the key.
                const std::string Key(StringUtil::Trim(Line.substr(0, Equals)));
                const std::string Value(Equals == std::string_view::npos ? std::string_view() : StringUtil::Trim(Line.substr(Equals + 1)));
                if (Key.empty()) continue;
                switch (Op)
                {
                case '!':
                    Section->RemoveAll(Key);
                    break;
                case '-':
                    // Removes the pairs with exactly this value: keys match without regard to
                    // case, but values must match in case too.
                    std::erase_if(Section->Pairs, [&](const auto& Pair) { return CaseBlind::Equals(Pair.first, Key) && Pair.second == Value; });
                    break;
                case '+':
                {
                    const std::vector<std::string> Existing = Section->Values(Key);
                    // "+" adds a value only when the key does not have it yet, whereas "." below
                    // adds it even as a duplicate.
                    if (std::find(Existing.begin(), Existing.end(), Value) == Existing.end()) Section->Pairs.emplace_back(Key, Value);
                    break;
                }
                case '.':
                    Section->Pairs.emplace_back(Key, Value);
                    break;
                default:
                {
                    // PlainSeen lasts for the whole layer, so a section whose header appears twice
                    // in one file still counts as one.
                    const bool bSeen = std::any_of(PlainSeen.begin(), PlainSeen.end(), [&](const auto& Seen)
                    {
                        return CaseBlind::Equals(Seen.first, Section->Name) && CaseBlind::Equals(Seen.second, Key);
                    });
                    if (!bSeen)
                    {
                        // Drops what lower layers gave, and anything added earlier in this file.
                        // With A=1 from below, the lines "A=2" and "A=3" leave 2 and 3: the first
                        // removes 1, the second finds the key in PlainSeen and only adds.
                        Section->RemoveAll(Key);
                        PlainSeen.emplace_back(Section->Name, Key);
                    }
                    Section->Pairs.emplace_back(Key, Value);
                    break;
                }
                }
            }
        }
    };

    // Each pair is saved as one line, so a line break inside a value would be read back as the
    // start of another line.
    std::string OneLine(std::string_view Text)
    {
        std::string Out(Text);
        std::replace(Out.begin(), Out.end(), '\n', ' ');
        std::replace(Out.begin(), Out.end(), '\r', ' ');
        return Out;
    }

    // The text of a file holding what Current changes over Base.
    std::string Difference(const FConfigData& Base, const FConfigData& Current)
    {
        std::string Out;
        for (const FSection& Section : Current.Sections)
        {
            const FSection* BaseSection = Base.Find(Section.Name);
            std::string Lines;
            for (const std::string& Key : Section.Keys())
            {
                const std::vector<std::string> Values = Section.Values(Key);
                // A key is written in full or not at all. If the base has A=1 and A=2 and the
                // current data adds 3, all three are written as plain lines, because the first
                // plain line will discard the base values on loading. Without a base section,
                // every key is written.
                if (BaseSection && BaseSection->Values(Key) == Values) continue;
                for (const std::string& Value : Values) Lines += OneLine(Key) + "=" + OneLine(Value) + "\n";
            }
            if (BaseSection)
            {
                for (const std::string& Key : BaseSection->Keys())
                {
                    // A key that exists only in the base was removed, and needs "!" or the
                    // defaults would bring it back at the next load.
                    if (Section.Values(Key).empty()) Lines += "!" + OneLine(Key) + "\n";
                }
            }
            // An unchanged section leaves no trace, but a new one gets its header even without
            // keys, so that it still exists after reloading.
            if (Lines.empty() && BaseSection) continue;
            if (!Out.empty()) Out += "\n";
            Out += "[" + OneLine(Section.Name) + "]\n" + Lines;
        }
        return Out;
    }

    std::string FloatText(double Value, bool bSingle)
    {
        char Buffer[64];
        // Gives the shortest text that reads back as the same number. A float must be converted as
        // a float: 0.1f would otherwise come out as 0.10000000149011612.
        const auto Result = bSingle ? std::to_chars(Buffer, Buffer + sizeof(Buffer), static_cast<float>(Value))
                                    : std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
        // to_chars writes no terminating zero, so the end comes from the returned pointer.
        return std::string(Buffer, Result.ptr);
    }
}

// One ini file in two states: Base is the result of the default layers alone, Current has the
// saved file and later changes on top. Setting values touches only Current, because Base is what
// Difference measures against.
struct FConfigCacheIni::FFile
{
    std::vector<std::string> BasePaths;
    std::string SavedPath;
    // False makes the next access read the files from disk.
    bool bLoaded = false;
    bool bDirty = false;
    FConfigData Base;
    FConfigData Current;

    void Load()
    {
        // Returning here also protects unsaved changes, which a second read would overwrite.
        if (bLoaded) return;
        Base = {};
        for (const std::string& Path : BasePaths)
        {
            std::string Text;
            // Later paths are applied over earlier ones; a file that cannot be loaded contributes
            // nothing.
            if (FFileHelper::LoadFileToString(Text, Path)) Base.ApplyLayer(Text);
        }
        // The saved file holds only differences, so it has to be applied to a copy of the
        // defaults.
        Current = Base;
        std::string Text;
        if (FFileHelper::LoadFileToString(Text, SavedPath)) Current.ApplyLayer(Text);
        bLoaded = true;
        bDirty = false;
    }

    // Loads on first use. The result points into Current and must be used before the lock is
    // released.
    const FSection* Section(std::string_view Name)
    {
        Load();
        return Current.Find(Name);
    }

    // Replaces every value of Key; marks the file changed when it is.
    void Set(std::string_view SectionName, std::string_view Key, const std::vector<std::string>& Values)
    {
        Load();
        const FSection* Existing = Current.Find(SectionName);
        // Setting what is already there leaves the file clean, so no write follows.
        if (Existing && Existing->Values(Key) == Values) return;
        // Removing a key from a section that does not exist must not create that section.
        if (!Existing && Values.empty()) return;
        FSection& Target = Current.FindOrAdd(SectionName);
        // Keep the key's place in the section when it is already there.
        auto Place = std::find_if(Target.Pairs.begin(), Target.Pairs.end(), [&](const auto& Pair) { return CaseBlind::Equals(Pair.first, Key); });
        // An index is kept because RemoveAll invalidates the iterator, and the spelling is copied
        // for the same reason.
        const size_t At = static_cast<size_t>(Place - Target.Pairs.begin());
        const std::string Spelling = Place != Target.Pairs.end() ? Place->first : std::string(Key);
        Target.RemoveAll(Key);
        for (size_t I = 0; I < Values.size(); ++I)
        {
            // Place was the first match, so no pair before it was removed and the index still
            // fits. Setting A to 5 and 6 in X=0, A=1, Y=2, A=3 finds index 1, leaves X and Y, and
            // ends as X=0, A=5, A=6, Y=2. A new key has the old size as its index and is appended.
            Target.Pairs.insert(Target.Pairs.begin() + static_cast<std::ptrdiff_t>(std::min(At + I, Target.Pairs.size())), {Spelling, Values[I]});
        }
        bDirty = true;
    }

    bool Write()
    {
        if (!bDirty) return true;
        // The text is saved even when it is empty: values set back to their defaults must also
        // disappear from the saved file.
        const std::string Text = Difference(Base, Current);
        if (!FFileHelper::SaveStringToFile(Text, SavedPath))
        {
            UE_LOG(LogConfig, Warning, "Could not write %s", SavedPath.c_str());
            // The file stays dirty after a failure, so a later Flush tries again.
            return false;
        }
        bDirty = false;
        return true;
    }
};

// Defined here, below FFile, because destroying a unique_ptr to it needs the complete type.
FConfigCacheIni::FConfigCacheIni() = default;
FConfigCacheIni::~FConfigCacheIni() = default;

void FConfigCacheIni::InitializeConfigSystem()
{
    // Saves and deletes an earlier cache, so the system can be initialised again.
    ShutdownConfigSystem();
    const std::string ConfigDir = FPaths::ProjectConfigDir();
    const std::string SavedDir = FPaths::GeneratedConfigDir() + "Linux/";
    auto* Config = new FConfigCacheIni();
    // The generated path serves as the global's value, the key in Files and the place to save.
    // "Game" reads DefaultGame.ini from the project's config folder as its base and saves to
    // Game.ini in the generated one.
    const auto Define = [&](std::string& Global, const char* Name)
    {
        Global = SavedDir + Name + ".ini";
        Config->Define(Global, {ConfigDir + "Default" + Name + ".ini"}, Global);
    };
    Define(GGameIni, "Game");
    Define(GGameUserSettingsIni, "GameUserSettings");
    Define(GEngineIni, "Engine");
    for (const std::string& Argument : FCommandLine::GetArguments())
    {
        if (!Argument.starts_with("-ini:")) continue;
        std::optional<FCommandLineValue> Value = ParseCommandLineValue(Argument);
        if (!Value)
        {
            UE_LOG(LogConfig, Warning, "Ignored %s: the form is -ini:Game:[Section]:Key=Value", Argument.c_str());
            continue;
        }
        // ParseCommandLineValue lets through three file names only, so whatever is neither of the
        // first two is "Game".
        const std::string& Filename = CaseBlind::Equals(Value->File, "Engine")             ? GEngineIni
                                      : CaseBlind::Equals(Value->File, "GameUserSettings") ? GGameUserSettingsIni
                                                                                            : GGameIni;
        // Stored apart from the files' data: GetArray looks here first, and Flush never writes
        // these values to disk.
        Config->CommandLineValues.emplace_back(Filename, std::move(*Value));
    }
    // Set last, so that GConfig points only to a cache with its files and command-line values in
    // place.
    GConfig = Config;
}

// Splits at ":[", "]:" and the first "=" after them. "-ini:Game:[Audio]:Volume=0.5" loses its
// prefix, then the marks are found at 4, 11 and 19, which gives "Game", "Audio", "Volume" and
// "0.5".
std::optional<FConfigCacheIni::FCommandLineValue> FConfigCacheIni::ParseCommandLineValue(std::string_view Argument)
{
    constexpr std::string_view Prefix = "-ini:";
    if (!Argument.starts_with(Prefix)) return std::nullopt;
    Argument.remove_prefix(Prefix.size());
    const size_t FileEnd = Argument.find(":[");
    const size_t SectionEnd = Argument.find("]:", FileEnd == std::string_view::npos ? 0 : FileEnd);
    if (FileEnd == std::string_view::npos || SectionEnd == std::string_view::npos) return std::nullopt;
    // Searching from behind "]:" lets a section name contain "=", and since the first one ends the
    // key, a value may contain more.
    const size_t Equals = Argument.find('=', SectionEnd + 2);
    if (Equals == std::string_view::npos) return std::nullopt;
    FCommandLineValue Value;
    Value.File = std::string(Argument.substr(0, FileEnd));
    Value.Section = std::string(StringUtil::Trim(Argument.substr(FileEnd + 2, SectionEnd - FileEnd - 2)));
    Value.Key = std::string(StringUtil::Trim(Argument.substr(SectionEnd + 2, Equals - SectionEnd - 2)));
    Value.Value = std::string(StringUtil::Trim(Argument.substr(Equals + 1)));
    const bool bKnownFile = CaseBlind::Equals(Value.File, "Game") || CaseBlind::Equals(Value.File, "Engine") ||
                            CaseBlind::Equals(Value.File, "GameUserSettings");
    // An empty value is accepted, as it is in a file; an unknown file, empty section or empty key
    // is not.
    if (!bKnownFile || Value.Section.empty() || Value.Key.empty()) return std::nullopt;
    return Value;
}

const std::string* FConfigCacheIni::FindCommandLineValue(std::string_view Section, std::string_view Key, const std::string& Filename) const
{
    // Searched from the back, so the last of several arguments for the same key wins.
    for (auto It = CommandLineValues.rbegin(); It != CommandLineValues.rend(); ++It)
    {
        const FCommandLineValue& Value = It->second;
        if (It->first == Filename && CaseBlind::Equals(Value.Section, Section) && CaseBlind::Equals(Value.Key, Key)) return &Value.Value;
    }
    return nullptr;
}

void FConfigCacheIni::ShutdownConfigSystem()
{
    if (!GConfig) return;
    // Writes changed files but keeps them loaded, since the whole cache is deleted next.
    GConfig->Flush(false);
    delete GConfig;
    GConfig = nullptr;
}

void FConfigCacheIni::Define(const std::string& Filename, std::vector<std::string> BasePaths, const std::string& SavedPath)
{
    std::lock_guard Lock(Mutex);
    auto File = std::make_unique<FFile>();
    File->BasePaths = std::move(BasePaths);
    File->SavedPath = SavedPath;
    File->Load();
    // An earlier entry of the same name is replaced, not merged.
    Files[Filename] = std::move(File);
}

// Never fails for a non-empty name: an unknown file gets an entry without default layers that is
// saved under its own name. It is read only when first used, as bLoaded starts out false.
FConfigCacheIni::FFile* FConfigCacheIni::FindFile(const std::string& Filename) const
{
    if (Filename.empty()) return nullptr;
    std::unique_ptr<FFile>& File = Files[Filename];
    if (!File)
    {
        File = std::make_unique<FFile>();
        File->SavedPath = Filename;
    }
    return File.get();
}

bool FConfigCacheIni::GetString(std::string_view Section, std::string_view Key, std::string& Value, const std::string& Filename) const
{
    std::vector<std::string> Values;
    if (GetArray(Section, Key, Values, Filename) == 0) return false;
    // Of several values the first one counts. When the key is missing, Value keeps what the caller
    // put there, so it can hold a default.
    Value = Values.front();
    return true;
}

bool FConfigCacheIni::GetBool(std::string_view Section, std::string_view Key, bool& Value, const std::string& Filename) const
{
    std::string Text;
    if (!GetString(Section, Key, Text, Filename)) return false;
    // The result says only that the key exists; what its text means is left to LexToBool.
    Value = LexToBool(Text);
    return true;
}

bool FConfigCacheIni::GetInt(std::string_view Section, std::string_view Key, int32_t& Value, const std::string& Filename) const
{
    std::string Text;
    // False covers both a missing key and text that is not a number.
    return GetString(Section, Key, Text, Filename) && LexTryParseString(Value, Text);
}

bool FConfigCacheIni::GetFloat(std::string_view Section, std::string_view Key, float& Value, const std::string& Filename) const
{
    std::string Text;
    return GetString(Section, Key, Text, Filename) && LexTryParseString(Value, Text);
}

bool FConfigCacheIni::GetDouble(std::string_view Section, std::string_view Key, double& Value, const std::string& Filename) const
{
    std::string Text;
    return GetString(Section, Key, Text, Filename) && LexTryParseString(Value, Text);
}

int32_t FConfigCacheIni::GetArray(std::string_view Section, std::string_view Key, std::vector<std::string>& Values,
                                  const std::string& Filename) const
{
    std::lock_guard Lock(Mutex);
    if (const std::string* Given = FindCommandLineValue(Section, Key, Filename))
    {
        // One command-line value hides the file's whole array, so the count is 1 even if the file
        // lists more.
        Values = {*Given};
        return 1;
    }
    FFile* File = FindFile(Filename);
    const FSection* Found = File ? File->Section(Section) : nullptr;
    // Unlike GetString, this clears the caller's list when nothing is found.
    Values = Found ? Found->Values(Key) : std::vector<std::string>();
    return static_cast<int32_t>(Values.size());
}

void FConfigCacheIni::SetString(std::string_view Section, std::string_view Key, std::string_view Value, const std::string& Filename)
{
    // Goes through SetArray, so a key that had several values is left with this one.
    SetArray(Section, Key, {std::string(Value)}, Filename);
}

void FConfigCacheIni::SetBool(std::string_view Section, std::string_view Key, bool Value, const std::string& Filename)
{
    SetString(Section, Key, Value ? "True" : "False", Filename);
}

void FConfigCacheIni::SetInt(std::string_view Section, std::string_view Key, int32_t Value, const std::string& Filename)
{
    SetString(Section, Key, std::to_string(Value), Filename);
}

void FConfigCacheIni::SetFloat(std::string_view Section, std::string_view Key, float Value, const std::string& Filename)
{
    SetString(Section, Key, FloatText(Value, true), Filename);
}

void FConfigCacheIni::SetDouble(std::string_view Section, std::string_view Key, double Value, const std::string& Filename)
{
    SetString(Section, Key, FloatText(Value, false), Filename);
}

void FConfigCacheIni::SetArray(std::string_view Section, std::string_view Key, const std::vector<std::string>& Values,
                               const std::string& Filename)
{
    std::lock_guard Lock(Mutex);
    // A command-line value for the same key still takes precedence when it is read back.
    if (FFile* File = FindFile(Filename)) File->Set(Section, Key, Values);
}

bool FConfigCacheIni::RemoveKey(std::string_view Section, std::string_view Key, const std::string& Filename)
{
    std::lock_guard Lock(Mutex);
    FFile* File = FindFile(Filename);
    const FSection* Found = File ? File->Section(Section) : nullptr;
    // Looks at the file's data only: a key given just on the command line counts as absent here.
    if (!Found || Found->Values(Key).empty()) return false;
    // An empty list removes the key; if the defaults have it, the saved file will carry a "!" line
    // for it.
    File->Set(Section, Key, {});
    return true;
}

bool FConfigCacheIni::DoesSectionExist(std::string_view Section, const std::string& Filename) const
{
    std::lock_guard Lock(Mutex);
    FFile* File = FindFile(Filename);
    return File && File->Section(Section) != nullptr;
}

bool FConfigCacheIni::Flush(bool bRemoveFromCache, const std::string& Filename)
{
    std::lock_guard Lock(Mutex);
    bool bOk = true;
    for (auto& [Name, File] : Files)
    {
        // An empty name selects every file.
        if (!Filename.empty() && Name != Filename) continue;
        if (!File->Write())
        {
            // Goes on with the other files, and skips the unloading below so that the unsaved
            // changes stay in memory.
            bOk = false;
            continue;
        }
        if (bRemoveFromCache)
        {
            // The entry itself stays with its paths, and the next access loads it again from disk.
            File->bLoaded = false;
            File->Base = {};
            File->Current = {};
        }
    }
    return bOk;
}
