#include "platform/profile_names.h"

#include <algorithm>
#include <string_view>

#include "platform/files.h"
#include "platform/game.h"
#include "platform/strings.h"

namespace {
constexpr std::string_view kProfileExtension = ".dat";
constexpr std::string_view kUnsafeChars = "\\/:*?\"<>|";

bool IsEdgeChar(char c) { return c == '.' || c == ' '; }

// The character rules already keep separators out; this holds even if they were loosened.
// Before the game object exists there are no folders to compare with.
bool StaysInFolders(const std::string& name) {
  if (!GamePtr) return true;
  return PathStaysInside(Game.ProfilePath + name + ".dat", Game.ProfilePath) &&
         PathStaysInside(Game.SubPath + name + ".save", Game.SubPath);
}
}  // namespace

bool IsFileNameSafeChar(char32_t c) {
  return c >= 32 && c <= 126 && kUnsafeChars.find(static_cast<char>(c)) == std::string_view::npos;
}

bool IsValidProfileName(const std::string& name, size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  if (IsEdgeChar(name.front()) || IsEdgeChar(name.back())) return false;
  const bool safe =
      std::all_of(name.begin(), name.end(), [](char c) { return IsFileNameSafeChar(static_cast<unsigned char>(c)); });
  return safe && StaysInFolders(name);
}

std::string ProfileFilePath(const std::string& name) {
  return Game.ProfilePath + name + std::string(kProfileExtension);
}

bool ProfileExists(const std::string& name) {
  return IsValidProfileName(name) && FileOrFolderExists(ProfileFilePath(name)) != FileKind::None;
}

std::vector<std::string> ListProfiles() {
  std::vector<std::string> names;
  for (const std::string& entry : ListFolder(Game.ProfilePath).value_or(std::vector<std::string>{})) {
    if (!EndsWith(entry, kProfileExtension)) continue;
    std::string name = entry.substr(0, entry.size() - kProfileExtension.size());
    if (IsValidProfileName(name) && FileExists(Game.ProfilePath + entry)) names.push_back(std::move(name));
  }
  // Without the extension the order can differ ("a-.dat" lists before "a.dat", but "a" < "a-").
  std::sort(names.begin(), names.end(), ListingOrder);
  return names;
}

bool DeleteProfile(const std::string& name) { return IsValidProfileName(name) && DeleteFile(ProfileFilePath(name)); }
