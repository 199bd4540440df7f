#pragma once
// Every open, existence test, listing, creation and deletion goes through ResolvePath, so the
// game's mixed spellings ("Data/graphics", "gui\\pointer", "\\minigames\\Puzzle\\") all find
// the one lower-case data tree on a case-sensitive file system.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// "\\" becomes "/", runs of "/" collapse, and each existing component is matched without
// regard to case (an exact match wins). A missing last component keeps its spelling.
std::string ResolvePath(const std::string& path);

// True when `path` (already resolved or not) stays inside `folder` once "." and ".." are
// applied. Used wherever outside input becomes part of a path.
// Purely lexical; a relative path or folder counts from the current folder, so "../x" and
// "/etc/x" are outside "data". The folder itself counts as inside.
bool PathStaysInside(const std::string& path, const std::string& folder);

enum class FileKind { None = 0, File = 1, Folder = 2 };
FileKind FileOrFolderExists(const std::string& path);
bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);
// Creates the folder and its parents with the given mode; true when it exists afterwards.
bool CreateFolders(const std::string& path, unsigned mode = 0700);

// The whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// A text file converted to UTF-8: a BOM selects UTF-16 LE/BE or UTF-8, otherwise each byte
// is one Latin-1 character. Nothing is trimmed.
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes through a temporary file in the same folder, flushed, fsync'ed and renamed over the
// old file, so a crash or a full disk leaves the old file whole. False on any failure.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
// Deletes the "<name>.tmpXXXXXX" files an interrupted WriteFileAtomic left in the folder. Only
// one instance of the game runs, so at start-up none of them is still being written.
void RemoveStaleTemporaries(const std::string& folder);
// Appends text + "\r\n", creating the file; never follows a symbolic link.
bool AppendLine(const std::string& path, const std::string& text);
// Replaces the file with these bytes without following a symbolic link at the target.
bool ReplaceFileNoFollow(const std::string& path, const std::string& bytes);
bool CopyFile(const std::string& from, const std::string& to);

// Entry names of a folder sorted ASCII case-insensitively with byte-wise ties, without "."
// and "..". nullopt when the folder cannot be read.
std::optional<std::vector<std::string>> ListFolder(const std::string& path);
// The order ListFolder sorts by, for lists derived from a listing (names without extension).
bool ListingOrder(const std::string& a, const std::string& b);

// The folder that holds the executable, with a trailing "/".
std::string ExecutableFolder();
// $XDG_DATA_HOME, or $HOME/.local/share, with a trailing "/".
std::string UserDataFolder();
