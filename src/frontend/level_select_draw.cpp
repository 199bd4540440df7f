// The level-select map's frame and the zoom's scale and scroll.
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/program_globals.h"
#include "core/session.h"
#include "core/tutorial_dialog.h"
#include "frontend/level_select_screen.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/particle_list.h"

namespace {

constexpr float kMapDim = 0.4f;
constexpr float kZoomFactorEnd = -1;  // CalcScale's end value: the map drawn at twice its size

}  // namespace

// The result is subtracted from 1 to get the drawn size. During the zoom a ratio of 1 gives 0 and
// plain size, 0.25 gives -0.75 and size 1.75, and 0 gives -1 and double size. With ZoomIn at 1 the
// map keeps its plain size.
float TLevelSelectScreen::CalcScale(int final) const {
  if (ZoomIn == 1) return 0;
  if (final) return kZoomFactorEnd;
  return Zoom->GetRatio() - 1;
}

int TLevelSelectScreen::CalcScrollCoords() {
  if (ZoomIn != 0 || !Image) return 0;
  const MarkerPtr marker = MarkerOf(Session.Player.Level);
  if (!marker) return 0;
  const float W = static_cast<float>(Game.WideScreen ? WideScreenWidth : ScreenWidth);
  const float H = static_cast<float>(ScreenHeight);
  const float IW = static_cast<float>(Image->w), IH = static_cast<float>(Image->h);
  const float OX = static_cast<float>(WideScreenOffSetX);
  const float f = 1 - CalcScale(1);
  // The zoomed picture keeps the screen covered: its right edge may come in as far as the
  // screen's, which in 4:3 lies well inside a map drawn for the wide screen.
  float targetX = W / 2 - OX - f * marker->X;
  if (targetX > -OX) targetX = -OX;
  if (targetX < -OX - (f * IW - W)) targetX = -OX - (f * IW - W);
  float targetY = H / 2 - f * marker->Y;
  if (targetY > 0) targetY = 0;
  if (targetY < -(f * IH - H)) targetY = -(f * IH - H);
  // Runs from 0 to 1 over the zoom. The scroll is worked out afresh from the starting point, so
  // rounding never adds up: LastX -100 and a target of -300 give -200 halfway.
  const float t = 1 - Zoom->GetRatio();
  ScrollX = LastX - t * (LastX - targetX);
  ScrollY = LastY - t * (LastY - targetY);
  return 0;
}

int TLevelSelectScreen::DrawCurrentLevelImage(float x, float y) {
  SetRotation(Angle);
  SetScale(0.8f, 0.8f);
  SetAlpha(currentlevelAlpha);
  DrawImage(*CurrentLevel, x, y);
  // Rotation, scale and alpha are shared drawing state, so they are put back before the next
  // marker is drawn.
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(1);
  return 0;
}

void TLevelSelectScreen::DrawMarker(int slot, float px, float py, bool zoomView) {
  const TMarker& marker = *Coords[static_cast<size_t>(slot)];
  // Slots count from 0 and levels from 1, so Coords must hold the markers in level order.
  const int level = slot + 1;
  const LevelState state = StateOf(level);
  // ManageMarkers doesn't run during the zoom, so MOIndex is stale then and must not light up a
  // marker.
  const bool hovered = !zoomView && slot == MOIndex;
  SetColor(255, 255, 255);
  if (zoomView) {
    SetScale(1 - Scale, 1 - Scale);
    DrawImage(*Cursor, px, py);
  } else {
    const TGameImage& base = hovered ? *CursorMO : *Cursor;
    DrawImage(base, px, py);
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    DrawImage(base, px, py);
  }
  // A level that is unlocked but not yet opened gets neither picture, just the base and its
  // number.
  if (state == LevelState::Locked) {
    DrawImage(*levelLocked, px - 5, py - 5);
  } else if (state == LevelState::Opened && marker.unlockedImage) {
    DrawImage(*marker.unlockedImage, px, py);
    if (hovered) {
      SetBlend(BLEND_LIGHT);
      SetAlpha(Glow.ratio / 4);
      DrawImage(*marker.unlockedImage, px, py);
      SetBlend(BLEND_ALPHA);
      SetAlpha(1);
    }
  }
  SetImageFont(XXLargeButtonFont.get());
  // The number in black one pixel left of and above its white.
  SetColor(0, 0, 0);
  DrawTextCentred(std::to_string(level), px - 6, py - 1);
  SetColor(255, 255, 255);
  DrawTextCentred(std::to_string(level), px - 5, py);
  if (zoomView) SetScale(1, 1);
  SetColor(255, 255, 255);
  if (level == Session.Player.Level) DrawCurrentLevelImage(px, py);
}

void TLevelSelectScreen::DrawMarkers() {
  TextShadowSetting = TextShadow{1, 1, 0.6f};
  const bool zoomView = Zoom->Active != 0;
  const float scale = 1 - Scale;
  for (int slot = 0; slot < static_cast<int>(Coords.size()); ++slot) {
    const TMarker& marker = *Coords[static_cast<size_t>(slot)];
    // Scales about the same origin as the map picture, which keeps the marker on its spot: 300 at
    // double size with a scroll of -88 lands on 512.
    const float px = zoomView ? marker.X * scale + ScrollX : marker.X + ScrollX;
    const float py = zoomView ? marker.Y * scale + ScrollY : marker.Y + ScrollY;
    DrawMarker(slot, px, py, zoomView);
  }
}

void TLevelSelectScreen::Draw() {
  SetBlend(BLEND_SOLID);
  // Comes before the picture and the markers because both read ScrollX and ScrollY and have to
  // move together. Scale was already set by Logic.
  if (Zoom->Active) CalcScrollCoords();
  SetScale(1 - Scale, 1 - Scale);
  DrawImageWide(*Image, ScrollX, ScrollY);
  DrawDimmedBackdrop(kMapDim);
  SetScale(1, 1);
  SetBlend(BLEND_ALPHA);
  SetAlpha(1);
  DrawMarkers();
  SetColor(255, 255, 255);
  Menu->Draw();
  DrawImage(*titleBar, ScreenWidth / 2.0f, static_cast<float>(titleBar->h2 - 1));
  SetImageFont(XXLargeButtonFont.get());
  SetColor(255, 255, 255);
  DrawTextAligned(Text.Find("LEVEL_SELECT"), ScreenWidth / 2.0f, 6, 1, 1);
  Particles.Draw();
  // Drawn last to cover the map, with the tutorial on top, in keeping with ManageDialogs, which
  // serves it first.
  if (DialogBuy) DialogBuy->Draw();
  if (DialogRoundSelect) DialogRoundSelect->Draw();
  if (DialogPowerUpSelect) DialogPowerUpSelect->Draw();
  if (tutorialDialog) tutorialDialog->Draw();
}
