// The global drawing state and the draw calls.
#include "platform/draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/image_font.h"

// Null turns logging off; the draw calls test it before building a record.
std::vector<DrawRecord>* DrawLog = nullptr;
int WideScreenOffSetX = 0;
float screenStartX = 0, screenStartY = 0;
float TextAlpha = 1.0f;
TextShadow TextShadowSetting;
bool FlipPacing = false;

namespace {
struct DrawState {
  int blend = BLEND_ALPHA;
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
  TImageFont* font = nullptr;
  int clsR = 0, clsG = 0, clsB = 0;
};
DrawState state;
std::unique_ptr<RenderBackend> renderer;
// Changes whenever the renderer is set or taken, so a caller can tell that a number it remembered
// belongs to an earlier renderer.
int rendererGeneration = 0;
Uint64 lastFlipMs = 0;

// Clamping happens only on the way to the renderer. The state, the getters and the log keep the
// values as they were set, so 300 reads back as 300 and is drawn as 255.
uint8_t Channel(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
float Clamp01(float a) { return std::clamp(a, 0.0f, 1.0f); }

DrawRecord Record(const char* op) {
  DrawRecord r;
  r.op = op;
  r.rotation = state.rotation;
  r.scaleX = state.scaleX;
  r.scaleY = state.scaleY;
  r.r = state.r;
  r.g = state.g;
  r.b = state.b;
  r.alpha = state.alpha;
  r.blend = state.blend;
  return r;
}

// The current tint, alpha and blend onto one texture draw.
void ApplyState(TextureDraw& d) {
  d.r = Channel(state.r);
  d.g = Channel(state.g);
  d.b = Channel(state.b);
  d.alpha = Clamp01(state.alpha);
  d.blend = state.blend;
}

// Callers build a record only while a log listens: the strings cost time on every draw.
void Note(DrawRecord&& r) { DrawLog->push_back(std::move(r)); }
}  // namespace

RenderBackend* Renderer() { return renderer.get(); }
void SetRenderer(std::unique_ptr<RenderBackend> r) {
  renderer = std::move(r);
  ++rendererGeneration;
}
std::unique_ptr<RenderBackend> TakeRenderer() {
  ++rendererGeneration;
  // The global is null after the move, so draw calls then log but put nothing on the screen.
  return std::move(renderer);
}
int RendererGeneration() { return rendererGeneration; }

void SetBlend(int mode) { state.blend = mode; }
int GetBlend() { return state.blend; }
void SetColor(int r, int g, int b) {
  state.r = r;
  state.g = g;
  state.b = b;
}
void GetColor(int& r, int& g, int& b) {
  r = state.r;
  g = state.g;
  b = state.b;
}
void SetAlpha(float a) { state.alpha = a; }
float GetAlpha() { return state.alpha; }
void SetRotation(float degrees) { state.rotation = degrees; }
float GetRotation() { return state.rotation; }
void SetScale(float sx, float sy) {
  state.scaleX = sx;
  state.scaleY = sy;
}
void GetScale(float& sx, float& sy) {
  sx = state.scaleX;
  sy = state.scaleY;
}
// The font and the clear colour outlive a reset, so they are carried across the fresh state.
// Blend, colour, alpha, rotation and scale return to their defaults, as does TextAlpha, which
// lives outside the struct.
void ResetDrawState() {
  TImageFont* font = state.font;
  int clsR = state.clsR, clsG = state.clsG, clsB = state.clsB;
  state = DrawState{};
  state.font = font;
  state.clsR = clsR;
  state.clsG = clsG;
  state.clsB = clsB;
  TextAlpha = 1.0f;
}

void DrawImage(const TGameImage& image, float x, float y, int frame) {
  const TGameImage& owner = image.FrameOwner(frame);
  ImageRect rect = image.FrameRect(frame);
  // Logging comes before the renderer check, so draws are recorded even with no renderer. The
  // record holds the caller's coordinates, before screen offsets and the handle are applied.
  if (DrawLog) {
    DrawRecord rec = Record("image");
    rec.image = image.name;
    rec.frame = frame;
    rec.x = x;
    rec.y = y;
    rec.w = static_cast<float>(rect.w);
    rec.h = static_cast<float>(rect.h);
    Note(std::move(rec));
  }
  if (!renderer || !owner.image || state.scaleX == 0.0f || state.scaleY == 0.0f) return;

  // The sign of a scale becomes a flip flag and its size stretches the rectangle, so widths and
  // heights handed to the renderer stay positive.
  float ax = std::fabs(state.scaleX), ay = std::fabs(state.scaleY);
  TextureDraw d;
  d.texture = owner.image->Texture();
  d.srcX = static_cast<float>(rect.x);
  d.srcY = static_cast<float>(rect.y);
  d.srcW = static_cast<float>(rect.w);
  d.srcH = static_cast<float>(rect.h);
  d.flipH = state.scaleX < 0;
  d.flipV = state.scaleY < 0;
  // Where the handle sits inside the (possibly mirrored) destination rectangle.
  float hx = (d.flipH ? rect.w - owner.handleX : owner.handleX) * ax;
  // Mirroring moves the handle to the other side: a frame 40 high with its handle at 10 and scaleY
  // -2 gives hy = (40 - 10) * 2 = 60. Taking hy off y then keeps the handle on the requested
  // point.
  float hy = (d.flipV ? rect.h - owner.handleY : owner.handleY) * ay;
  d.dstX = x + WideScreenOffSetX + screenStartX - hx;
  d.dstY = y + screenStartY - hy;
  d.dstW = rect.w * ax;
  d.dstH = rect.h * ay;
  // The rotation centre is relative to the destination rectangle and equals the handle, so turning
  // the image does not move that point.
  d.centreX = hx;
  d.centreY = hy;
  d.angle = state.rotation;
  ApplyState(d);
  renderer->DrawTexture(d);
}

// Here x, y is the top-left corner: the handle, rotation and scale of the state play no part,
// while tint, alpha and blend do. Sizes and source offsets drop their fractions, so a width of
// 10.9 draws 10 pixels and one of 0.9 draws nothing.
void DrawImagePart(const TGameImage& image, float x, float y, float sx, float sy, float w, float h, int frame) {
  int iw = static_cast<int>(w), ih = static_cast<int>(h);
  if (DrawLog) {
    DrawRecord rec = Record("part");
    rec.image = image.name;
    rec.frame = frame;
    rec.x = x;
    rec.y = y;
    rec.w = static_cast<float>(iw);
    rec.h = static_cast<float>(ih);
    Note(std::move(rec));
  }
  const TGameImage& owner = image.FrameOwner(frame);
  if (!renderer || !owner.image || iw <= 0 || ih <= 0) return;
  ImageRect rect = image.FrameRect(frame);
  TextureDraw d;
  d.texture = owner.image->Texture();
  // The offset counts from the frame's corner, not the picture's. The part is not clipped to the
  // frame, so a size beyond it reaches into neighbouring pixels.
  d.srcX = static_cast<float>(rect.x + static_cast<int>(sx));
  d.srcY = static_cast<float>(rect.y + static_cast<int>(sy));
  d.srcW = static_cast<float>(iw);
  d.srcH = static_cast<float>(ih);
  d.dstX = x + WideScreenOffSetX + screenStartX;
  d.dstY = y + screenStartY;
  d.dstW = static_cast<float>(iw);
  d.dstH = static_cast<float>(ih);
  ApplyState(d);
  renderer->DrawTexture(d);
}

void DrawRect(float x, float y, float w, float h, int filled) {
  if (DrawLog) {
    DrawRecord rec = Record("rect");
    rec.x = x;
    rec.y = y;
    rec.w = w;
    rec.h = h;
    Note(std::move(rec));
  }
  if (!renderer) return;
  float left = x + WideScreenOffSetX + screenStartX, top = y + screenStartY;
  uint8_t r = Channel(state.r), g = Channel(state.g), b = Channel(state.b);
  float a = Clamp01(state.alpha);
  if (filled) {
    renderer->FillRect(left, top, w, h, r, g, b, a, state.blend);
    return;
  }
  // The far edges sit at w - 1 and h - 1: an outline 5 wide starting at 10 ends at 14, inside the
  // area a filled rectangle would cover.
  renderer->DrawLine(left, top, left + w - 1, top, r, g, b, a, state.blend);
  renderer->DrawLine(left + w - 1, top, left + w - 1, top + h - 1, r, g, b, a, state.blend);
  renderer->DrawLine(left, top + h - 1, left + w - 1, top + h - 1, r, g, b, a, state.blend);
  renderer->DrawLine(left, top, left, top + h - 1, r, g, b, a, state.blend);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  if (DrawLog) {
    DrawRecord rec = Record("line");
    rec.x = x1;
    rec.y = y1;
    // For a line, w and h of the record hold the second end point, not a size.
    rec.w = x2;
    rec.h = y2;
    Note(std::move(rec));
  }
  if (!renderer) return;
  float ox = WideScreenOffSetX + screenStartX, oy = screenStartY;
  renderer->DrawLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, Channel(state.r), Channel(state.g), Channel(state.b),
                     Clamp01(state.alpha), state.blend);
}

// Points are x, y pairs, and the modulo joins the last corner to the first: three corners give the
// edges 0-1, 1-2 and 2-0. An odd last value is ignored, and an empty list never reaches the
// modulo. Each edge is logged as its own line.
void DrawPolygon(const std::vector<float>& points) {
  size_t corners = points.size() / 2;
  for (size_t i = 0; i < corners; ++i) {
    size_t j = (i + 1) % corners;
    DrawLine(points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1]);
  }
}

void DrawDimmedBackdrop(float alpha) {
  if (DrawLog) {
    DrawRecord rec = Record("dim");
    rec.alpha = alpha;
    Note(std::move(rec));
  }
  if (!renderer) return;
  // Starts at the window's left edge, without the offset other draws add, and widens by it on both
  // sides: an offset of 100 gives a width of 1224. Colour, alpha and blend are passed directly, so
  // the drawing state is neither used nor changed.
  renderer->FillRect(0, 0, 1024.0f + 2 * WideScreenOffSetX, 768, 0, 0, 0, Clamp01(alpha), BLEND_ALPHA);
}

void SetClsColor(int r, int g, int b) {
  state.clsR = r;
  state.clsG = g;
  state.clsB = b;
}

void Cls() {
  if (DrawLog) Note(Record("cls"));
  if (renderer) renderer->Clear(Channel(state.clsR), Channel(state.clsG), Channel(state.clsB));
}

void Flip(int vsync) {
  if (!renderer) return;
  renderer->Present();
  // A renderer without vertical sync still paces frames when asked to wait for it.
  if (vsync && FlipPacing && !renderer->HasVsync()) {
    Uint64 now = SDL_GetTicks64();
    // If 10 ms have passed since the last flip, this waits the other 6. The first paced flip has
    // no earlier time to compare with and does not wait.
    if (lastFlipMs && now - lastFlipMs < 16) SDL_Delay(static_cast<Uint32>(16 - (now - lastFlipMs)));
    // The clock is read again so that the next interval starts after the wait.
    lastFlipMs = SDL_GetTicks64();
  }
}

void SetImageFont(TImageFont* font) { state.font = font; }
TImageFont* GetImageFont() { return state.font; }

void DrawTextAligned(const std::string& text, float x, float y, int alignment, int rounded) {
  TImageFont* font = state.font;
  if (DrawLog) {
    DrawRecord rec = Record("text");
    rec.text = text;
    rec.font = font ? font->name : "";
    rec.x = x;
    rec.y = y;
    rec.alignment = alignment;
    // Replaces the alpha set by Record, since text is also faded by TextAlpha.
    rec.alpha = state.alpha * TextAlpha;
    Note(std::move(rec));
  }
  if (!renderer || !font || text.empty()) return;
  float width = static_cast<float>(font->TextWidth(text)) * state.scaleX;
  // Alignment uses the scaled width: text 100 wide at scaleX 2, centred on 512, starts at 412.
  // With alignment 2 it would start at 312, and other values start at x itself.
  float startX = x - (alignment == 1 ? width / 2 : alignment == 2 ? width : 0.0f);
  // Halves go up for negative positions too: -2.5 becomes -2, where std::round would give -3.
  if (rounded) startX = std::floor(startX + 0.5f);
  TImageFont::Placement p;
  p.x = startX + WideScreenOffSetX + screenStartX;
  p.y = (rounded ? std::floor(y + 0.5f) : y) + screenStartY;
  // The font gets the requested point as well, neither aligned nor rounded, next to the start
  // position in p.x and p.y.
  p.ax = x + WideScreenOffSetX + screenStartX;
  p.ay = y + screenStartY;
  p.rotation = state.rotation;
  p.scaleX = state.scaleX;
  p.scaleY = state.scaleY;
  p.r = state.r;
  p.g = state.g;
  p.b = state.b;
  p.alpha = Clamp01(state.alpha * TextAlpha);
  p.blend = state.blend;
  font->Render(text, p);
}

void DrawText(const std::string& text, float x, float y) { DrawTextAligned(text, x, y, 0); }
void DrawTextCentred(const std::string& text, float x, float y) { DrawTextAligned(text, x, y, 1); }

void DrawTextWithShadow(const std::string& text, float x, float y, int alignment) {
  // Kept so that the text is drawn in the caller's colour and alpha, and so that both are back in
  // the state afterwards.
  int r = state.r, g = state.g, b = state.b;
  float a = state.alpha;
  SetColor(0, 0, 0);
  SetAlpha(a * TextShadowSetting.alpha);
  // The shadow goes first so that the text covers it. Its alpha is multiplied by the caller's, so
  // it fades along with the text.
  DrawTextAligned(text, x + TextShadowSetting.x, y + TextShadowSetting.y, alignment);
  SetColor(r, g, b);
  SetAlpha(a);
  DrawTextAligned(text, x, y, alignment);
}

// Measured without the current scale, unlike the width used for alignment; 0 when no font is set.
int TextWidth(const std::string& text) { return state.font ? state.font->TextWidth(text) : 0; }
int TextHeight() { return state.font ? state.font->Height() : 0; }
