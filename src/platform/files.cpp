#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/strings.h"

namespace {

// WriteFileAtomic's temporaries are "<name>.tmp" plus the six characters mkostemp fills in.
const char kTemporaryMark[] = ".tmp";
const size_t kTemporaryMarkLength = sizeof kTemporaryMark - 1 + 6;

// Backslashes become slashes and runs of slashes collapse.
std::string NormaliseSeparators(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

std::vector<std::string> SplitComponents(const std::string& normalised) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos < normalised.size()) {
    size_t end = normalised.find('/', pos);
    if (end == std::string::npos) end = normalised.size();
    if (end > pos) parts.push_back(normalised.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

std::optional<std::vector<std::string>> ReadEntries(const std::string& folder) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

bool EntryExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The first case-folded match in listing order, so the choice between "Gui" and "GUI" (both
// present, neither exact) does not depend on the directory's internal order.
std::optional<std::string> FindNoCase(const std::string& folder, const std::string& name) {
  auto entries = ReadEntries(folder);
  if (!entries) return std::nullopt;
  std::optional<std::string> best;
  for (const std::string& entry : *entries) {
    if (EqualsNoCase(entry, name) && (!best || ListingOrder(entry, *best))) best = entry;
  }
  return best;
}

// The game spells its folders as it likes ("Data/graphics" for "data/graphics"), so the same
// miss comes up on every open; listing the folder each time cost more than the reading. A
// spelling once found is used again while it exists (a missing name is looked for afresh).
class SpellingCache {
 public:
  std::optional<std::string> Find(const std::string& folder, const std::string& name) {
    const std::string key = folder + '\0' + name;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto found = found_.find(key);
      if (found != found_.end() && EntryExists(folder + found->second)) return found->second;
    }
    std::optional<std::string> match = FindNoCase(folder, name);
    if (!match) return match;
    std::lock_guard<std::mutex> lock(mutex_);
    if (found_.size() >= kMaxEntries) found_.clear();
    found_[key] = *match;
    return match;
  }

 private:
  static constexpr size_t kMaxEntries = 512;
  std::mutex mutex_;  // paths are resolved on the decoding threads too
  std::map<std::string, std::string> found_;
};

SpellingCache& Spellings() {
  static SpellingCache* cache = new SpellingCache;  // a decoding thread may outlive the statics
  return *cache;
}

// Whole folders as the game spells them and as they were found on disk. Walking a path a
// component at a time costs a look-up per component, each from the root, and the game builds
// every path from a few misspelled folders ("Data/graphics/..."): the loading alone made some
// ten thousand. A folder's spelling found once serves while the file asked for is there.
class FolderSpellingCache {
 public:
  std::optional<std::string> Find(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = found_.find(folder);
    if (found == found_.end()) return std::nullopt;
    return found->second;
  }
  void Remember(const std::string& folder, const std::string& onDisk) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (found_.size() >= kMaxEntries) found_.clear();
    found_[folder] = onDisk;
  }

 private:
  static constexpr size_t kMaxEntries = 512;
  std::mutex mutex_;
  std::map<std::string, std::string> found_;
};

FolderSpellingCache& FolderSpellings() {
  static FolderSpellingCache* cache = new FolderSpellingCache;  // as Spellings()
  return *cache;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// "." and ".." applied lexically to an absolute form (relative paths start at the current
// folder).
std::optional<std::vector<std::string>> LexicalAbsolute(const std::string& path) {
  std::string normalised = NormaliseSeparators(path);
  if (normalised.empty() || normalised[0] != '/') {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return std::nullopt;
    normalised = std::string(cwd) + "/" + normalised;
  }
  std::vector<std::string> out;
  for (const std::string& part : SplitComponents(normalised)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!out.empty()) out.pop_back();
      continue;
    }
    out.push_back(part);
  }
  return out;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes and closes; a failing close (a delayed write error) counts as a failed write.
bool WriteAndClose(int fd, const std::string& bytes) {
  const bool written = WriteAll(fd, bytes);
  return close(fd) == 0 && written;
}

// The rename is durable only once the folder entry itself reaches the disk.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

void AppendUtf16(std::string& out, const std::string& bytes, size_t start, bool bigEndian) {
  const auto unit = [&](size_t at) -> char32_t {
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    out += CodePointToUtf8(c);  // a lone surrogate comes out as '?'
  }
}

}  // namespace

// ASCII case-insensitive with byte-wise ties, so listings are the same on every file system
// and in every locale.
bool ListingOrder(const std::string& a, const std::string& b) {
  const std::string la = LowerCase(a);
  const std::string lb = LowerCase(b);
  if (la != lb) return la < lb;
  return a < b;
}

std::string ResolvePath(const std::string& path) {
  const std::string normalised = NormaliseSeparators(path);
  // A path spelled as it is on disk is the common case, and it resolves to itself.
  if (normalised.empty() || EntryExists(normalised)) return normalised;
  const size_t slash = normalised.rfind('/');
  const bool hasFolder = slash != std::string::npos && slash > 0 && slash + 1 < normalised.size();
  const std::string folder = hasFolder ? normalised.substr(0, slash) : std::string();
  if (hasFolder) {
    if (auto onDisk = FolderSpellings().Find(folder)) {
      std::string candidate = *onDisk + normalised.substr(slash);
      if (EntryExists(candidate)) return candidate;
    }
  }
  const std::vector<std::string> parts = SplitComponents(normalised);
  std::string out = normalised[0] == '/' ? "/" : "";
  // Once a component is missing nothing below it can exist, so the rest keeps its spelling.
  bool missing = false;
  for (size_t k = 0; k < parts.size(); ++k) {
    std::string name = parts[k];
    if (!missing && name != "." && name != ".." && !EntryExists(out + name)) {
      if (auto match = Spellings().Find(out, name)) {
        name = *match;
      } else {
        missing = true;
      }
    }
    out += name;
    if (k + 1 < parts.size()) out += '/';
  }
  if (!parts.empty() && normalised.back() == '/') out += '/';
  if (hasFolder && !missing) FolderSpellings().Remember(folder, FolderOf(out));
  return out;
}

bool PathStaysInside(const std::string& path, const std::string& folder) {
  const auto inner = LexicalAbsolute(path);
  const auto outer = LexicalAbsolute(folder);
  if (!inner || !outer || inner->size() < outer->size()) return false;
  return std::equal(outer->begin(), outer->end(), inner->begin());
}

FileKind FileOrFolderExists(const std::string& path) {
  struct stat st;
  if (stat(ResolvePath(path).c_str(), &st) != 0) return FileKind::None;
  return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::File;
}

bool FileExists(const std::string& path) { return FileOrFolderExists(path) == FileKind::File; }

bool DeleteFile(const std::string& path) { return unlink(ResolvePath(path).c_str()) == 0; }

bool CreateFolders(const std::string& path, unsigned mode) {
  const std::string target = ResolvePath(path);
  for (size_t slash = target.find('/', 1); slash != std::string::npos; slash = target.find('/', slash + 1)) {
    mkdir(target.substr(0, slash).c_str(), mode);
  }
  mkdir(target.c_str(), mode);
  return FileOrFolderExists(target) == FileKind::Folder;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  // Only regular files: opening a FIFO for reading waits for a writer, and a device may never
  // end. The kind is checked before the open, and again on the descriptor, which is opened
  // without blocking in case the entry was swapped in between.
  const std::string resolved = ResolvePath(path);
  struct stat st;
  if (stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const int fd = open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  const std::string& b = *bytes;
  if (StartsWith(b, "\xEF\xBB\xBF")) return b.substr(3);
  std::string out;
  if (StartsWith(b, "\xFF\xFE") || StartsWith(b, "\xFE\xFF")) {
    AppendUtf16(out, b, 2, b[0] == '\xFE');
    return out;
  }
  for (char c : b) out += CodePointToUtf8(static_cast<unsigned char>(c));
  return out;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
  const std::string target = ResolvePath(path);
  std::string tmp = target + kTemporaryMark + "XXXXXX";
  const int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // A rewrite keeps the file's permissions; a new file is private to the user (0600).
  struct stat old;
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  if (!(close(fd) == 0 && written && rename(tmp.c_str(), target.c_str()) == 0)) {
    unlink(tmp.c_str());
    return false;
  }
  SyncFolder(FolderOf(target));
  return true;
}

bool AppendLine(const std::string& path, const std::string& text) {
  const int fd = open(ResolvePath(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  return fd >= 0 && WriteAndClose(fd, text + "\r\n");
}

bool ReplaceFileNoFollow(const std::string& path, const std::string& bytes) {
  const int fd = open(ResolvePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  return fd >= 0 && WriteAndClose(fd, bytes);
}

bool CopyFile(const std::string& from, const std::string& to) {
  const auto bytes = ReadFileBytes(from);
  return bytes && WriteFileAtomic(to, *bytes);
}

void RemoveStaleTemporaries(const std::string& folder) {
  const auto entries = ListFolder(folder);
  if (!entries) return;
  const std::string base = WithTrailingSlash(ResolvePath(folder));
  for (const std::string& name : *entries) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0 || name.size() != mark + kTemporaryMarkLength) continue;
    struct stat st;
    if (lstat((base + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink((base + name).c_str());
  }
}

std::optional<std::vector<std::string>> ListFolder(const std::string& path) {
  auto entries = ReadEntries(ResolvePath(path));
  if (entries) std::sort(entries->begin(), entries->end(), ListingOrder);
  return entries;
}

std::string ExecutableFolder() {
  std::string buffer(PATH_MAX, '\0');
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return "./";
  buffer.resize(static_cast<size_t>(n));
  return WithTrailingSlash(FolderOf(buffer));
}

std::string UserDataFolder() {
  // The base-directory rules: an empty or relative value is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return WithTrailingSlash(xdg);
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "";
  }
  return WithTrailingSlash(home) + ".local/share/";
}
