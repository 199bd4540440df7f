#pragma once
// A positioned, tinted, rotated and scaled image with its own motion, rotation, pulsing scale
// and glow. Cards, tokens, slots, blockers and banners derive from it and may replace Draw;
// DoDraw is the plain sprite draw they build on.
#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/game_image.h"
#include "platform/sine_counter.h"

class TSprite {
 public:
  virtual ~TSprite() = default;

  // With centre set the sprite goes to the middle of the logical screen (512, 384), whatever
  // x and y say. The origin (ox, oy) starts at the position.
  static std::shared_ptr<TSprite> Create(const ImagePtr& image, float x, float y, int centre);
  // Loads ImagePath + name + ".png" (a failure is fatal) with a centre handle.
  static std::shared_ptr<TSprite> CreateFromFile(const std::string& name, float x, float y, int centre, int flags);
  // What Create does, for derived sprites made with make_shared.
  void Init(const ImagePtr& image, float x, float y, int centre);

  // Takes the image and its frame size (w, h and their integer halves).
  void SetImage(const ImagePtr& image);
  // sy = 0 takes sx.
  void SetScaleXY(float sx, float sy = 0);

  virtual void Draw() { DoDraw(); }
  // Frame ImageFrame at (x, y) with the sprite's rotation, scale, tint and Alpha times the
  // global alpha; with Shadow, first in black at (+4, +4) with 0.35 of that alpha. A scale of
  // 0 draws nothing. The global drawing state is left as it was.
  void DoDraw();

  // x += dx, y += dy, then dy += ygravity (each times Delta).
  void Move();
  // Rotation += RotationSpeed * Delta, wrapped into 0..360 with RotationLoop.
  void ManageRotation();
  // 1 when the frame box lies wholly outside the logical window, wide-screen margins included.
  int OutOfBounds() const;
  // A pulsing scale: the speeds are added every tick and their sign turns every period
  // (mode 1, ping-pong); any other mode grows for one period and stops.
  void SetupScale(float xSpeed = 0.003f, float ySpeed = 0.003f, float periodMs = 500, int mode = 1);
  void ManageScale();
  // One step along the heading (Rotation 0 is up) at Speed.
  void MoveForward();
  // mode 2: Glow starts at a + b and falls by GlowSpeed per tick to 0. mode 3: Glow pulses as
  // GlowMin + GlowRange * |sine of GlowCounter|. a = GlowMin, b = GlowRange, c = the counter's
  // start in degrees, d = GlowSpeed (degrees per tick in mode 3). The sprite never draws the
  // glow itself; its owners read Glow.
  void SetGlow(int mode, float a, float b, float c, float d);
  void ManageGlow();

  float ox = 0, oy = 0;  // origin or start
  float ex = 0, ey = 0;  // end
  int useGravity = 0;
  int w = 0, w2 = 0, h2 = 0;

  ImagePtr image;
  int ImageFrame = 0;
  float Alpha = 1.0f;
  TColor Color;  // tint; its alpha is not used
  int Shadow = 0;
  std::string name;
  int RoundCoords = 0;

  float Speed = 1.0f;

  float tweenTimer = 0, tweenTimerSpeed = 0;
  float oldRotation = 0, newRotation = 0;
  float oldScale = 1.0f, newScale = 1.0f;
  float oldAlpha = 1.0f, newAlpha = 1.0f;

  float ScaleXSpeed = 0, ScaleYSpeed = 0;
  float ScalePeriod = 0;  // ticks
  int ScaleMode = 0;

  int displayInList = 0;

  // The rest of the glow, which only a glowing or hovered card reads, in a line of its own.
  alignas(64) float ScaleY = 1.0f;  // alignas would apply to every name of a list
  float GlowMin = 0, GlowRange = 0;
  TSineCounter GlowCounter;

  // What the sprites' ticks read comes last, from the start of a cache line, so a derived
  // sprite's first fields share that line: a snowflake's whole tick reads this one line, and
  // a card's scale, tint and glow steps read it too.
  alignas(64) float x = 0;
  float y = 0;
  float dx = 0, dy = 0, ygravity = 0;
  float Rotation = 0;
  float RotationSpeed = 0;
  int RotationLoop = 0;
  int h = 0;
  float ScaleX = 1.0f;
  float ScaleCounter = 0;
  int GlowMode = 0;
  float Glow = 0, GlowSpeed = 0;

 private:
  void DrawAt(float px, float py, int r, int g, int b, float alpha) const;
};
using SpritePtr = std::shared_ptr<TSprite>;
