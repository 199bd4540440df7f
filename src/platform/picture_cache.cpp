// The pictures still held, by file, and the queue of pictures decoded ahead.
#include "platform/picture_cache.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <memory>

#include "platform/decode_queue.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace {
bool Masked(int flags) { return flags > 0 && (flags & MASKEDIMAGE); }
// Decoding depends on the file and the mask; the texture also on filtering.
std::string Key(const std::string& path, int flags) {
  bool linear = flags < 0 || (flags & FILTEREDIMAGE);
  return ResolvePath(path) + (Masked(flags) ? "|m" : "|") + (linear ? "l" : "");
}

struct Decoded {
  bool ok = false;
  Pixmap pixels;
};
using PictureQueue = TDecodeQueue<Decoded>;

struct FileStamp {
  int64_t writtenNs = 0;
  int64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

// A held picture is handed out again only for the same file as it was then, under the same
// renderer (its texture lives there).
struct HeldPictureEntry {
  std::weak_ptr<TImage> picture;
  int renderer = 0;
  FileStamp stamp;
};

std::map<std::string, HeldPictureEntry>& Held() {
  static std::map<std::string, HeldPictureEntry> held;
  return held;
}

// One look-up for both: each picture load asks twice.
bool Stat(const std::string& path, FileStamp& stamp) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp.writtenNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.size = static_cast<int64_t>(st.st_size);
  return true;
}
}  // namespace

void PrefetchPicture(const std::string& path, int flags) {
  // Resolving a path spelled as on disk is one look-up; "Data/..." costs several.
  const std::string resolved = ResolvePath(path);
  if (HeldPicture(resolved, flags)) return;
  bool masked = Masked(flags);
  PictureQueue::Instance().Add(Key(resolved, flags), [resolved, masked] {
    Decoded d;
    d.ok = LoadPicture(resolved, d.pixels, masked);
    return d;
  });
}

bool TakePrefetched(const std::string& path, int flags, Pixmap& pixels, bool& ok) {
  Decoded d;
  if (!PictureQueue::Instance().Take(Key(path, flags), d)) return false;
  pixels = std::move(d.pixels);
  ok = d.ok;
  return true;
}

PicturePtr HeldPicture(const std::string& path, int flags) {
  if (flags > 0 && (flags & DYNAMICIMAGE)) return nullptr;
  auto found = Held().find(Key(path, flags));
  if (found == Held().end() || found->second.renderer != RendererGeneration()) return nullptr;
  FileStamp stamp;
  if (!Stat(ResolvePath(path), stamp) || !(stamp == found->second.stamp)) return nullptr;
  return found->second.picture.lock();
}

void RememberPicture(const std::string& path, int flags, const PicturePtr& picture) {
  if (flags > 0 && (flags & DYNAMICIMAGE)) return;
  auto& held = Held();
  for (auto it = held.begin(); it != held.end();) it = it->second.picture.expired() ? held.erase(it) : std::next(it);
  HeldPictureEntry entry{picture, RendererGeneration(), {}};
  if (Stat(ResolvePath(path), entry.stamp)) held[Key(path, flags)] = entry;
}
