/*
 * Turns a profile into a file image and back. Save encodes the header into a memory stream, lets
 * the game's hook append its block, and only then replaces the file. Load reads the header into
 * the fields and passes the same stream to the load hook, or calls Save when there is no file yet.
 * The two header methods must walk the fields in the same order, since the file holds no field
 * names.
 */
#include "platform/profile.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/log.h"
#include "platform/profile_names.h"

CreatedProfileFunction CreatedProfileHook = nullptr;

namespace {
// The header's int fields in file order: the encoded five, then the plain three.
constexpr std::array<int TProfile::*, 5> kEncodedFields = {&TProfile::CurrentLevel, &TProfile::LockedLevel,
                                                           &TProfile::Score, &TProfile::Lives, &TProfile::Kills};
// Position i in kEncodedFields also picks key i in kFieldKeys, so reordering either array makes
// existing files decode to wrong values.
constexpr std::array<int TProfile::*, 3> kPlainFields = {&TProfile::Difficulty, &TProfile::TipsFlag,
                                                         &TProfile::InstructionsFlag};
}  // namespace

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
  auto profile = std::make_shared<TProfile>();
  profile->Name = name;
  if (CreatedProfileHook) CreatedProfileHook(*profile);
  return profile;
}

std::string TProfile::FilePath() const { return ProfileFilePath(Name); }

bool TProfile::NameUsable() const { return Name.empty() || IsValidProfileName(Name); }

// Unsigned addition wraps modulo 2^32, so DecodeField restores negative values too: at index 0, 1
// is stored as 0x13579BE0 and -1 as 0x13579BDE.
uint32_t TProfile::EncodeField(int index, int32_t value) { return static_cast<uint32_t>(value) + kFieldKeys[index]; }

int32_t TProfile::DecodeField(int index, uint32_t stored) { return static_cast<int32_t>(stored - kFieldKeys[index]); }

// Writes 5*4 + 8 + 3*4 + 100*4 = 440 bytes, which must stay equal to kHeaderSize because Load
// seeks there for the game's block.
void TProfile::WriteHeader(TBinaryStream& out) const {
  for (size_t i = 0; i < kEncodedFields.size(); ++i)
    out.WriteInt(static_cast<int32_t>(EncodeField(static_cast<int>(i), this->*kEncodedFields[i])));
  out.WriteDouble(TimeTaken);
  for (int TProfile::*field : kPlainFields) out.WriteInt(this->*field);
  for (int hint : HintsShown) out.WriteInt(hint);
}

// Field by field, so a file that ends early still gives every field it holds.
void TProfile::ReadHeader(TBinaryStream& in) {
  // A read that throws StreamEnd does so before its assignment, so that field and the later ones
  // stay unchanged: a 30-byte file sets everything up to TimeTaken but not Difficulty.
  for (size_t i = 0; i < kEncodedFields.size(); ++i)
    this->*kEncodedFields[i] = DecodeField(static_cast<int>(i), static_cast<uint32_t>(in.ReadInt()));
  TimeTaken = in.ReadDouble();
  for (int TProfile::*field : kPlainFields) this->*field = in.ReadInt();
  for (int& hint : HintsShown) hint = in.ReadInt();
}

void TProfile::Save() {
  const std::string path = FilePath();
  if (!NameUsable()) ccRunTimeError("Could not create file '" + path + "'", 1);
  TBinaryStream out;
  WriteHeader(out);
  if (SaveUserFunction) SaveUserFunction(out);
  if (!WriteFileAtomic(path, out.Bytes())) ccRunTimeError("Could not create file '" + path + "'", 1);
}

void TProfile::Load() {
  const std::string path = FilePath();
  if (!NameUsable()) {
    PlatformLog("Profile name refused: '" + Name + "'");
    return;
  }
  if (FileOrFolderExists(path) == FileKind::None) {
    Save();
    return;
  }
  auto bytes = ReadFileBytes(path);
  if (!bytes) {
    PlatformLog("Could not read profile '" + path + "'");
    return;
  }
  TBinaryStream in(std::move(*bytes));
  try {
    ReadHeader(in);
  } catch (const StreamEnd&) {
    // The rest of the header keeps its values.
  }
  // The game's block starts here even when the header read stopped early.
  in.Seek(kHeaderSize);
  if (LoadUserFunction) {
    try {
      LoadUserFunction(in);
    } catch (const StreamEnd&) {
      // The game's loader catches this itself; one that does not still must not end the game.
    }
  }
  // Tested after both reads, so a hook that runs past the end also causes the copy.
  if (in.RanPastEnd()) {
    const std::string copy = ResolvePath(path) + ".damaged";
    const bool kept = WriteFileAtomic(copy, in.Bytes());
    PlatformLog("Profile '" + path + "' ends early (" + std::to_string(in.Size()) + " bytes); " +
                (kept ? "a copy is kept as '" + copy + "'" : "could not keep a copy as '" + copy + "'"));
  }
}
