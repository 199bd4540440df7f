// The mix-up power-up on the table: the burst while the gathered cards sit in the middle, and
// dealing them back, each to another one's home.
#include <cmath>
#include <numbers>
#include <vector>

#include "core/particle_image.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/level.h"
#include "table/scatter_card.h"

namespace {
// Runs the mix-up in steps. ScatterFX only adds particles, while CheckScatter moves the cards,
// taking the scattering field as its state and waiting while any table card is moving. At 1 it
// records the home of each card whose scatter flag is set, hands the homes out again in the order
// drawn by MixUpOrder, and goes on to 2; at 2 it clears the flags and returns to 0. All homes are
// recorded before the first card changes, because MoveInto overwrites the fields HomeOf reads.
constexpr int kSpiralDegrees = 1080, kSpiralStep = 3;
constexpr float kSpiralSpeed = 3;
constexpr int kIconDrop = 20;

float Radians(int degrees) { return static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f; }

// The home comes from the resting position and rotation, not from x and y, so it stays right while
// the card is away from its place.
ScatterCardPtr HomeOf(const TCard& card) {
  auto home = std::make_shared<TScatterCard>();
  home->x = card.firstPosX;
  home->y = card.firstPosY;
  home->z = card.z;
  home->faceDown = card.isFaceDown;
  home->rot = card.firstRotation;
  home->showFace = card.showFace;
  home->scaleX = card.ScaleX;
  home->r = static_cast<int>(card.r);
  home->g = static_cast<int>(card.g);
  home->b = static_cast<int>(card.b);
  home->canClickOn = card.canClickOn;
  home->startRotation = card.startRotation;
  return home;
}

void MoveInto(TCard& card, const TScatterCard& home) {
  card.firstPosX = home.x;
  card.firstPosY = home.y;
  card.z = home.z;
  card.newr = card.firstRotation = home.rot;
  card.showFace = home.showFace;
  card.isFaceDown = home.faceDown;
  card.ScaleX = home.scaleX;
  card.r = static_cast<float>(home.r);
  card.g = static_cast<float>(home.g);
  card.b = static_cast<float>(home.b);
  card.canClickOn = home.canClickOn;
  card.startRotation = home.startRotation;
  // Only the resting fields have changed so far. The move itself starts from where the card stands
  // now, so x, y and Rotation are kept as its starting point.
  card.ox = card.x;
  card.oy = card.y;
  card.ex = home.x;
  card.ey = home.y;
  card.oldr = card.Rotation;
  card.moveTimer = 0;
  card.moving = 1;
}
}  // namespace

int TGameScreen::ScatterFX() {
  const float cx = static_cast<float>(ScreenWidth) / 2, cy = static_cast<float>(ScreenHeight) / 2;
  // Three full turns in steps of 3 degrees give 361 particles. The angle also sets the delay, by
  // whole-number halving: 3 gives 1 and 1080 gives 540.
  for (int a = 0; a <= kSpiralDegrees; a += kSpiralStep) {
    ParticlePtr p = Particles.AddNew(cx, cy, RandomParticleImage(), kSpiralSpeed * std::cos(Radians(a)),
                                     kSpiralSpeed * std::sin(Radians(a)), 0, 500, 1, 1, 1, 1, 0.007f);
    p->SetDelay(static_cast<float>(a / 2));
    // Separate variables fix the order of the three draws; as arguments of one call they could be
    // evaluated in any order.
    const int red = RandomInt(100, 255), green = RandomInt(100, 255), blue = RandomInt(100, 255);
    p->Color = TColor(red, green, blue, 1.0f);
  }
  Particles.AddNew(cx, cy, ImageBank.Find("cross_particle"), 0, 0, 0, 1000, 1, 1, 1, 1, 0.1f);
  // The icon swings round the centre from a handle off its corner; the bank's picture is
  // shared with the bar's slot, so the swing gets a copy of its own.
  auto icon = std::make_shared<TGameImage>(*ImageBank.Find("store_item6"));
  icon->SetHandle(-kIconDrop, static_cast<float>(icon->h + kIconDrop));
  ParticlePtr swing = Particles.AddNew(cx, cy, icon, 0, 0, 0, 1150, 0, 1, 1.75f, 1, 0);
  swing->SetFade(350, 400, 350);
  return 0;
}

// For n = 3 the list starts as 0, 1, 2. A draw of 0 at i = 2 makes it 2, 1, 0, and a draw of 1 at
// i = 1 leaves it so.
std::vector<int> TGameScreen::MixUpOrder(int n) {
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
  // Fisher-Yates on the engine generator, so a seed fixes the mix.
  for (int i = n - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(RandomInt(0, i))]);
  return order;
}

int TGameScreen::CheckScatter() {
  TGameCardPile& table = *level->gameCardPile;
  if (table.AnyMoving()) return 0;
  if (scattering == 1) {
    std::vector<CardPtr> mixed;
    TScatterList homes;
    for (const CardPtr& card : table.cards)
      if (card->scatter != 0) {
        // Both lists grow together, so the same index means the same card in each.
        mixed.push_back(card);
        homes.Add(HomeOf(*card));
      }
    const std::vector<int> order = MixUpOrder(static_cast<int>(mixed.size()));
    // GetCard counts from one, hence the + 1: an order entry of 0 takes the first home.
    for (size_t i = 0; i < mixed.size(); ++i) MoveInto(*mixed[i], *homes.GetCard(order[i] + 1));
    // The cards have traded z values, so the pile has to be sorted again.
    table.zSort();
    scattering = 2;
  } else if (scattering == 2) {
    for (const CardPtr& card : table.cards) card->scatter = 0;
    scattering = 0;
  }
  return 0;
}
