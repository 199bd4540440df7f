// The profile file: its 440-byte header at fixed offsets, the game's block behind it, files
// that end early, the atomic save and the created-profile hook's place before any read.
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <tuple>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/headless_game.h"

namespace {

// Little-endian bytes written by hand, so the layout is checked independently of the stream.
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A stand-in for the game's save data: a few values that keep their defaults when the stream
// ends, read and written the way the game's hooks do.
struct GameBlock {
  int32_t a = -1, b = -1;
  float amount = -1;
  int Save(TBinaryStream& s) const {
    s.WriteInt(a);
    s.WriteInt(b);
    s.WriteFloat(amount);
    return 0;
  }
  int Load(TBinaryStream& s) {
    try {
      a = s.ReadInt();
      b = s.ReadInt();
      amount = s.ReadFloat();
    } catch (const StreamEnd&) {
    }
    return 0;
  }
};

auto Fields(const TProfile& p) {
  return std::tuple(p.CurrentLevel, p.LockedLevel, p.Score, p.Lives, p.Kills, std::bit_cast<uint64_t>(p.TimeTaken),
                    p.Difficulty, p.TipsFlag, p.InstructionsFlag, p.HintsShown);
}

// Values chosen so that every field differs from the defaults and from its neighbours.
void FillKnown(TProfile& p) {
  p.CurrentLevel = 7;
  p.LockedLevel = 12;
  p.Score = -123456;
  p.Lives = INT32_MAX;
  p.Kills = INT32_MIN;
  p.TimeTaken = 1234.5678;
  p.Difficulty = 3;
  p.TipsFlag = 11;
  p.InstructionsFlag = -1;
  for (int i = 0; i < TProfile::kHintCount; ++i) p.HintsShown[i] = i % 3 == 0 ? 1 : 1000 + i;
}

// The file FillKnown's values and the block {5, 6, 0.75f} must give, spelled out byte by byte.
std::string KnownFile() {
  std::string f;
  const uint32_t keys[5] = {0x13579BDF, 0x2468ACE0, 0x369CF258, 0x48D159E2, 0x5AF3C71B};
  const int32_t encoded[5] = {7, 12, -123456, INT32_MAX, INT32_MIN};
  for (int i = 0; i < 5; ++i) Put32(f, static_cast<uint32_t>(encoded[i]) + keys[i]);
  Put64(f, std::bit_cast<uint64_t>(1234.5678));
  Put32(f, 3);
  Put32(f, 11);
  Put32(f, static_cast<uint32_t>(-1));
  for (int i = 0; i < 100; ++i) Put32(f, i % 3 == 0 ? 1 : 1000 + i);
  Put32(f, 5);
  Put32(f, 6);
  Put32(f, std::bit_cast<uint32_t>(0.75f));
  return f;
}

class Profiles : public ::testing::Test {
 protected:
  HeadlessGame h;
  GameBlock block;
  void SetUp() override {
    StartedFlag = 1;  // a fatal error ends the run (here: throws FatalErrorSeen)
    CreatedProfileHook = nullptr;
  }
  void TearDown() override {
    StartedFlag = 0;
    CreatedProfileHook = nullptr;
  }
  std::string PathOf(const std::string& name) const { return Game.ProfilePath + name + ".dat"; }
  std::string FileBytes(const std::string& path) const { return ReadFileBytes(path).value_or("<missing>"); }
  void WriteRaw(const std::string& name, const std::string& bytes) const {
    ASSERT_TRUE(WriteFileAtomic(PathOf(name), bytes));
  }
  std::vector<std::string> Folder() const { return ListFolder(Game.ProfilePath).value_or(std::vector<std::string>{}); }
  std::shared_ptr<TProfile> WithHooks(const std::string& name) {
    auto p = TProfile::Create(name);
    p->SaveUserFunction = [this](TBinaryStream& s) { return block.Save(s); };
    p->LoadUserFunction = [this](TBinaryStream& s) { return block.Load(s); };
    return p;
  }
};

TEST_F(Profiles, TheHeaderSitsAtItsOffsetsAndTheGameBlockFollowsAt440) {
  auto written = WithHooks("Bob");
  FillKnown(*written);
  block = {5, 6, 0.75f};
  written->Save();
  EXPECT_EQ(FileBytes(PathOf("Bob")), KnownFile());

  // A file made by hand reads back into every field, and the block hook starts at byte 440.
  WriteRaw("Ann", KnownFile());
  block = {};
  auto read = WithHooks("Ann");
  size_t hookPosition = 0;
  read->LoadUserFunction = [&](TBinaryStream& s) {
    hookPosition = s.Position();
    return block.Load(s);
  };
  read->Load();
  EXPECT_EQ(Fields(*read), Fields(*written));
  EXPECT_EQ(hookPosition, TProfile::kHeaderSize);
  EXPECT_EQ(block.a, 5);
  EXPECT_EQ(block.b, 6);
  EXPECT_EQ(std::bit_cast<uint32_t>(block.amount), std::bit_cast<uint32_t>(0.75f));

  // Saving what was read gives the same bytes again.
  read->Save();
  EXPECT_EQ(FileBytes(PathOf("Ann")), KnownFile());
  EXPECT_EQ(Folder(), (std::vector<std::string>{"Ann.dat", "Bob.dat"}));  // no temporary left behind
}

TEST_F(Profiles, TheFieldEncodingIsReversibleForEveryValue) {
  const int32_t values[] = {0, 1, -1, INT32_MIN, INT32_MAX, INT32_MIN + 1, -0x13579BDF, 0x7FFFFFFF - 0x13579BDF};
  for (int field = 0; field < 5; ++field) {
    for (int32_t v : values) {
      EXPECT_EQ(TProfile::DecodeField(field, TProfile::EncodeField(field, v)), v) << field << " " << v;
    }
    EXPECT_NE(TProfile::EncodeField(field, 0), 0u);  // the numbers are not stored plainly
  }
  // And through a file, for all five fields at once.
  for (int32_t v : values) {
    auto p = TProfile::Create("edge");
    p->CurrentLevel = p->LockedLevel = p->Score = p->Lives = p->Kills = v;
    p->Save();
    auto q = TProfile::Create("edge");
    q->Load();
    EXPECT_EQ(std::tie(q->CurrentLevel, q->LockedLevel, q->Score, q->Lives, q->Kills), std::tie(v, v, v, v, v));
  }
}

TEST_F(Profiles, AFileThatEndsEarlyLoadsWhatItHoldsAndIsKeptBeforeAnySave) {
  // Field offsets of the header, to say which fields a cut file still holds.
  struct Field {
    size_t offset, size;
  };
  const std::string full = KnownFile();
  for (size_t cut : {size_t{0}, size_t{10}, size_t{100}, size_t{439}, size_t{440}}) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::string name = "cut" + std::to_string(cut);
    WriteRaw(name, full.substr(0, cut));
    block = {};
    auto p = WithHooks(name);
    // The values in force before the load: they must survive for what the file lacks.
    p->CurrentLevel = p->LockedLevel = p->Score = p->Lives = p->Kills = 50;
    p->TimeTaken = 0.5;
    p->Difficulty = p->TipsFlag = p->InstructionsFlag = 60;
    p->HintsShown.fill(77);
    ASSERT_NO_THROW(p->Load());

    auto expected = TProfile::Create("expected");
    FillKnown(*expected);
    const auto holds = [&](Field f) { return f.offset + f.size <= cut; };
    int* ints[] = {&expected->CurrentLevel, &expected->LockedLevel, &expected->Score, &expected->Lives,
                   &expected->Kills};
    for (size_t i = 0; i < 5; ++i)
      if (!holds({4 * i, 4})) *ints[i] = 50;
    if (!holds({20, 8})) expected->TimeTaken = 0.5;
    int* plain[] = {&expected->Difficulty, &expected->TipsFlag, &expected->InstructionsFlag};
    for (size_t i = 0; i < 3; ++i)
      if (!holds({28 + 4 * i, 4})) *plain[i] = 60;
    for (size_t i = 0; i < 100; ++i)
      if (!holds({40 + 4 * i, 4})) expected->HintsShown[i] = 77;
    EXPECT_EQ(Fields(*p), Fields(*expected));
    EXPECT_EQ(std::tie(block.a, block.b), std::make_tuple(-1, -1));  // the block keeps its defaults

    // The short file itself is untouched and a copy sits beside it, which a save leaves alone.
    EXPECT_EQ(FileBytes(PathOf(name)), full.substr(0, cut));
    EXPECT_EQ(FileBytes(PathOf(name) + ".damaged"), full.substr(0, cut));
    p->Save();
    EXPECT_EQ(FileBytes(PathOf(name)).size(), full.size());
    EXPECT_EQ(FileBytes(PathOf(name) + ".damaged"), full.substr(0, cut));
  }

  // A whole file makes no copy.
  WriteRaw("whole", full);
  WithHooks("whole")->Load();
  EXPECT_EQ(FileOrFolderExists(PathOf("whole") + ".damaged"), FileKind::None);
}

TEST_F(Profiles, ALoadHookThatLetsTheStreamEndEscapeStillLoads) {
  WriteRaw("short", KnownFile().substr(0, 444));
  auto p = TProfile::Create("short");
  int readBeforeTheEnd = 0;
  p->LoadUserFunction = [&](TBinaryStream& s) {
    readBeforeTheEnd = s.ReadInt();
    s.ReadInt();  // past the end, not caught here
    return 0;
  };
  EXPECT_NO_THROW(p->Load());
  EXPECT_EQ(readBeforeTheEnd, 5);
  EXPECT_EQ(p->CurrentLevel, 7);
  EXPECT_TRUE(FileExists(PathOf("short") + ".damaged"));
}

TEST_F(Profiles, AMissingFileIsWrittenWithTheCurrentValuesAndNothingIsRead) {
  auto p = WithHooks("New");
  FillKnown(*p);
  block = {5, 6, 0.75f};
  int loads = 0;
  p->LoadUserFunction = [&](TBinaryStream&) { return ++loads; };
  p->Load();
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(FileBytes(PathOf("New")), KnownFile());
}

// The created-profile hook is a plain function pointer, so what it sees goes through globals.
std::vector<std::string> events;
std::tuple<int, int, int, int, int, uint64_t, int, int, int, std::array<int, 100>> seenByHook;
void GameCreatedHook(TProfile& p) {
  events.push_back("created " + p.Name);
  seenByHook = Fields(p);
  p.Score = 0;  // what the game's hook does
  p.CurrentLevel = 0;
}

TEST_F(Profiles, TheCreatedHookRunsInsideCreateOnTheDefaultsBeforeAnyRead) {
  WriteRaw("Bob", KnownFile());
  events.clear();
  CreatedProfileHook = GameCreatedHook;
  auto p = TProfile::Create("Bob");
  TProfile defaults;
  EXPECT_EQ(seenByHook, Fields(defaults));
  EXPECT_EQ(std::tie(defaults.CurrentLevel, defaults.LockedLevel, defaults.Lives), std::make_tuple(1, 2, 3));
  EXPECT_EQ(std::tie(p->CurrentLevel, p->Score), std::make_tuple(0, 0));  // the file is not read yet
  p->LoadUserFunction = [](TBinaryStream&) {
    events.push_back("load hook");
    return 0;
  };
  p->Load();
  EXPECT_EQ(events, (std::vector<std::string>{"created Bob", "load hook"}));
  EXPECT_EQ(std::tie(p->CurrentLevel, p->Score), std::make_tuple(7, -123456));
}

// Stands in for a disk that fills up: writes beyond `bytes` fail.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  struct rlimit saved_;
  sighandler_t oldHandler_;
};

TEST_F(Profiles, AFailedSaveIsFatalAndLeavesTheOldFileWhole) {
  auto p = WithHooks("Bob");
  FillKnown(*p);
  block = {5, 6, 0.75f};
  p->Save();
  p->Score = 999;
  {
    FileSizeLimit limit(200);
    try {
      p->Save();
      ADD_FAILURE() << "the save did not fail";
    } catch (const FatalErrorSeen& e) {
      EXPECT_EQ(std::string(e.what()), "Could not create file '" + PathOf("Bob") + "'");
    }
  }
  EXPECT_EQ(FileBytes(PathOf("Bob")), KnownFile());

  // The rename cannot replace a folder standing where the file should be.
  std::filesystem::create_directory(PathOf("Dir"));
  ASSERT_TRUE(WriteFileAtomic(PathOf("Dir") + "/inside", "kept"));
  EXPECT_THROW(TProfile::Create("Dir")->Save(), FatalErrorSeen);
  EXPECT_EQ(FileBytes(PathOf("Dir") + "/inside"), "kept");
  EXPECT_EQ(Folder(), (std::vector<std::string>{"Bob.dat", "Dir.dat"}));  // no temporary left behind
}

// A save killed at any moment leaves the old file or the new one, whole; the temporary it may
// leave behind is cleared at the next start. The moments come from a fixed seed.
TEST_F(Profiles, AKilledSaveLeavesAWholeFileAndTheNextStartClearsItsTemporary) {
  auto expected = WithHooks("Expected");
  FillKnown(*expected);
  expected->Score = 999;
  block = {42, 6, 0.75f};
  expected->Save();
  const std::string newer = FileBytes(PathOf("Expected"));
  ASSERT_TRUE(DeleteFile(PathOf("Expected")));

  auto p = WithHooks("Kit");
  FillKnown(*p);
  block = {5, 6, 0.75f};
  p->Save();
  const std::string older = KnownFile();
  ASSERT_EQ(FileBytes(PathOf("Kit")), older);

  std::mt19937 moments(20261227);
  std::uniform_int_distribution<int> micros(100, 4000);
  for (int run = 0; run < 6; ++run) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      p->Score = 999;
      block = {42, 6, 0.75f};
      try {
        for (;;) p->Save();
      } catch (...) {
      }
      _exit(0);
    }
    usleep(static_cast<useconds_t>(micros(moments)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string now = FileBytes(PathOf("Kit"));
    EXPECT_TRUE(now == older || now == newer) << "run " << run << ": " << now.size() << " bytes";
  }

  ASSERT_TRUE(WriteFileAtomic(Game.ProfilePath + "Kit.dat.tmpZZZZZZ", "half a save"));  // one left for certain
  Game.SetSubPathWrapper("Quillmoor/Glimmerdeck");
  EXPECT_EQ(Folder(), std::vector<std::string>{"Kit.dat"});
}

TEST_F(Profiles, ANameThatWouldLeaveTheFolderIsNeverUsedAsAPath) {
  auto p = TProfile::Create("../Escape");
  p->Load();  // reads and writes nothing
  EXPECT_EQ(FileOrFolderExists(Game.SubPath + "Escape.dat"), FileKind::None);
  EXPECT_THROW(p->Save(), FatalErrorSeen);
  EXPECT_EQ(FileOrFolderExists(Game.SubPath + "Escape.dat"), FileKind::None);

  // The deliberate empty name is the file ".dat" in the profiles folder.
  TProfile::Create("")->Load();
  EXPECT_TRUE(FileExists(Game.ProfilePath + ".dat"));
}

}  // namespace
