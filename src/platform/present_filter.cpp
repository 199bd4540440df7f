// The frame comparison in front of the renderer.
#include "platform/present_filter.h"

#include "platform/draw.h"

PresentFilter::PresentFilter(std::unique_ptr<RenderBackend> inner) : inner_(std::move(inner)) {}

int PresentFilter::CreateTexture(const Pixmap& pixels, bool linear) {
  // A new texture may take the id of one drawn in the frame on screen.
  mustPresent_ = true;
  return inner_->CreateTexture(pixels, linear);
}

void PresentFilter::UpdateTexture(int texture, const Pixmap& pixels) {
  // Draws made before the change must see the old pixels, as they would without the filter.
  Forward();
  mustPresent_ = true;
  inner_->UpdateTexture(texture, pixels);
}

void PresentFilter::DestroyTexture(int texture) {
  Forward();
  mustPresent_ = true;
  inner_->DestroyTexture(texture);
}

void PresentFilter::DrawTexture(const TextureDraw& d) { frame_.push_back({Command::Texture, d}); }

namespace {
// A fill's rectangle or a line's ends kept in the destination fields.
TextureDraw Shape(float a, float b, float c, float d, uint8_t r, uint8_t g, uint8_t bl, float alpha, int blend) {
  TextureDraw t;
  t.dstX = a;
  t.dstY = b;
  t.dstW = c;
  t.dstH = d;
  t.r = r;
  t.g = g;
  t.b = bl;
  t.alpha = alpha;
  t.blend = blend;
  return t;
}
}  // namespace

void PresentFilter::FillRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float alpha,
                             int blend) {
  frame_.push_back({Command::Fill, Shape(x, y, w, h, r, g, b, alpha, blend)});
}

void PresentFilter::DrawLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float alpha,
                             int blend) {
  frame_.push_back({Command::Line, Shape(x1, y1, x2, y2, r, g, b, alpha, blend)});
}

void PresentFilter::Clear(uint8_t r, uint8_t g, uint8_t b) {
  TextureDraw d;
  d.r = r;
  d.g = g;
  d.b = b;
  frame_.push_back({Command::Clear, d});
}

void PresentFilter::Forward() {
  for (; forwarded_ < frame_.size(); ++forwarded_) {
    const TextureDraw& d = frame_[forwarded_].d;
    switch (frame_[forwarded_].kind) {
      case Command::Texture:
        inner_->DrawTexture(d);
        break;
      case Command::Fill:
        inner_->FillRect(d.dstX, d.dstY, d.dstW, d.dstH, d.r, d.g, d.b, d.alpha, d.blend);
        break;
      case Command::Line:
        inner_->DrawLine(d.dstX, d.dstY, d.dstW, d.dstH, d.r, d.g, d.b, d.alpha, d.blend);
        break;
      case Command::Clear:
        inner_->Clear(d.r, d.g, d.b);
        break;
    }
  }
}

void PresentFilter::Present() {
  // Part of a frame already sent on has to be shown, or the next frame would draw over it.
  lastSkipped_ = enabled_ && !mustPresent_ && forwarded_ == 0 && frame_ == shown_;
  if (lastSkipped_) {
    ++skipped_;
  } else {
    Forward();
    inner_->Present();
    ++presented_;
    mustPresent_ = false;
    shown_.swap(frame_);
  }
  frame_.clear();
  forwarded_ = 0;
}

bool PresentFilter::ReadPixels(Pixmap& out) {
  if (!frame_.empty()) Forward();
  return inner_->ReadPixels(out);
}

PresentFilter* ActivePresentFilter() { return dynamic_cast<PresentFilter*>(Renderer()); }
