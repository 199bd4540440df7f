// The recording back end's renderer: it hands out texture ids and keeps no pixels.
#include "platform/render_backend.h"

namespace {
// Satisfies the renderer interface without drawing: textures get an id, while updates, drawing and
// presenting do nothing. ReadPixels reports failure and leaves the pixmap untouched, so a caller
// must check its result.
class NullRenderBackend : public RenderBackend {
 public:
  // Ids count up from 1 and are not reused after DestroyTexture.
  int CreateTexture(const Pixmap&, bool) override { return ++lastId_; }
  void UpdateTexture(int, const Pixmap&) override {}
  void DestroyTexture(int) override {}
  void DrawTexture(const TextureDraw&) override {}
  void FillRect(float, float, float, float, uint8_t, uint8_t, uint8_t, float, int) override {}
  void DrawLine(float, float, float, float, uint8_t, uint8_t, uint8_t, float, int) override {}
  void Clear(uint8_t, uint8_t, uint8_t) override {}
  void Present() override {}
  bool ReadPixels(Pixmap&) override { return false; }
  bool HasVsync() const override { return true; }
  std::string Name() const override { return "recording"; }

 private:
  int lastId_ = 0;
};
}  // namespace

std::unique_ptr<RenderBackend> MakeNullRenderBackend() { return std::make_unique<NullRenderBackend>(); }
