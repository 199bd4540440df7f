#pragma once
// The per-machine settings file: an ini with one [Game] section. Unknown keys survive a
// rewrite, lines that do not parse are ignored, and values are clamped to their ranges.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A number for one state of the settings' unmodelled keys. Every change of them, and being moved
// from, gives the object a number never given before, so two settings objects with the same
// number hold the same keys: a caller can keep a value it read until the number changes.
class TSettingsRevision {
 public:
  TSettingsRevision() = default;
  TSettingsRevision(const TSettingsRevision&) = default;
  TSettingsRevision& operator=(const TSettingsRevision&) = default;
  TSettingsRevision(TSettingsRevision&& other) noexcept : value_(other.value_) { other.Renew(); }
  TSettingsRevision& operator=(TSettingsRevision&& other) noexcept {
    value_ = other.value_;
    other.Renew();
    return *this;
  }
  void Renew();
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0;  // every object made empty starts at 0
};

class TSettings {
 public:
  int FullScreen = 0;
  int WideScreen = -1;  // -1 uses the screen-shape detection
  int AspectRatioMode = 1;
  int Driver = 1;  // 0 SDL's choice, 1 opengl, 2 opengles2, 3 software
  int VSync = 1;
  int SoundVolume = 80;
  int MusicVolume = 60;
  int Debug = 0;
  int WindowX = -1;
  int WindowY = -1;
  std::string ProfileName;

  // Reads the file; false when it is missing or unreadable (values stay as they were).
  bool Load(const std::string& path);
  // Rewrites the whole file atomically with the values in force and every unknown key kept.
  bool Save(const std::string& path) const;

  // Raw access to any key, used for the game's own settings.
  std::string Get(const std::string& key, const std::string& fallback = "") const;
  void Set(const std::string& key, const std::string& value);
  // Changes whenever a key other than the modelled ones and ProfileName may have changed.
  uint64_t ExtraRevision() const { return revision_.Value(); }

 private:
  std::vector<std::pair<std::string, std::string>> extra_;  // keys this class does not model, in file order
  std::unordered_map<std::string, size_t> extraIndex_;      // lower-cased key -> place in extra_
  TSettingsRevision revision_;                              // of extra_
  void Apply(const std::string& key, const std::string& value);
};

// The good-exit protocol: when the last run changed its settings and did not end through the
// orderly quit, the shipped settings come back.
namespace good_exit {
// At start: restore `shippedIni` over `iniPath` when "GoodExit.dat" is missing and
// "inichanged.dat" exists in `folder`; then delete both markers. True when it restored.
bool CheckGoodExit(const std::string& folder, const std::string& iniPath, const std::string& shippedIni);
void MarkSettingsChanged(const std::string& folder);
void MakeGoodExit(const std::string& folder);
}  // namespace good_exit
