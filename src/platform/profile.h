#pragma once
// A player's profile: the framework's own fields and the file "<ProfilePath><name>.dat" that
// holds them, followed by whatever the game's save hook writes.
//
// File layout (little-endian), 440 bytes before the game's block:
//   0   five int32, each stored as (uint32)(value + key): CurrentLevel, LockedLevel, Score,
//       Lives, Kills
//   20  float64 TimeTaken
//   28  int32 Difficulty, TipsFlag, InstructionsFlag
//   40  int32 HintsShown[100]
//   440 the game's block
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/binary_stream.h"

class TProfile;

// Runs inside every TProfile::Create, after the framework's defaults and before any file is
// read. The game installs it before its set-up.
using CreatedProfileFunction = void (*)(TProfile& profile);
extern CreatedProfileFunction CreatedProfileHook;

class TProfile {
 public:
  static constexpr int kHintCount = 100;
  static constexpr size_t kHeaderSize = 440;
  // The five leading fields are offset by these keys, so the file is not plain numbers.
  static constexpr std::array<uint32_t, 5> kFieldKeys = {0x13579BDF, 0x2468ACE0, 0x369CF258, 0x48D159E2, 0x5AF3C71B};

  // A profile with the framework defaults, then the created-profile hook. Reads no file.
  // The name "" is allowed on purpose: its file is ProfilePath + ".dat".
  static std::shared_ptr<TProfile> Create(const std::string& name);

  std::string Name;
  int CurrentLevel = 1;
  // A new player has level 1 open: the game reads the open levels as LockedLevel - 1.
  int LockedLevel = 2;
  int Score = 0;
  int Lives = 3;
  int Kills = 0;
  double TimeTaken = 0.0;
  int Difficulty = 0;
  int TipsFlag = 0;
  int InstructionsFlag = 0;
  std::array<int, kHintCount> HintsShown{};  // 1 once the hint was shown

  // The game's block, written after the header and read with the stream at byte 440.
  std::function<int(TBinaryStream&)> SaveUserFunction;
  std::function<int(TBinaryStream&)> LoadUserFunction;

  std::string FilePath() const;

  // Writes the whole file through a temporary file that replaces the old one only once it is
  // complete on disk. Any failure is fatal: "Could not create file '<path>'".
  void Save();
  // A missing file is written with the current values. Otherwise the header is read as far
  // as the file goes (fields beyond the end keep their values) and the load hook is called.
  // A file that ends early is copied to "<name>.dat.damaged" first, so the save that follows
  // does not destroy what was left of it.
  void Load();

  static uint32_t EncodeField(int index, int32_t value);
  static int32_t DecodeField(int index, uint32_t stored);

 private:
  void WriteHeader(TBinaryStream& out) const;
  void ReadHeader(TBinaryStream& in);
  bool NameUsable() const;
};
