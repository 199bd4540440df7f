// The CPU rasteriser's recording, texture bookkeeping and banded rasterising.
#include "platform/soft_render_backend.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <variant>

#include "platform/soft_pixel.h"

namespace {
// Bands per thread: more bands than threads evens out rows that are busier than others.
constexpr int kBandsPerThread = 16;
}  // namespace

SoftRenderBackend::SoftRenderBackend(int w, int h, int threads)
    : w_(std::clamp(w, 1, kSoftFrameMaxSide)),
      h_(std::clamp(h, 1, kSoftFrameMaxSide)),
      frame_(static_cast<size_t>(w_) * h_, soft::kOpaque),
      pool_(threads > 0 ? threads : SoftRasterDefaultThreads()) {}

SoftRenderBackend::TextureSlot* SoftRenderBackend::Find(int id) {
  return id > 0 && id <= static_cast<int>(slots_.size()) && slots_[id - 1].texture ? &slots_[id - 1] : nullptr;
}

void SoftRenderBackend::Use(TextureSlot& slot) {
  if (slot.usedInFrame != frameNumber_) {
    slot.usedInFrame = frameNumber_;
    inUse_.push_back(slot.texture);
  }
}

int SoftRenderBackend::CreateTexture(const Pixmap& pixels, bool linear) {
  std::shared_ptr<SoftTexture> t = MakeSoftTexture(pixels, linear);
  if (!t) return 0;
  for (size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i].texture) {
      slots_[i] = TextureSlot{std::move(t)};
      return static_cast<int>(i) + 1;
    }
  slots_.push_back(TextureSlot{std::move(t)});
  return static_cast<int>(slots_.size());
}

void SoftRenderBackend::UpdateTexture(int id, const Pixmap& pixels) {
  TextureSlot* slot = Find(id);
  if (!slot) return;
  // A fresh copy, so draws recorded earlier in the frame keep the pixels they were given.
  if (std::shared_ptr<SoftTexture> t = MakeSoftTexture(pixels, slot->texture->linear))
    *slot = TextureSlot{std::move(t)};
}

void SoftRenderBackend::DestroyTexture(int id) {
  if (TextureSlot* slot = Find(id)) *slot = TextureSlot{};
}

const uint8_t* SoftRenderBackend::TextureAlpha(int id, int& step) {
  // A texel is one little-endian word with alpha in its top byte (soft::Pack).
  static_assert(std::endian::native == std::endian::little);
  step = 0;
  TextureSlot* slot = Find(id);
  if (!slot) return nullptr;
  step = 4;
  return reinterpret_cast<const uint8_t*>(slot->texture->straight.data()) + 3;
}

void SoftRenderBackend::Record(const SoftCommand& command, int top, int bottom) {
  pending_.push_back(SoftCommandSlot{command});
  pendingRows_.push_back({top, bottom});
}

void SoftRenderBackend::Covers(int top, int bottom) {
  if (top < bottom) covers_.push_back({pending_.size() - 1, top, bottom});
}

void SoftRenderBackend::DrawTexture(const TextureDraw& d) {
  TextureSlot* slot = Find(d.texture);
  if (!slot) return;
  soft::WithBlend(d.blend, [&](auto mode) {
    if (decltype(mode)::kPremultiplied) slot->texture->PreparePremultiplied();
  });
  auto& command = pending_.emplace_back().command.emplace<SoftTextureDraw>();
  if (MakeSoftTextureDraw(d, *slot->texture, w_, h_, command)) {
    Use(*slot);
    pendingRows_.push_back({command.top, command.bottom});
    Covers(command.coverTop, command.coverBottom);
  } else {
    pending_.pop_back();
  }
}

void SoftRenderBackend::FillRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float alpha,
                                 int blend) {
  SoftFill command;
  if (!MakeSoftFill(x, y, w, h, r, g, b, alpha, blend, w_, h_, command)) return;
  Record(command, command.top, command.bottom);
  if (blend == BLEND_SOLID && command.left == 0 && command.right == w_) Covers(command.top, command.bottom);
}

void SoftRenderBackend::DrawLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float alpha,
                                 int blend) {
  SoftLine command;
  if (MakeSoftLine(x1, y1, x2, y2, r, g, b, alpha, blend, w_, h_, command))
    Record(command, std::clamp(std::min(command.y1, command.y2), 0, h_),
           std::clamp(std::max(command.y1, command.y2) + 1, 0, h_));
}

void SoftRenderBackend::Clear(uint8_t r, uint8_t g, uint8_t b) {
  // Nothing drawn before a clear can show.
  pending_.clear();
  pendingRows_.clear();
  covers_.clear();
  Record(SoftClear{soft::Pack(r, g, b, 255)}, 0, h_);
  Covers(0, h_);
}

void SoftRenderBackend::Rasterise() {
  if (!pending_.empty()) {
    SoftFrame frame{frame_.data(), w_, h_};
    int bands = pool_.Threads() == 1 ? 1 : std::min(h_, pool_.Threads() * kBandsPerThread);
    pool_.Run(bands, [&](int band) {
      int top = static_cast<int>(static_cast<int64_t>(h_) * band / bands);
      int bottom = static_cast<int>(static_cast<int64_t>(h_) * (band + 1) / bands);
      const size_t count = pending_.size();
      size_t from = 0;  // nothing before the last command covering the band shows
      for (auto c = covers_.rbegin(); c != covers_.rend(); ++c)
        if (c->top <= top && c->bottom >= bottom) {
          from = c->command;
          break;
        }
      auto next = [&](size_t i) {
        while (i < count && !(pendingRows_[i].top < bottom && pendingRows_[i].bottom > top)) ++i;
        return i;
      };
      // The commands were written on the recording thread, so each is a wait on another core's
      // cache: the next one is fetched while this one is drawn.
      for (size_t i = next(from); i < count;) {
        size_t following = next(i + 1);
        if (following < count) {
          __builtin_prefetch(&pending_[following]);
          __builtin_prefetch(reinterpret_cast<const char*>(&pending_[following]) + 64);
        }
        RasteriseRows(pending_[i].command, frame, top, bottom);
        i = following;
      }
    });
    // The band threads hold this list in their caches now: the next frame records into the
    // list drawn longest ago, whose lines have mostly left their caches, so writing it seldom
    // waits on taking cache lines back.
    for (std::vector<SoftCommandSlot>& list : resting_) pending_.swap(list);
    pending_.clear();
    pendingRows_.clear();
    covers_.clear();
  }
  inUse_.clear();
  ++frameNumber_;
}

void SoftRenderBackend::Present() { Rasterise(); }

bool SoftRenderBackend::ReadPixels(Pixmap& out) {
  Rasterise();
  out.w = w_;
  out.h = h_;
  // The frame's words are already R, G, B, A bytes with alpha 255.
  out.rgba.resize(frame_.size() * 4);
  std::memcpy(out.rgba.data(), frame_.data(), out.rgba.size());
  return true;
}

void SoftRenderBackend::Resize(int w, int h) {
  w = std::clamp(w, 1, kSoftFrameMaxSide);
  h = std::clamp(h, 1, kSoftFrameMaxSide);
  if (w == w_ && h == h_) return;
  Rasterise();
  w_ = w;
  h_ = h;
  frame_.assign(static_cast<size_t>(w_) * h_, soft::kOpaque);
}

std::unique_ptr<RenderBackend> MakeSoftRenderBackend(int w, int h, int threads) {
  return std::make_unique<SoftRenderBackend>(w, h, threads);
}
