#pragma once
// A game with its table screen registered and a new session, so the profile hooks reach the
// player as in the game,
// and fatal errors thrown instead of ending the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/profile_hooks.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/screen_registry.h"
#include "support/headless_game.h"
#include "table/game_screen.h"

class WithGameScreen : public ::testing::Test {
 protected:
  HeadlessGame h;
  std::unique_ptr<TGameScreen> screen = std::make_unique<TGameScreen>();

  void SetUp() override {
    Session.Reset();
    GameScreenPtr = screen.get();
    RegisterScreen(*screen);
    StartedFlag = 1;
    CreatedProfileHook = CreateProfileExtra;
  }
  void TearDown() override {
    CreatedProfileHook = nullptr;
    StartedFlag = 0;
    GameScreenPtr = nullptr;
    ForgetScreens();
    Session.Reset();
  }
  TPlayer& player() { return GameScreen.Player; }
  TSaveData& data() { return GameScreen.Player.SaveData; }
  std::string PathOf(const std::string& name) const { return Game.ProfilePath + name + ".dat"; }
  std::string FileBytes(const std::string& path) const { return ReadFileBytes(path).value_or("<missing>"); }
};

// The block as Save writes it.
inline std::string BlockBytes(TSaveData& d) {
  TBinaryStream out;
  d.Save(out);
  return out.Bytes();
}

inline constexpr uint32_t kQuietNaN = 0x7FC01234;  // a NaN with a payload
inline constexpr uint32_t kMinusZero = 0x80000000;
inline constexpr size_t kStars = 5412;

// A block made by hand: a distinct value at each offset, except that the fields the game
// checks on reading hold values inside their ranges (mostly their highest) and the stars of
// round entry i are i % 4. Two store amounts are a NaN with a payload and -0.
inline uint32_t KnownValue(size_t offset) {
  if (offset >= kStars && offset < kStars + 4 * 251) return static_cast<uint32_t>((offset - kStars) / 4 % 4);
  static const std::map<size_t, uint32_t> inRange = {
      {4, 3},  {16, 11},   {40, 3},    {44, 13},  {48, 1},           {52, 0},           {56, 7},
      {60, 2}, {4188, 12}, {6464, 25}, {7472, 4}, {7584, kQuietNaN}, {7588, kMinusZero}};
  const auto it = inRange.find(offset);
  return it != inRange.end() ? it->second : static_cast<uint32_t>(100000 + offset / 4);
}

inline void Put32(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string KnownBlock() {
  std::string bytes(TSaveData::BLOCK_SIZE, '\0');
  for (size_t at = 0; at < bytes.size(); at += 4) Put32(bytes, at, KnownValue(at));
  return bytes;
}
