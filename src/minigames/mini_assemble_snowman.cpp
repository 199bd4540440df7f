// The snowman game's start, its buttons and clicks, the sparkles and the match with the photo.
#include "minigames/mini_assemble_snowman.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/debug_log.h"
#include "core/sparkle.h"
#include "platform/button.h"
#include "platform/image_bank.h"
#include "platform/random.h"

namespace {
using Item = TSnowmanItemType;
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr int kSeconds = 30;
constexpr int kPoints = 50;
constexpr int kPerRow = 5, kButtonGap = 10;
constexpr int kSparkles = 11;
constexpr float kGlow = 0.25f, kGlowSpeed = 0.005f;
constexpr int kTileMargin = 12;

// Where each accessory sparkles from the mid-body point when it goes on or comes off.
struct Sparkles {
  int item;
  std::vector<TSnowmanOffset> at;
};
const std::vector<Sparkles>& SparkleTable() {
  static const std::vector<Sparkles> table = {{Item::MID_ARMS, {{-60, -40}, {60, -40}}},
                                              {Item::MID_BUTTONS, {{0, -5}}},
                                              {Item::MID_SCARF, {{0, 0}}},
                                              {Item::MID_VEST, {{0, -5}}},
                                              {Item::HEAD_EYES, {{0, -100}}},
                                              {Item::HEAD_MOUTH, {{0, -70}}},
                                              {Item::HEAD_NOSE, {{-5, -85}}},
                                              {Item::HAT_BEANIE, {{5, -142}}},
                                              {Item::HAT_CAP, {{10, -150}}},
                                              {Item::HAT_TOPHAT, {{0, -160}}}};
  return table;
}

// The order the clicks are looked at in.
constexpr int kControlOrder[] = {Item::MID_ARMS,   Item::HAT_BEANIE, Item::MID_BUTTONS, Item::HAT_CAP,
                                 Item::HEAD_EYES,  Item::HEAD_MOUTH, Item::HEAD_NOSE,   Item::MID_SCARF,
                                 Item::HAT_TOPHAT, Item::MID_VEST};
constexpr int kHats[] = {Item::HAT_BEANIE, Item::HAT_CAP, Item::HAT_TOPHAT};

using Flag = int TMiniAssembleSnowman::*;
struct Worn {
  int item;
  Flag flag;
};
// Links each accessory code to the field that says whether it is worn. Every item in kButtons and
// kHats needs its row, because the reset in MiniGameInit and the hat loop in AddSnowmanItem use
// FlagOf's answer directly.
constexpr Worn kWorn[] = {
    {Item::MID_ARMS, &TMiniAssembleSnowman::armsAdded},   {Item::MID_BUTTONS, &TMiniAssembleSnowman::buttonsAdded},
    {Item::MID_SCARF, &TMiniAssembleSnowman::scarfAdded}, {Item::MID_VEST, &TMiniAssembleSnowman::vestAdded},
    {Item::HEAD_EYES, &TMiniAssembleSnowman::eyesAdded},  {Item::HEAD_MOUTH, &TMiniAssembleSnowman::mouthAdded},
    {Item::HEAD_NOSE, &TMiniAssembleSnowman::noseAdded},  {Item::HAT_BEANIE, &TMiniAssembleSnowman::beanieAdded},
    {Item::HAT_CAP, &TMiniAssembleSnowman::capAdded},     {Item::HAT_TOPHAT, &TMiniAssembleSnowman::tophatAdded}};

// Null for codes without a flag, such as the body parts; Added turns that into 0 and
// AddSnowmanItem into no action.
Flag FlagOf(int item) {
  for (const Worn& w : kWorn)
    if (w.item == item) return w.flag;
  return nullptr;
}

const char* ButtonOf(int item) {
  for (const TSnowmanButton& b : TMiniAssembleSnowman::kButtons)
    if (b.item == item) return b.button;
  return "";
}
}  // namespace

void TMiniAssembleSnowman::Load() {
  TMiniGameScreen::Load();
  HeaderLoad("text/HeaderMiniSnowman", kScreenW / 2, 90);
  ImageBank.Precache();
  backMenu = ImageBank.Find("snowmanbackmenu");
  showKey = 82;  // R
  tutorialNumber = 20;
}

int TMiniAssembleSnowman::MiniGameInit() {
  time = TimeLimit(kSeconds);
  CreateStandardClock(static_cast<float>(clockPosX));
  state = START;
  score = 0;
  // The snowman must exist before CreateMenu, which takes the button pictures from it, and Load
  // must have found backMenu before its size is used below.
  snowman = TSnowMan::Create();
  CreateMenu();
  backMenuX = kScreenW / 2 - backMenu->w / 2;
  backMenuY = kScreenH / 2 + 100;
  for (const TSnowmanButton& b : kButtons) this->*FlagOf(b.item) = 0;
  return 0;
}

void TMiniAssembleSnowman::CreateMenu() {
  burgerMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 15);
  for (const TSnowmanButton& b : kButtons) {
    ButtonPtr button = burgerMenu->AddNew(b.button, std::string(b.button) + "MO", b.button);
    const ImagePtr picture = snowman->ImageOf(b.item);
    button->SecondImage = picture;
    button->SecondImageX = static_cast<float>(button->w2);
    button->SecondImageY = static_cast<float>(button->h2);
    // The wide parts (the arms, a hat) shrink to fit their tile; the small ones keep their size.
    const float fit = std::min({1.0f, static_cast<float>(button->width - kTileMargin) / static_cast<float>(picture->w),
                                static_cast<float>(button->height - kTileMargin) / static_cast<float>(picture->h)});
    // One factor on both axes keeps the picture's proportions. On a 100 by 100 button a 176 by 80
    // picture may use 88 pixels each way, so the candidates are 1, 0.5 and 1.1, and 0.5 is taken.
    button->SecondImageScaleX = button->SecondImageScaleY = fit;
    button->data = b.item;
    button->SetFixedGlowOnMO(kGlow, kGlowSpeed);
  }
  const ButtonPtr& first = burgerMenu->Buttons.front();
  // The first button's size places them all. At a width of 100 the row takes 5 * 100 + 4 * 10 =
  // 540 pixels and starts at (1024 - 540) / 2 = 242; the button at index 7 lands in row 1, column
  // 2.
  const int rowWidth = kPerRow * first->width + (kPerRow - 1) * kButtonGap;
  const int left = (kScreenW - rowWidth) / 2;
  const int top = startY + minigameh - 130;
  for (size_t i = 0; i < burgerMenu->Buttons.size(); ++i) {
    const int row = static_cast<int>(i) / kPerRow, column = static_cast<int>(i) % kPerRow;
    burgerMenu->Buttons[i]->MoveTo(static_cast<float>(left + column * (first->width + kButtonGap)),
                                   static_cast<float>(top + row * (first->height + kButtonGap)));
  }
}

int TMiniAssembleSnowman::MiniGameLogic() {
  // The clock counts as running while seconds is above maxtime. Buttons work only in START, so the
  // outfit can't change while a result waits to be accepted.
  if (clock->seconds > clock->maxtime) {
    clock->Manage();
    if (state == START) Controls();
  } else if (state == START) {
    // A win waiting for its outro stays a win when the clock runs out meanwhile.
    Play(clock->timeUpSnd);
    state = LOSE;
  }
  // The base refuses an end while its intro still runs (a quick player can dress the snowman
  // in under a second): the result waits in its state and is handed over again every tick.
  if (state == WIN && EndMiniGame(1)) {
    // FINISH is set only once EndMiniGame accepts, so the result is not handed over again and the
    // sound plays once.
    Play(completedSound);
    state = FINISH;
  } else if (state == LOSE && EndMiniGame(0)) {
    state = FINISH;
  }
  return 0;
}

int TMiniAssembleSnowman::Controls() {
  burgerMenu->Manage();
  for (int item : kControlOrder)
    if (burgerMenu->Clicked(ButtonOf(item))) AddSnowmanItem(item);
  // Checked after all the clicks of the tick, so only the resulting outfit counts; a win found
  // here is handed over by MiniGameLogic in the same tick.
  Check();
  return 0;
}

int TMiniAssembleSnowman::Added(int item) const {
  const Flag flag = FlagOf(item);
  return flag ? this->*flag : 0;
}

int TMiniAssembleSnowman::AddSnowmanItem(int item) {
  const Flag flag = FlagOf(item);
  if (!flag) return 0;
  this->*flag = !(this->*flag);
  const bool hat = std::find(std::begin(kHats), std::end(kHats), item) != std::end(kHats);
  // Hats exclude each other only when one goes on: with the beanie worn, a click on the cap sets
  // capAdded to 1 and beanieAdded to 0. Taking a hat off leaves none. The sparkles below follow
  // the clicked item, not the hat it displaced.
  if (hat && this->*flag)
    for (int other : kHats)
      if (other != item) this->*FlagOf(other) = 0;
  for (const Sparkles& s : SparkleTable())
    if (s.item == item)
      for (const TSnowmanOffset& at : s.at) CreateParticles(at.dx, at.dy);
  return 0;
}

int TMiniAssembleSnowman::CreateParticles(float dx, float dy) {
  for (int i = 0; i < kSparkles; ++i) {
    const int x = static_cast<int>(kSnowmanX + dx + static_cast<float>(RandomInt(-20, 20)));
    // dy is scaled like the drawn snowman, so the top hat's -160 becomes -120 and its sparkles
    // centre on 329 - 120 = 209, give or take 20; dx is added unscaled.
    const int y = static_cast<int>(kSnowmanY + kSnowmanScale * dy + static_cast<float>(RandomInt(-20, 20)));
    AddSparkle(*MParticles, static_cast<float>(x), static_cast<float>(y));
  }
  return 0;
}

// Compares all ten items both ways, so an extra accessory blocks the win just as a missing one
// does.
int TMiniAssembleSnowman::Check() {
  for (const TSnowmanButton& b : kButtons)
    if (snowman->Has(b.item) != Added(b.item)) return 0;
  // The points are given once per round, since a match found outside START stops here.
  if (state != START) return 0;
  state = WIN;
  AddScoreParticle(kSnowmanX, kScreenH / 2 - 100, kPoints);
  DebugLog("WIN!!!");
  return 1;
}
