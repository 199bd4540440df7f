#include "platform/settings.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <string_view>

#include "platform/files.h"
#include "platform/strings.h"

namespace {

struct IntKey {
  std::string_view name;  // with its length, so most keys are told apart by it alone
  int TSettings::*field;
  int lo, hi;
};

// File order of the modelled keys when the file is rewritten.
const IntKey kIntKeys[] = {
    {"FullScreen", &TSettings::FullScreen, 0, 1},
    {"WideScreen", &TSettings::WideScreen, -1, 1},
    {"AspectRatioMode", &TSettings::AspectRatioMode, 0, 1},
    {"Driver", &TSettings::Driver, 0, 3},
    {"VSync", &TSettings::VSync, 0, 1},
    {"SoundVolume", &TSettings::SoundVolume, 0, 100},
    {"MusicVolume", &TSettings::MusicVolume, 0, 100},
    {"Debug", &TSettings::Debug, 0, 1},
    {"WindowX", &TSettings::WindowX, INT_MIN, INT_MAX},
    {"WindowY", &TSettings::WindowY, INT_MIN, INT_MAX},
};
const char kProfileNameKey[] = "ProfileName";
const char kSection[] = "Game";
const char kUtf8Mark[] = "\xEF\xBB\xBF";

const IntKey* FindIntKey(const std::string& key) {
  for (const IntKey& k : kIntKeys) {
    if (EqualsNoCase(key, k.name)) return &k;
  }
  return nullptr;
}

// A value that is not a number leaves the setting alone instead of turning it into 0.
bool ParseSettingInt(const std::string& text, int& out) {
  const size_t digit = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (digit >= text.size() || text[digit] < '0' || text[digit] > '9') return false;
  out = StrToInt(text);
  return true;
}

// A line break inside a key or value would let it write further keys of its own.
bool IsSingleLine(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

}  // namespace

void TSettingsRevision::Renew() {
  static std::atomic<uint64_t> last{0};
  value_ = ++last;
}

bool TSettings::Load(const std::string& path) {
  const auto text = ReadTextFile(path);
  if (!text) return false;
  extra_.clear();
  extraIndex_.clear();
  revision_.Renew();
  std::string section;
  for (const std::string& raw : SplitLines(*text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = Trim(line.substr(1, line.size() - 2));
      continue;
    }
    const size_t eq = line.find('=');
    if (!EqualsNoCase(section, kSection) || eq == std::string::npos) continue;
    Apply(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
  }
  return true;
}

bool TSettings::Save(const std::string& path) const {
  std::string text = std::string("[") + kSection + "]\r\n";
  for (const IntKey& k : kIntKeys) text += std::string(k.name) + "=" + std::to_string(this->*k.field) + "\r\n";
  text += std::string(kProfileNameKey) + "=" + ProfileName + "\r\n";
  for (const auto& [key, value] : extra_) text += key + "=" + value + "\r\n";
  // A file without a byte-order mark is read back as Latin-1, so anything beyond ASCII is
  // marked as UTF-8; an all-ASCII file reads the same either way and stays unmarked.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return WriteFileAtomic(path, ascii ? text : kUtf8Mark + text);
}

std::string TSettings::Get(const std::string& key, const std::string& fallback) const {
  if (const IntKey* k = FindIntKey(key)) return std::to_string(this->*k->field);
  if (EqualsNoCase(key, kProfileNameKey)) return ProfileName;
  // Screens ask for their keys on every tick: the lower-cased key goes into a buffer kept
  // between calls instead of a new string each time.
  thread_local std::string lowered;
  lowered.assign(key);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const auto found = extraIndex_.find(lowered);
  return found == extraIndex_.end() ? fallback : extra_[found->second].second;
}

void TSettings::Set(const std::string& key, const std::string& value) { Apply(Trim(key), Trim(value)); }

void TSettings::Apply(const std::string& key, const std::string& value) {
  if (key.empty() || key.find_first_of("=[") != std::string::npos || !IsSingleLine(key) || !IsSingleLine(value)) {
    return;
  }
  if (const IntKey* k = FindIntKey(key)) {
    int v;
    if (ParseSettingInt(value, v)) this->*k->field = v < k->lo ? k->lo : (v > k->hi ? k->hi : v);
    return;
  }
  if (EqualsNoCase(key, kProfileNameKey)) {
    ProfileName = value;
    return;
  }
  revision_.Renew();
  // Looked up by index: a file with many keys would otherwise make every start quadratic.
  const auto [found, added] = extraIndex_.try_emplace(LowerCase(key), extra_.size());
  if (added) {
    extra_.emplace_back(key, value);
  } else {
    extra_[found->second].second = value;
  }
}

namespace good_exit {

namespace {
// Paths go through ResolvePath, which collapses the "//" when the folder already ends in "/".
const char kGoodExit[] = "/GoodExit.dat";
const char kIniChanged[] = "/inichanged.dat";
}  // namespace

bool CheckGoodExit(const std::string& folder, const std::string& iniPath, const std::string& shippedIni) {
  const std::string goodExit = folder + kGoodExit;
  const std::string iniChanged = folder + kIniChanged;
  const bool restored = !FileExists(goodExit) && FileExists(iniChanged) && CopyFile(shippedIni, iniPath);
  DeleteFile(goodExit);
  DeleteFile(iniChanged);
  return restored;
}

void MarkSettingsChanged(const std::string& folder) { ReplaceFileNoFollow(folder + kIniChanged, ""); }

void MakeGoodExit(const std::string& folder) { ReplaceFileNoFollow(folder + kGoodExit, ""); }

}  // namespace good_exit
