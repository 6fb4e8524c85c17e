#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it afterwards (links are removed, not followed).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class FTempDir
{
public:
    FTempDir()
    {
        const char* Base = std::getenv("TMPDIR");
        std::string Template = std::string(Base && *Base ? Base : "/tmp") + "/stravik-test-XXXXXX";
        if (mkdtemp(Template.data())) Root = Template;
    }

    ~FTempDir()
    {
        std::error_code Error;
        // Give back write permission that a test took away, so everything can go.
        for (auto It = std::filesystem::recursive_directory_iterator(Root, Error); !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error))
        {
            if (It->is_directory(Error) && !It->is_symlink(Error)) std::filesystem::permissions(It->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, Error);
        }
        std::filesystem::remove_all(Root, Error);
    }

    FTempDir(const FTempDir&) = delete;
    FTempDir& operator=(const FTempDir&) = delete;

    const std::string& Path() const { return Root; }
    std::string operator/(std::string_view Name) const { return Root + "/" + std::string(Name); }

    // Writes Bytes to a file under the folder, making its parents.
    std::string Write(std::string_view Name, std::string_view Bytes) const
    {
        const std::string Full = *this / Name;
        std::filesystem::create_directories(std::filesystem::path(Full).parent_path());
        std::ofstream(Full, std::ios::binary) << Bytes;
        return Full;
    }

    static std::string Read(const std::string& Full)
    {
        std::ifstream In(Full, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }

private:
    std::string Root;
};
