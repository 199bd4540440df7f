#pragma once
// A renderer in front of the real one that presents only frames that differ from the one on
// screen. Draws are kept as a list through the frame; at Present the list is compared with the
// one last presented, and only a new list (or a changed texture, an expose, a resize) is sent
// on and presented. A screen where nothing moves so costs the display nothing.
#include <memory>
#include <vector>

#include "platform/render_backend.h"

class PresentFilter : public RenderBackend {
 public:
  explicit PresentFilter(std::unique_ptr<RenderBackend> inner);

  RenderBackend& Inner() { return *inner_; }
  // The next frame is presented even when unchanged: what is on screen was lost or resized.
  void Invalidate() { mustPresent_ = true; }
  long Presented() const { return presented_; }
  long Skipped() const { return skipped_; }
  // Off, every frame is presented (a benchmark of the renderer itself).
  void SetEnabled(bool on) { enabled_ = on; }

  int CreateTexture(const Pixmap& pixels, bool linear) override;
  void UpdateTexture(int texture, const Pixmap& pixels) override;
  void DestroyTexture(int texture) override;
  const uint8_t* TextureAlpha(int texture, int& step) override { return inner_->TextureAlpha(texture, step); }
  void DrawTexture(const TextureDraw& d) override;
  void FillRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float alpha, int blend) override;
  void DrawLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float alpha,
                int blend) override;
  void Clear(uint8_t r, uint8_t g, uint8_t b) override;
  void Present() override;
  bool ReadPixels(Pixmap& out) override;
  // A skipped frame did not wait for the display, so the caller paces it as without vsync.
  bool HasVsync() const override { return inner_->HasVsync() && !lastSkipped_; }
  std::string Name() const override { return inner_->Name(); }

 private:
  struct Command {
    enum Kind : uint8_t { Texture, Fill, Line, Clear } kind;
    TextureDraw d;  // a fill's rectangle and a line's ends are kept in the destination fields
    bool operator==(const Command&) const = default;
  };
  // Sends the frame's draws not yet sent on to the real renderer.
  void Forward();

  std::unique_ptr<RenderBackend> inner_;
  std::vector<Command> frame_, shown_;
  size_t forwarded_ = 0;     // draws of this frame already sent on
  bool mustPresent_ = true;  // nothing has been presented yet
  bool enabled_ = true;
  bool lastSkipped_ = false;
  long presented_ = 0, skipped_ = 0;
};

// The filter in front of the renderer in use, or null.
PresentFilter* ActivePresentFilter();
