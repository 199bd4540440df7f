#pragma once
// The global drawing state and draw calls, in logical coordinates: the wide-screen offset is
// added once here. Every draw sets its texture's colour, alpha and blend afresh, so no state
// lingers on shared textures between draws.
#include <string>
#include <vector>

#include "platform/game_image.h"
#include "platform/render_backend.h"

class TImageFont;

void SetBlend(int mode);
int GetBlend();
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);  // clamped when applied
float GetAlpha();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
// White, alpha 1, scale 1, rotation 0, alpha blend, text alpha 1.
void ResetDrawState();

void DrawImage(const TGameImage& image, float x, float y, int frame = 0);
inline void DrawImageWide(const TGameImage& image, float x, float y, int frame = 0) { DrawImage(image, x, y, frame); }
// The unscaled, unrotated sub-rectangle with its top-left at (x, y); sizes truncate.
void DrawImagePart(const TGameImage& image, float x, float y, float sx, float sy, float w, float h, int frame = 0);
void DrawRect(float x, float y, float w, float h, int filled = 1);
void DrawLine(float x1, float y1, float x2, float y2);
// A closed outline through the points (x0, y0, x1, y1, ...); the game fills no polygon.
void DrawPolygon(const std::vector<float>& points);
// Black at that alpha over the whole window, margins included.
void DrawDimmedBackdrop(float alpha);

void SetClsColor(int r, int g, int b);
void Cls();
void Flip(int vsync = 1);

// Text in the current image font.
void SetImageFont(TImageFont* font);
TImageFont* GetImageFont();
extern float TextAlpha;
struct TextShadow {
  float x = 1, y = 1, alpha = 0.7f;
};
extern TextShadow TextShadowSetting;
void DrawText(const std::string& text, float x, float y);
void DrawTextCentred(const std::string& text, float x, float y);
// alignment 0 left, 1 centre, 2 right; rounded snaps the start to whole pixels.
void DrawTextAligned(const std::string& text, float x, float y, int alignment, int rounded = 0);
void DrawTextWithShadow(const std::string& text, float x, float y, int alignment);
int TextWidth(const std::string& text);
int TextHeight();

// What the recording back end keeps of each draw.
struct DrawRecord {
  std::string op;  // "image", "part", "rect", "line", "text", "cls"
  std::string image;
  std::string text;
  std::string font;
  int frame = 0;
  float x = 0, y = 0, w = 0, h = 0;
  float rotation = 0, scaleX = 1, scaleY = 1;
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = BLEND_ALPHA;
  int alignment = 0;
};
// While set, every draw call appends a record here.
extern std::vector<DrawRecord>* DrawLog;

// The renderer in use (null before the graphics open, and after they close).
RenderBackend* Renderer();
void SetRenderer(std::unique_ptr<RenderBackend> renderer);
std::unique_ptr<RenderBackend> TakeRenderer();
// Counts the renderers set: textures made under one generation mean nothing to the next.
int RendererGeneration();
// 171 in wide-screen mode, else 0.
extern int WideScreenOffSetX;
extern float screenStartX, screenStartY;
