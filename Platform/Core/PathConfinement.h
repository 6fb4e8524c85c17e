#pragma once
// FPathConfinement: keeps a relative path that comes from outside (a package
// member, a model file named by a document, a preset or venue name, a name a
// server sent) inside the folder it is meant for.
//
//   if (!FPathConfinement::IsSafeRelativePath(Member)) return Refuse();
//   const std::string Ruta = FPathConfinement::JoinInside(Carpeta, Archivo);
//   if (Ruta.empty()) ...   // it would leave Carpeta, also through a link
//
// The text rules (IsSafeRelativePath): not empty; no control character
// (bytes below 0x20, NUL included, and DEL); not absolute ("/x", "\x"); no
// Windows root ("C:", "C:\x", "C:/x", "\\server"); no ".." part. "\" counts
// as "/", as in documents written on Windows. Callers add rules of their own
// (a format's character set, "." parts) on top.
//
// JoinInside also follows the symbolic links that exist along Folder/Path,
// dangling ones included, the way the system would when opening it, and
// accepts only when the place reached is Folder's own real place or lies
// under it (compared on whole parts: "/a/venue2" is not under "/a/venue").
// A link loop or a link that cannot be read refuses. Parts that do not exist
// yet are taken as written. Nothing on disk is changed. Any thread.

#include <string>
#include <string_view>

struct FPathConfinement
{
    static bool IsSafeRelativePath(std::string_view Path);
    // FPaths::Combine(Folder, Path) with "\" turned into "/"; "" when Path
    // breaks a text rule or reaches outside Folder.
    static std::string JoinInside(std::string_view Folder, std::string_view Path);
};
