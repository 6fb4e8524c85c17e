#pragma once
// GConfig: the engine's cache of INI configuration files.
//
//   FConfigCacheIni::InitializeConfigSystem();            // for the current FPaths
//   bool bChosen = false;
//   if (GConfig) GConfig->GetBool("Stravik", "VSyncElegido", bChosen, GGameUserSettingsIni);
//   GConfig->SetString("Stravik", "Idioma", "es", GGameUserSettingsIni);
//   GConfig->Flush(false, GGameUserSettingsIni);
//
// Files, by their names:
//   GGameIni             ProjectConfigDir()/DefaultGame.ini (read only), overlaid
//                        by GeneratedConfigDir()/Linux/Game.ini
//   GGameUserSettingsIni GeneratedConfigDir()/Linux/GameUserSettings.ini (over
//                        DefaultGameUserSettings.ini when there is one)
//   GEngineIni           the same pattern for Engine.ini
// Any other name is a single file at that path.
//
// Syntax: "[Section]"; "Key=Value"; "+Key=Value" adds a value not yet there;
// ".Key=Value" adds one even when repeated; "-Key=Value" removes it; "!Key"
// removes every value of Key; lines starting with ";" or "#" are comments.
// A plain "Key=Value" replaces what lower files said of Key, and repeated in
// one file it makes an array. Sections and keys ignore case; values are
// trimmed of surrounding white space and otherwise kept as written (quotes
// included). Flush writes the changed files, each holding only what differs
// from the files below it, through a temporary file; line breaks inside a
// value are written as blanks so a value can never add lines.
// The command line may set a value for the run: "-ini:Game:[Section]:Key=Value"
// (the file Game, Engine or GameUserSettings). Such a value wins over every
// file, is read by the getters, and is held in memory only: Flush never
// writes it, and a Set of the same key is written but does not change what
// the run reads.
// GConfig is null when there is no configuration system. Thread-safe.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern std::string GGameIni;
extern std::string GGameUserSettingsIni;
extern std::string GEngineIni;

class FConfigCacheIni
{
public:
    FConfigCacheIni();
    ~FConfigCacheIni();

    // Sets the file names from the current folders and makes GConfig (a
    // previous one is flushed first). Tests call it again after changing
    // the folders.
    static void InitializeConfigSystem();
    // Flushes and deletes GConfig, which is null afterwards.
    static void ShutdownConfigSystem();

    struct FCommandLineValue
    {
        std::string File;    // "Game", "Engine" or "GameUserSettings"
        std::string Section;
        std::string Key;
        std::string Value;
    };
    // The parts of "-ini:File:[Section]:Key=Value"; nothing when the
    // argument is not of that form or names another file.
    static std::optional<FCommandLineValue> ParseCommandLineValue(std::string_view Argument);

    // The first value of Key; false (Value untouched) when absent.
    bool GetString(std::string_view Section, std::string_view Key, std::string& Value, const std::string& Filename) const;
    // As LexToBool reads it.
    bool GetBool(std::string_view Section, std::string_view Key, bool& Value, const std::string& Filename) const;
    // Strict numbers, saturated to the type; false when not a number.
    bool GetInt(std::string_view Section, std::string_view Key, int32_t& Value, const std::string& Filename) const;
    bool GetFloat(std::string_view Section, std::string_view Key, float& Value, const std::string& Filename) const;
    bool GetDouble(std::string_view Section, std::string_view Key, double& Value, const std::string& Filename) const;
    // Every value of Key, in order; returns their count.
    int32_t GetArray(std::string_view Section, std::string_view Key, std::vector<std::string>& Values, const std::string& Filename) const;

    // Each replaces every value of Key.
    void SetString(std::string_view Section, std::string_view Key, std::string_view Value, const std::string& Filename);
    void SetBool(std::string_view Section, std::string_view Key, bool Value, const std::string& Filename);
    void SetInt(std::string_view Section, std::string_view Key, int32_t Value, const std::string& Filename);
    void SetFloat(std::string_view Section, std::string_view Key, float Value, const std::string& Filename);
    void SetDouble(std::string_view Section, std::string_view Key, double Value, const std::string& Filename);
    // An empty array removes the key.
    void SetArray(std::string_view Section, std::string_view Key, const std::vector<std::string>& Values, const std::string& Filename);
    // True when the key was there.
    bool RemoveKey(std::string_view Section, std::string_view Key, const std::string& Filename);
    bool DoesSectionExist(std::string_view Section, const std::string& Filename) const;

    // Writes the changed files (every file when Filename is empty). With
    // bRemoveFromCache the written files are dropped from memory and read
    // again on next use. False when a write failed (the changes then stay).
    bool Flush(bool bRemoveFromCache, const std::string& Filename = "");

private:
    struct FFile;
    // Null for an empty name; an unknown name becomes a single file at that path.
    FFile* FindFile(const std::string& Filename) const;
    void Define(const std::string& Filename, std::vector<std::string> BasePaths, const std::string& SavedPath);
    // The command line's value of the key, when it sets one.
    const std::string* FindCommandLineValue(std::string_view Section, std::string_view Key, const std::string& Filename) const;

    mutable std::mutex Mutex;
    mutable std::map<std::string, std::unique_ptr<FFile>> Files;
    // By file name; a later argument for the same key wins.
    std::vector<std::pair<std::string, FCommandLineValue>> CommandLineValues;
};

extern FConfigCacheIni* GConfig;
