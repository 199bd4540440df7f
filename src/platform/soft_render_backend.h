#pragma once
// The headless renderer with real pixels: our own CPU rasteriser. Draws are recorded through the
// frame and rasterised on Present (or ReadPixels) in bands of rows spread over a few threads;
// every band applies every command in order, so the picture is the same as drawing serially.
#include <array>
#include <memory>
#include <vector>

#include "platform/render_backend.h"
#include "platform/soft_raster_command.h"
#include "platform/soft_raster_pool.h"
#include "platform/soft_texture.h"

class SoftRenderBackend : public RenderBackend {
 public:
  // A w x h frame (sides 1..kSoftFrameMaxSide); `threads` 0 picks the machine's cores (at most
  // 8), 1 draws on the caller only.
  SoftRenderBackend(int w, int h, int threads);

  int CreateTexture(const Pixmap& pixels, bool linear) override;
  void UpdateTexture(int texture, const Pixmap& pixels) override;
  void DestroyTexture(int texture) override;
  const uint8_t* TextureAlpha(int texture, int& step) override;
  void DrawTexture(const TextureDraw& d) override;
  void FillRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float alpha, int blend) override;
  void DrawLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float alpha,
                int blend) override;
  void Clear(uint8_t r, uint8_t g, uint8_t b) override;
  void Present() override;
  bool ReadPixels(Pixmap& out) override;
  bool HasVsync() const override { return false; }
  std::string Name() const override { return "soft"; }

  // A new frame size (the wide-screen switch): what is pending is drawn first, the new frame is
  // black. The same size changes nothing.
  void Resize(int w, int h);

 private:
  struct TextureSlot {
    std::shared_ptr<SoftTexture> texture;
    uint64_t usedInFrame = 0;  // the pending frame's number once its commands read the texture
  };
  TextureSlot* Find(int id);
  void Use(TextureSlot& slot);
  void Record(const SoftCommand& command, int top, int bottom);
  // Notes that the command just recorded sets every pixel of rows [top, bottom).
  void Covers(int top, int bottom);
  void Rasterise();

  int w_, h_;
  std::vector<uint32_t> frame_;
  std::vector<TextureSlot> slots_;
  std::vector<SoftCommandSlot> pending_;
  // The rows each pending command may touch, so a band skips the others without reading them.
  struct RowSpan {
    int top, bottom;
  };
  std::vector<RowSpan> pendingRows_;
  // Pending commands that set every pixel of some rows whatever was there (the clear, copies and
  // solid fills across the frame), in order: a band starts at the last one covering it.
  struct Cover {
    size_t command;
    int top, bottom;
  };
  std::vector<Cover> covers_;
  std::array<std::vector<SoftCommandSlot>, 7> resting_;  // lists drawn in earlier frames, newest first
  // Textures read by pending commands, kept alive through updates and destruction.
  std::vector<std::shared_ptr<const SoftTexture>> inUse_;
  uint64_t frameNumber_ = 1;
  SoftRasterPool pool_;
};

std::unique_ptr<RenderBackend> MakeSoftRenderBackend(int w, int h, int threads = 0);
