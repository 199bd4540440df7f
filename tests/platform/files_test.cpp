/*
 * Runs the file functions against real temporary folders and then looks at the disk to see what
 * they did. The DataTree fixture lays out a small tree before each of its tests; those tests call
 * the functions with other spellings of the same names and compare returned paths, contents or
 * folder listings. Other tests build their own TempFolder and cover encodings, whole-file
 * replacement, links, FIFOs and the clean-up of leftover temporaries. Some tests change state of
 * the whole process, such as the current folder, a resource limit or the environment, and put it
 * back before they end.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>

#include "support/temp_folder.h"

namespace {

// A data tree spelled the way the files are shipped: all lower case, plus the two spellings
// of one folder that exact-case preference has to tell apart.
class DataTree : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Write("data/graphics/gui/dialogRoundSelect.png", "gui");
    tree.Write("data/graphics/text/praise1.png", "praise");
    tree.Write("data/minigames/puzzle/4.png", "puzzle");
    // These two folders differ in case alone and hold different bytes, so the tests need a file
    // system that tells upper and lower case apart.
    tree.Write("data/graphics/cards/backcard3.png", "lower");
    tree.Write("data/graphics/Cards/backcard3.png", "capital");
    tree.Write("data/Default.ini", "[Game]\r\n");
  }
  // The slash at the end lets a test append a relative name directly.
  std::string Root() const { return tree.Path() + "/"; }
  TempFolder tree;
};

// Gives the permission bits as three octal digits, so a file of mode 0600 reads "600". A failed
// stat gives "missing", which then shows up as the actual value in the failed comparison.
std::string StatMode(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return "missing";
  char text[8];
  snprintf(text, sizeof text, "%03o", st.st_mode & 0777);
  return text;
}

}  // namespace

TEST_F(DataTree, ResolvePathTable) {
  const std::string r = Root();
  // Two more rules are fixed by the expected side: a separator at the end survives as a single
  // slash ("Puzzle\" becomes "puzzle/"), and a path made of separators alone collapses to "/",
  // while an empty path stays empty.
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      // The framework's "Data/" and the game's "data/" are one folder.
      {r + "Data/graphics/gui/dialogRoundSelect.png", r + "data/graphics/gui/dialogRoundSelect.png"},
      {r + "Data/Graphics/GUI/DIALOGROUNDSELECT.PNG", r + "data/graphics/gui/dialogRoundSelect.png"},
      // Backslashes, and the double separator a leading backslash leaves behind.
      {r + "Data/graphics/" + "\\text\\praise1.png", r + "data/graphics/text/praise1.png"},
      {r + "data\\\\graphics\\gui\\\\dialogRoundSelect.png", r + "data/graphics/gui/dialogRoundSelect.png"},
      {r + "Data/" + "\\minigames\\Puzzle\\", r + "data/minigames/puzzle/"},
      {r + "Data//minigames\\Puzzle\\" + "4.png", r + "data/minigames/puzzle/4.png"},
      // An exact spelling wins; otherwise the first in listing order ("Cards" before "cards").
      {r + "data/graphics/cards/backcard3.png", r + "data/graphics/cards/backcard3.png"},
      {r + "data/graphics/Cards/backcard3.png", r + "data/graphics/Cards/backcard3.png"},
      {r + "data/graphics/CARDS/backcard3.png", r + "data/graphics/Cards/backcard3.png"},
      // Missing names keep their spelling, below the folder that was found.
      {r + "Data/Graphics/NewFile.TXT", r + "data/graphics/NewFile.TXT"},
      {r + "DATA/Nope/Sub/x.png", r + "data/Nope/Sub/x.png"},
      // "." and ".." are left to the file system; the names after them still match.
      {r + "data/graphics/../Graphics/./GUI", r + "data/graphics/../graphics/./gui"},
      {"", ""},
      {"/", "/"},
      {"\\\\", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.in), c.out) << c.in;
}

// Each path is resolved, the tree changed, and the path resolved again: a spelling found before
// must not outlive the folder entry it named, and a name missing before is looked for again.
TEST_F(DataTree, ASpellingFoundBeforeFollowsChangesToTheTree) {
  namespace fs = std::filesystem;
  const std::string r = Root();
  const struct {
    const char* what;
    std::string path;
    // Kept as a closure so that the tree changes between the lookups and not while the table is
    // being built.
    std::function<void()> change;
    std::string before, after;
  } cases[] = {
      {"the spelling found is removed", r + "data/graphics/CARDS/backcard3.png",
       [&] { fs::remove_all(r + "data/graphics/Cards"); }, r + "data/graphics/Cards/backcard3.png",
       r + "data/graphics/cards/backcard3.png"},
      {"the folder is renamed", r + "Data/graphics/GUI/dialogRoundSelect.png",
       [&] { fs::rename(r + "data/graphics/gui", r + "data/graphics/Gui"); },
       r + "data/graphics/gui/dialogRoundSelect.png", r + "data/graphics/Gui/dialogRoundSelect.png"},
      {"a missing folder is made", r + "Data/graphics/NEW/x.png", [&] { tree.Write("data/graphics/new/x.png", "x"); },
       r + "data/graphics/NEW/x.png", r + "data/graphics/new/x.png"},
      {"the exact spelling appears", r + "Data/Default.ini", [&] { tree.Write("Data/Default.ini", "x"); },
       r + "data/Default.ini", r + "Data/Default.ini"},
  };
  // The rows share one tree and each change stays in place for the rows after it, so their order
  // matters. The last row creates a real "Data" folder beside "data"; if it came earlier, the rows
  // that ask for "Data/graphics/..." would match that exact spelling and no longer resolve to
  // "data/graphics/...".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ResolvePath(c.path), c.before);
    // A second lookup on the unchanged tree must give the same answer, whether it is worked out
    // again or remembered from the first.
    EXPECT_EQ(ResolvePath(c.path), c.before) << "asked again";
    c.change();
    EXPECT_EQ(ResolvePath(c.path), c.after);
  }
}

TEST_F(DataTree, RelativePathsResolveFromTheCurrentFolder) {
  char saved[PATH_MAX];
  ASSERT_TRUE(getcwd(saved, sizeof saved));
  ASSERT_EQ(chdir(tree.Path().c_str()), 0);
  // Both results are taken while the tree is the current folder but checked after the change back.
  // A failed check in between could otherwise leave the process in a folder that is about to be
  // deleted, and later relative paths would break.
  const std::string resolved = ResolvePath("Data\\Graphics\\gui\\");
  const bool exists = FileExists("DATA/default.INI");
  ASSERT_EQ(chdir(saved), 0);
  EXPECT_EQ(resolved, "data/graphics/gui/");
  EXPECT_TRUE(exists);
}

TEST(PathStaysInside, Table) {
  // This folder ends in a slash, while "/home/p" and "data" further down do not; both forms have
  // to work. The "profilesX" row shares all the letters of the folder name, so a plain prefix
  // comparison that ignores the separator would wrongly accept it. In "a/../../x" the first ".."
  // only undoes "a" and the second one leaves the folder.
  const std::string folder = "/home/p/.local/share/Quillmoor/Glimmerdeck/profiles/";
  const struct {
    std::string path;
    std::string folder;
    bool inside;
  } cases[] = {
      {folder + "Bob.dat", folder, true},
      {folder + "a/../Bob.dat", folder, true},
      {folder + "./Bob.dat", folder, true},
      {folder, folder, true},
      {folder + "../settings.ini", folder, false},
      {folder + "..\\settings.ini", folder, false},
      {folder + "a/../../x", folder, false},
      {"/etc/passwd", folder, false},
      {"/home/p/.local/share/Quillmoor/Glimmerdeck/profilesX/a.dat", folder, false},
      {"/../../home/p/x", "/home/p", true},  // ".." stops at the root
      {"data/x.png", "data", true},
      {"data/../x.png", "data", false},
      {"../x.png", "data", false},
      {"data/x.png", "/definitely/elsewhere", false},
  };
  for (const auto& c : cases) EXPECT_EQ(PathStaysInside(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

TEST_F(DataTree, ExistenceAndDeletionIgnoreCase) {
  EXPECT_EQ(FileOrFolderExists(Root() + "DATA/GRAPHICS"), FileKind::Folder);
  EXPECT_EQ(FileOrFolderExists(Root() + "Data/default.ini"), FileKind::File);
  EXPECT_EQ(FileOrFolderExists(Root() + "Data/missing.ini"), FileKind::None);
  EXPECT_TRUE(FileExists(Root() + "data\\minigames\\Puzzle\\4.png"));
  EXPECT_FALSE(FileExists(Root() + "data/minigames"));  // a folder is not a file

  // The delete has to reach the file under its spelling on disk. Repeating the call then finds
  // nothing and reports false, so true means that a file was really removed.
  EXPECT_TRUE(DeleteFile(Root() + "Data/Graphics/Text/PRAISE1.png"));
  EXPECT_FALSE(tree.Exists("data/graphics/text/praise1.png"));
  EXPECT_FALSE(DeleteFile(Root() + "Data/Graphics/Text/PRAISE1.png"));
  EXPECT_FALSE(DeleteFile(Root() + "data/graphics"));  // folders are not deleted
}

TEST_F(DataTree, CreateFoldersReusesExistingSpellingsAndSetsTheMode) {
  // "Data/Graphics" matches the existing "data/graphics", so just the last two levels are new.
  // Their modes are checked one by one below, because the mode has to reach the folder in the
  // middle as well as the deepest one.
  EXPECT_TRUE(CreateFolders(Root() + "Data/Graphics/new/deeper", 0700));
  EXPECT_TRUE(tree.Exists("data/graphics/new/deeper"));
  // A folder with this spelling would mean that the first name was created anew and not matched.
  EXPECT_FALSE(tree.Exists("Data"));
  EXPECT_EQ(StatMode(tree / "data/graphics/new"), "700");
  EXPECT_EQ(StatMode(tree / "data/graphics/new/deeper"), "700");
  EXPECT_TRUE(CreateFolders(Root() + "data/graphics/", 0700));         // already there
  EXPECT_FALSE(CreateFolders(Root() + "data/Default.ini/sub", 0700));  // a file is in the way
}

TEST(ReadTextFile, EncodingsTable) {
  TempFolder tmp;
  // Some literals are split because a hex escape swallows every hex digit after it: "\xA3"
  // followed by "5" in one piece would be read as one longer escape. Inputs with zero bytes carry
  // an explicit length, since a plain literal would end at the first zero. In the UTF-16 rows D83C
  // DF84 is a surrogate pair: 0x10000 + (0x3C << 10) + 0x384 = 0x1F384, which is F0 9F 8E 84 in
  // UTF-8. Byte-order marks are dropped from the text, while line ends and padding stay.
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9\r\n",
       "caf\xC3\xA9\r\n"},
      {"caf\xE9 \xA3"
       "5",
       "caf\xC3\xA9 \xC2\xA3"
       "5"},  // Latin-1 without a mark
      {std::string("\xFF\xFE"
                   "A\0\xE9\0\x3C\xD8\x84\xDF",
                   10),
       "A\xC3\xA9\xF0\x9F\x8E\x84"},
      {std::string("\xFE\xFF\0A\0\xE9\xD8\x3C\xDF\x84", 10), "A\xC3\xA9\xF0\x9F\x8E\x84"},
      {std::string("\xFF\xFE\x00\xD8"
                   "B\0",
                   6),
       "?B"},  // lone surrogate
      {std::string("\xFF\xFE"
                   "A\0"
                   "B",
                   5),
       "A"},  // odd trailing byte
      {"  padded  \n", "  padded  \n"},
      {"", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A separate numbered file for each row; the number in a failure message is the index of the
    // row, counted from zero.
    const std::string name = "t" + std::to_string(n++) + ".txt";
    tmp.Write(name, c.bytes);
    const auto text = ReadTextFile(tmp / name);
    ASSERT_TRUE(text.has_value()) << name;
    EXPECT_EQ(*text, c.text) << name;
  }
  EXPECT_FALSE(ReadTextFile(tmp / "missing.txt").has_value());
  EXPECT_FALSE(ReadFileBytes(tmp.Path()).has_value());  // a folder is not readable as a file
  // Raw reading must neither stop at the zero byte nor convert 0xFF the way the text reader
  // converts bytes above 0x7F. The length of 3 is needed for the same zero byte.
  tmp.Write("bin", std::string("\0\x01\xFF", 3));
  EXPECT_EQ(ReadFileBytes(tmp / "BIN"), std::string("\0\x01\xFF", 3));
}

TEST(WriteFileAtomic, WritesReplacesAndKeepsTheMode) {
  TempFolder tmp;
  const std::string file = tmp / "settings.ini";
  EXPECT_TRUE(WriteFileAtomic(file, "one"));
  EXPECT_EQ(tmp.Read("settings.ini"), "one");
  EXPECT_EQ(StatMode(file), "600");
  // The mode 640 differs from the 600 a new file gets, so finding it again after the second write
  // shows that it was carried over from the replaced file.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  EXPECT_TRUE(WriteFileAtomic(tmp / "SETTINGS.INI", "two"));  // the existing spelling is reused
  EXPECT_EQ(tmp.Read("settings.ini"), "two");
  EXPECT_EQ(StatMode(file), "640");
  // One entry in the listing rules out both a second file spelled "SETTINGS.INI" and a temporary
  // left beside the target.
  EXPECT_EQ(ListFolder(tmp.Path()), std::vector<std::string>{"settings.ini"});
}

// Failures are provoked in ways that also work for root, which ignores permissions.
TEST(WriteFileAtomic, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  TempFolder tmp;
  tmp.Write("profile.dat", "old bytes");

  // The disk fills up in the middle of the write: the file-size limit stands in for it.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write call returns an error instead, and that is the path under test.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  // Copying the old limits keeps the hard limit unchanged. Lowering that too could not be undone
  // by a process without privileges, so the soft limit alone goes down.
  struct rlimit small = saved;
  // Four bytes of the new text fit and the rest does not, so the failure comes after writing has
  // begun.
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept in a variable so that the limit and the signal handler are restored before
  // any check reports; the test's own output may go to a file and would hit the same limit.
  const bool written = WriteFileAtomic(tmp / "profile.dat", "new bytes, longer than the limit");
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(tmp.Read("profile.dat"), "old bytes");

  // The rename cannot replace a folder.
  tmp.Write("taken/keep.txt", "kept");
  EXPECT_FALSE(WriteFileAtomic(tmp / "taken", "bytes"));
  EXPECT_EQ(tmp.Read("taken/keep.txt"), "kept");

  // No folder to put the temporary in.
  EXPECT_FALSE(WriteFileAtomic(tmp / "missing/file.dat", "bytes"));

  // Neither of the failed writes in this folder may leave a temporary behind, and "missing" must
  // not have been created on the way.
  EXPECT_EQ(ListFolder(tmp.Path()), (std::vector<std::string>{"profile.dat", "taken"}));
}

TEST(AppendAndReplace, NeverFollowALinkAtTheTarget) {
  TempFolder tmp;
  const std::string log = tmp / "LOG20 Dec 2026.log";
  EXPECT_TRUE(AppendLine(log, "DebugLog: first"));
  EXPECT_TRUE(AppendLine(log, "second"));
  // The line end is added by AppendLine: each call ends its text with a carriage return and a line
  // feed.
  EXPECT_EQ(tmp.Read("LOG20 Dec 2026.log"), "DebugLog: first\r\nsecond\r\n");

  EXPECT_TRUE(ReplaceFileNoFollow(tmp / "ErrorLog.txt", "a long first message"));
  // Shorter than the first message on purpose: if the file were overwritten without being cut, the
  // tail of the longer text would still follow "short". The other spelling must also land in the
  // same file.
  EXPECT_TRUE(ReplaceFileNoFollow(tmp / "errorlog.TXT", "short"));
  EXPECT_EQ(tmp.Read("ErrorLog.txt"), "short");

  tmp.Write("victim.txt", "precious");
  // Asserted because without the link the calls below would meet a name that does not exist, and
  // the test would say nothing about links.
  ASSERT_EQ(symlink((tmp / "victim.txt").c_str(), (tmp / "link.txt").c_str()), 0);
  EXPECT_FALSE(AppendLine(tmp / "link.txt", "injected"));
  EXPECT_FALSE(ReplaceFileNoFollow(tmp / "link.txt", "injected"));
  EXPECT_EQ(tmp.Read("victim.txt"), "precious");
}

TEST_F(DataTree, CopyFileCopiesBytesAndNeedsASource) {
  EXPECT_TRUE(CopyFile(Root() + "Data/default.ini", Root() + "settings.ini"));
  EXPECT_EQ(tree.Read("settings.ini"), "[Game]\r\n");
  // The target already holds the first copy, so this also shows that a source that cannot be found
  // leaves an existing target alone.
  EXPECT_FALSE(CopyFile(Root() + "Data/none.ini", Root() + "settings.ini"));
  EXPECT_EQ(tree.Read("settings.ini"), "[Game]\r\n");
}

TEST(ListFolder, SortedCaseInsensitivelyWithByteWiseTies) {
  TempFolder tmp;
  for (const char* name : {"b", "Z", "a.txt", "_x", "B", "A.txt", "a"}) tmp.Write(name, "");
  tmp.MakeFolder("Music");
  // The underscore (0x5F) lies between "Z" (0x5A) and "a" (0x61), so its place at the front fixes
  // the folding to lower case; folded to upper case it would come last. "A.txt" and "a.txt" are
  // equal once folded, and the byte values then put the capital first.
  const std::vector<std::string> expected = {"_x", "a", "A.txt", "a.txt", "B", "b", "Music", "Z"};
  EXPECT_EQ(ListFolder(tmp.Path()), expected);
  // An empty folder gives an empty list, which is distinct from the missing value returned for a
  // folder that does not exist or for a plain file.
  EXPECT_EQ(ListFolder(tmp.Path() + "/MUSIC/"), std::vector<std::string>{});
  EXPECT_FALSE(ListFolder(tmp / "missing").has_value());
  EXPECT_FALSE(ListFolder(tmp / "b").has_value());
}

TEST(Folders, ExecutableFolderHoldsTheTestBinary) {
  char real[PATH_MAX];
  // The build folder may be reached through a link, so it is resolved before the comparison. The
  // test binary has to lie directly in that folder for the two to be equal.
  ASSERT_TRUE(realpath(GLIMMER_BUILD_DIR, real));
  EXPECT_EQ(ExecutableFolder(), std::string(real) + "/");
}

TEST(Folders, UserDataFolderFollowsTheBaseDirectoryRules) {
  // The values are copied into strings because a later setenv may invalidate the pointers that
  // getenv returned. From then on the pointers serve just to tell whether a variable was set at
  // all.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";

  setenv("HOME", "/home/tester", 1);
  // An empty or relative XDG_DATA_HOME counts as unset and falls back to the folder below HOME.
  // The result ends in exactly one slash whether or not the variable had one.
  const struct {
    const char* xdg;  // null: unset
    const char* folder;
  } cases[] = {
      {"/srv/share", "/srv/share/"},           {"/srv/share/", "/srv/share/"},
      {"", "/home/tester/.local/share/"},      {"relative/share", "/home/tester/.local/share/"},
      {nullptr, "/home/tester/.local/share/"},
  };
  for (const auto& c : cases) {
    if (c.xdg) {
      setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(UserDataFolder(), c.folder) << (c.xdg ? c.xdg : "(unset)");
  }

  // Set to an empty string and not set at all are different states, so a variable that was absent
  // is removed again and not restored as empty.
  if (xdg) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  if (home) {
    setenv("HOME", savedHome.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

// Opening a FIFO for reading waits for a writer: a "settings.ini" made one would hold the
// start-up for ever. The read runs aside so a regression fails here instead of hanging.
TEST(ReadFileBytes, RefusesAFifoWithoutWaitingForAWriter) {
  TempFolder tmp;
  const std::string fifo = tmp / "settings.ini";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The async policy forces a thread of its own. With the default policy the read could be
  // deferred until get() and would then block the test thread itself.
  auto read = std::async(std::launch::async, [&] { return ReadFileBytes(fifo); });
  if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    const int writer = open(fifo.c_str(), O_WRONLY);  // lets the blocked read go
    if (writer >= 0) close(writer);
    // The future of an async call waits in its destructor, so leaving through FAIL with the reader
    // still stuck would hang after all. The writer opened above releases it first.
    read.wait();
    FAIL() << "reading a FIFO blocked";
  }
  EXPECT_FALSE(read.get().has_value());
  EXPECT_FALSE(ReadTextFile(tmp / "SETTINGS.INI").has_value());
  EXPECT_FALSE(ReadFileBytes("/dev/null").has_value());  // a device is not a file either
}

TEST(RemoveStaleTemporaries, DeletesOnlyWhatAnInterruptedSaveLeft) {
  TempFolder tmp;
  // A leftover is a name, then ".tmp" and six more characters at the very end.
  // "Holly.dat.tmpA1b2C3" and "settings.ini.tmpzzzzzz" fit and go. The others stay: "tmpshort" has
  // five characters after "tmp", ".tmpAAAAAA" has no name in front, "notes.tmp" has nothing after
  // it, and ".keep" follows the pattern in the last one.
  for (const char* name : {"Holly.dat", "Holly.dat.tmpA1b2C3", "settings.ini.tmpzzzzzz", "notes.tmp",
                           "Holly.dat.tmpshort", ".tmpAAAAAA", "Ivy.dat.tmpA1b2C3.keep"}) {
    tmp.Write(name, "bytes");
  }
  // The name fits the pattern, but a folder is not a saved file and has to survive.
  tmp.MakeFolder("folder.tmpQQQQQQ");
  RemoveStaleTemporaries(tmp.Path());
  EXPECT_EQ(ListFolder(tmp.Path()),
            (std::vector<std::string>{".tmpAAAAAA", "folder.tmpQQQQQQ", "Holly.dat", "Holly.dat.tmpshort",
                                      "Ivy.dat.tmpA1b2C3.keep", "notes.tmp"}));
  RemoveStaleTemporaries(tmp / "missing");  // no folder, nothing to do
}
