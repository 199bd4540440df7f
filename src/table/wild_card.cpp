/*
 * Keeps the wild-card tokens in one shared list and moves and draws them. CreateSpecial adds a
 * token, UpdateAll runs its glow and its rise into the tray, and DrawAll paints the list in order,
 * so later tokens lie over earlier ones. The rise needs both oy and moveToStart set from outside;
 * the flight to the discard pile is not driven here.
 */
#include "table/wild_card.h"

#include "core/fonts.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "table/game_screen.h"

namespace {
constexpr float kRiseSpeed = 1.5f;
constexpr float kGlowGrowth = 0.05f;
// The label's anchor from the token's centre, before the token's turn: its top-left corner.
constexpr float kLabelInset = 18;
}  // namespace

TList<TWildCard> TWildCard::list;

std::shared_ptr<TWildCard> TWildCard::CreateSpecial(const ImagePtr& image, float x, float y, int value,
                                                    int playerSaveValue) {
  auto token = std::make_shared<TWildCard>();
  token->Init(image, x, y, 0);
  token->ox = x;
  token->tweenTimer = 0;
  token->status = IN_TRAY;
  token->value = value;
  token->playerSaveValue = playerSaveValue;
  token->moving = -1;
  list.AddLast(token);
  return token;
}

void TWildCard::Kill() { list.Remove(this); }

void TWildCard::KillAll() {
  for (const WildCardPtr& token : list) token->Kill();
}

void TWildCard::UpdateAll() {
  for (const WildCardPtr& token : list) token->Update();
}

void TWildCard::Update() {
  // Runs before the early return, so a token at rest still has its glow updated.
  ManageGlow();
  if (moveToStart == 0) return;
  y -= kRiseSpeed * Delta;
  // Smaller y is higher up, and the last step may overshoot: with oy 560, y 561 and Delta 1, the
  // step gives 559.5 and is set back to 560.
  if (y <= oy) {
    y = oy;
    moveToStart = 0;
  }
}

void TWildCard::DrawAll(float trayAlpha) {
  // Tokens that have left the tray keep their own alpha, so the tray's fade does not touch them.
  for (const WildCardPtr& token : list)
    if (token->status == IN_TRAY) token->Alpha = trayAlpha;
  for (const WildCardPtr& token : list) token->Draw();
}

std::string TWildCard::Label(int value) {
  switch (value) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    default:
      return std::to_string(value);
  }
}

void TWildCard::Draw() {
  SetAlpha(Alpha);
  SetRotation(Rotation);
  const ImagePtr& glow = GameScreen.glowcard;
  if (GlowMode > 0 && glow) {
    SetBlend(BLEND_LIGHT);
    const int level = static_cast<int>(255 * Glow);
    SetColor(level, level, level);
    SetScale(ScaleX + kGlowGrowth, ScaleY + kGlowGrowth);
    DrawImage(*glow, x, y, 0);
    SetBlend(BLEND_ALPHA);
    SetColor(255, 255, 255);
  }
  SetScale(ScaleX, ScaleY);
  if (image) DrawImage(*image, x, y, 0);
  // The label sits in the token's corner and turns with it.
  const float lx = -static_cast<float>(w) / 2 + kLabelInset, ly = -static_cast<float>(h) / 2;
  // Turns the corner offset about the centre. With w 80 and h 100 the offset is (-22, -50); at a
  // Rotation of 90 it becomes (50, -22).
  const float c = static_cast<float>(CosDeg(Rotation)), s = static_cast<float>(SinDeg(Rotation));
  SetImageFont(WildcardFont.get());
  SetColor(0, 0, 0);
  DrawTextCentred(Label(value), x + lx * c - ly * s, y + lx * s + ly * c);
  // The draw settings are shared, so they are put back for whatever is drawn next.
  SetAlpha(1);
  SetColor(255, 255, 255);
  SetRotation(0);
  SetScale(1, 1);
}
