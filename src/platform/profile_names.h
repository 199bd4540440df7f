#pragma once
// Player names become file names ("<name>.dat" in the profiles folder, "<name>.save" in the
// shared folder), and they come from places a user can edit: the name prompt, the settings
// file and the profiles folder itself. Every such name passes the one check here before it
// is joined to a folder.
#include <cstddef>
#include <string>
#include <vector>

// The longest name the name prompt accepts.
inline constexpr size_t kMaxProfileNameLength = 10;

// The characters a typed name may hold: printable ASCII (32-126) except \ / : * ? " < > |,
// the set that is safe in a file name on every desktop system.
bool IsFileNameSafeChar(char32_t c);

// False for "", ".", "..", a leading or trailing dot or space, any character outside the
// safe set (NUL and control characters included), more than `maxLength` characters, or a
// name whose profile or save file would land outside its folder.
bool IsValidProfileName(const std::string& name, size_t maxLength = kMaxProfileNameLength);

// Game.ProfilePath + name + ".dat".
std::string ProfileFilePath(const std::string& name);

// True when a valid name's profile file exists. The lookup ignores case, so "bob.dat" makes
// "Bob" taken, as the player expects from a desktop file system. It tests existence only: a
// file the game could not open still counts.
bool ProfileExists(const std::string& name);

// The names of the ".dat" files in the profiles folder, without the extension and in listing
// order; the file named just ".dat", folders and names that fail the check are left out.
std::vector<std::string> ListProfiles();

// Removes a valid name's profile file; false when the name is invalid or nothing was removed.
bool DeleteProfile(const std::string& name);
