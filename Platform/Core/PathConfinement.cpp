/*
 * Decides whether a relative path stays inside a folder, first by its text and then by following
 * the links on disk. JoinInside runs the text check, makes the folder absolute, sends both the
 * folder and the joined path through RealPlace and compares the two results. RealPlace keeps a
 * queue of parts still to visit and a link-free prefix already reached; the target of a link goes
 * back to the front of that queue.
 */
#include "Core/PathConfinement.h"

#include "Core/Paths.h"
#include "Core/StringUtil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <optional>
#include <vector>

namespace
{
    // The system gives up after as many links in one lookup.
    constexpr int MaxLinkHops = 40;

    void PushFront(std::deque<std::string>& Pending, std::string_view Path)
    {
        const std::vector<std::string> Parts = StringUtil::Split(Path, "/");
        Pending.insert(Pending.begin(), Parts.begin(), Parts.end());
    }

    // The absolute path Full with every existing link along it replaced by
    // what it points to; parts that do not exist are kept as written.
    std::optional<std::string> RealPlace(std::string_view Full)
    {
        std::deque<std::string> Pending;
        PushFront(Pending, Full);
        std::string Resolved;
        int Hops = 0;
        while (!Pending.empty())
        {
            const std::string Part = std::move(Pending.front());
            Pending.pop_front();
            if (Part.empty() || Part == ".") continue;
            if (Part == "..")
            {
                // Resolved holds no links, so cutting its last part gives the true parent: "/a/b"
                // becomes "/a", and "/a" becomes "", which stands for the root.
                Resolved.erase(Resolved.empty() ? 0 : Resolved.rfind('/'));
                continue;
            }
            std::string Next = Resolved + "/" + Part;
            struct stat Info;
            if (lstat(Next.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            {
                Resolved = std::move(Next);
                continue;
            }
            if (++Hops > MaxLinkHops) return std::nullopt;
            std::vector<char> Target(static_cast<size_t>(Info.st_size > 0 ? Info.st_size : 4095) + 1);
            const ssize_t Length = readlink(Next.c_str(), Target.data(), Target.size());
            // A target that changed size since lstat is read again next time, not half.
            if (Length <= 0 || static_cast<size_t>(Length) >= Target.size()) return std::nullopt;
            const std::string_view Link(Target.data(), static_cast<size_t>(Length));
            // A relative target starts from the folder holding the link, which Resolved still
            // names because Next was not stored in it.
            if (Link.front() == '/') Resolved.clear();
            PushFront(Pending, Link);
        }
        return Resolved.empty() ? std::string("/") : Resolved;
    }
}

bool FPathConfinement::IsSafeRelativePath(std::string_view Path)
{
    if (Path.empty() || Path.front() == '/' || Path.front() == '\\' || FPaths::HasWindowsRoot(Path)) return false;
    for (const char C : Path)
    {
        if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) return false;
    }
    // Whole parts are compared, so "a\..\b" is refused while "a..b" passes.
    for (const std::string& Part : StringUtil::Split(StringUtil::ReplaceAll(Path, "\\", "/"), "/"))
    {
        if (Part == "..") return false;
    }
    return true;
}

std::string FPathConfinement::JoinInside(std::string_view Folder, std::string_view Path)
{
    if (!IsSafeRelativePath(Path)) return std::string();
    const std::string Relative = StringUtil::ReplaceAll(Path, "\\", "/");
    const std::string FullFolder = FPaths::ConvertRelativePathToFull(Folder);
    // Both sides are resolved, so a folder that is itself a link still matches: with "/data"
    // linked to "/mnt/d", the path "x" reaches "/mnt/d/x".
    const std::optional<std::string> RealFolder = RealPlace(FullFolder);
    const std::optional<std::string> Reached = RealPlace(FullFolder + "/" + Relative);
    if (!RealFolder || !Reached) return std::string();
    // The root needs its own case, since "/" with another "/" added would be a prefix of no
    // resolved path.
    const bool bInside = *RealFolder == "/" || *Reached == *RealFolder || Reached->starts_with(*RealFolder + "/");
    return bInside ? FPaths::Combine(Folder, Relative) : std::string();
}
