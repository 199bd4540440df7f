// The match-3 board in play: the required sweets, scoring, the hint, the state machine of
// each tick and the mouse.
#include "core/debug_log.h"
#include "minigames/match3_level.h"
#include "minigames/mini_match3.h"
#include "platform/date_time.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/random.h"
#include "platform/sound_bank.h"

namespace {
constexpr int kSize = TMatch3Level::MAX_GRID_X;
constexpr int kTile = TMatch3Level::TILE_SIZE;
constexpr int kEntryPoints = 10, kRequiredPoints = 50;
constexpr uint64_t kUnclickMs = 100;

void PlayNamed(const std::string& name) { TMiniGameScreen::Play(SoundBank.Find(name)); }
}  // namespace

void TMatch3Level::SetState(int state) {
  MiniMatch3.state = state;
  animationStep = 0;
}

void TMatch3Level::CreateRequiredLollies() {
  // -1 means that no selection waits to be restored. The members start at 0, which Update would
  // take for a saved cell 0, 0.
  preSelectedX = preSelectedY = -1;
  requiredList.clear();
  while (requiredList.size() < 3) {
    LollyPtr lolly = CreateLolly(RandomInt(1, 3) * 3);
    // The kind is the key, so a repeated kind replaces its entry and the loop runs on until three
    // different kinds are in. Each asks for 3, 6 or 9 sweets.
    requiredList[std::to_string(lolly->typ)] = lolly;
  }
  int i = 0;
  for (auto& [key, lolly] : requiredList) {
    lolly->rx = static_cast<float>(offsetX - 120);
    lolly->ry = static_cast<float>(offsetY + 85 * i++);
  }
}

int TMatch3Level::AmountLeft() const {
  int left = 0;
  for (const auto& [key, lolly] : requiredList) left += lolly->amount;
  return left;
}

// Pays for the cells in matchedLollies, so it has to run while those cells still hold their kinds,
// before GEMS_FADING empties them. A cell listed twice is counted twice.
void TMatch3Level::CalcScore() {
  TMiniMatch3& game = MiniMatch3;
  const ImagePtr cross = ImageBank.Find("cross_particle");
  bool first = true;
  std::map<std::string, LollyPtr> collected;
  for (const TMatch3Coord& cell : matchedLollies) {
    const LollyPtr& lolly = lollyGrid.GetItem(cell.x, cell.y);
    for (auto& [key, required] : requiredList) {
      if (required->typ != lolly->typ) continue;
      // An amount already at 0 is put back to 0 and earns no record. With 2 left and three
      // matching cells it goes 2, 1, 0 and stays at 0.
      if (--required->amount < 0) {
        required->amount = 0;
        continue;
      }
      LollyPtr record = TLolly::Create(required->typ, required->image, 0);
      record->rx = required->rx;
      record->ry = required->ry;
      // emplace keeps the first record of a kind, so however many cells match, each required kind
      // shows its 50 points once per call.
      collected.emplace(key, record);
    }
    const float cx = static_cast<float>(offsetX + kTile * cell.x + kTile / 2);
    const float cy = static_cast<float>(offsetY + kTile * cell.y + kTile / 2);
    game.MParticles->AddNew(cx, cy, cross, 0, 0, 0, 500, 1, 1, -1, 0.25f, 0.06f);
    game.AddScoreParticle(cx, cy, kEntryPoints);
    if (first) PlayNamed("coin-collected");
    first = false;
  }
  for (const auto& [key, record] : collected) {
    game.MParticles->AddNew(record->rx, record->ry, cross, 0, 0, 0, 600, 1, 1, 1, 1, 0.1f);
    game.AddScoreParticle(record->rx, record->ry, kRequiredPoints);
  }
  if (!collected.empty()) TMiniGameScreen::Play(game.matchSnd);
}

// Runs only in WAITING and GEM_CLICKED. Once the timer passes its limit it starts again from 0
// even if no move is found, so the board is not searched on every tick.
void TMatch3Level::UpdateHint() {
  TMiniMatch3& game = MiniMatch3;
  game.hintTimer += 1 * Delta;
  if (game.hintTimer <= game.maxHintTimer) return;
  game.hintTimer = 0;
  const std::vector<TMatch3Coord> moves = MovesAvailable();
  if (moves.empty()) return;
  TMiniGameScreen::Play(game.hintSnd);
  hintCoord = moves.front();
  if (game.state == TMiniMatch3::GEM_CLICKED) {
    // The selection is put aside while the hint shows; Update restores it when the state is back
    // at WAITING.
    preSelectedX = selectedLolly.x;
    preSelectedY = selectedLolly.y;
    DebugLog("preSelectedX = " + std::to_string(preSelectedX));
    DebugLog("preSelectedY = " + std::to_string(preSelectedY));
    selectedLolly = {};
    waitTime = Millisecs();
  }
  SetState(TMiniMatch3::SHOW_HINT);
}

// Handles one state per call: the switch reads the state once, so a state set in a case gets its
// first step on the next tick. A good swap goes through swapping, fading and falling, and falling
// leads back to fading as long as new lines appear.
void TMatch3Level::UpdateState() {
  TMiniMatch3& game = MiniMatch3;
  switch (game.state) {
    case TMiniMatch3::GEM_CLICKED:
      UpdateHint();
      break;
    case TMiniMatch3::INIT_GEMS:
      UpdateAnimationStep(500);
      if (!AnimationDone()) break;
      PlayNamed("thud");
      SetState(TMiniMatch3::WAITING);
      EndAnimations();
      break;
    case TMiniMatch3::GEMS_SWAPPING:
      UpdateAnimationStep(300);
      if (!AnimationDone()) break;
      SetState(TMiniMatch3::GEMS_FADING);
      // The swap comes before CalcScore because matchedLollies names positions on the swapped
      // board.
      Swap(selectedLolly.x, selectedLolly.y, nextLolly.x, nextLolly.y);
      CalcScore();
      break;
    case TMiniMatch3::GEMS_FADING:
      UpdateAnimationStep(150);
      if (!AnimationDone()) break;
      game.hintTimer = 0;
      selectedLolly = {};
      SetState(TMiniMatch3::GEMS_FALLING);
      // The four steps depend on this order: empty the matched cells, measure the falls, move the
      // sweets down, then fill the gaps left at the top.
      for (const TMatch3Coord& cell : matchedLollies) lollyGrid.GetItem(cell.x, cell.y)->typ = -1;
      CalcFallMovements();
      ApplyFall();
      FillGaps();
      break;
    case TMiniMatch3::GEMS_FALLING:
      UpdateAnimationStep(200);
      if (!AnimationDone()) break;
      PlayNamed("thud");
      SetState(TMiniMatch3::WAITING);
      // Fall distances are cleared before a chain reaction can return to GEMS_FADING, where they
      // are added up again.
      EndAnimations();
      matchedLollies = CheckMatch();
      if (!matchedLollies.empty()) {
        SetState(TMiniMatch3::GEMS_FADING);
        CalcScore();
      } else if (MovesAvailable().empty()) {
        PlayNamed("achievement");
        ParticlePtr sign = game.MParticles->AddNew(512, 384, game.noMoreMoves, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.002f);
        sign->SetFade(250, 500, 250);
        // WAITING, set above, is overridden here, so a board without moves never accepts a click.
        SetState(TMiniMatch3::CLEAR_BOARD);
        SetGemsFall();
      }
      break;
    case TMiniMatch3::GEMS_SWAPPING_FALSE_1:
      UpdateAnimationStep(200);
      if (!AnimationDone()) break;
      TMiniGameScreen::Play(game.incorrectMatchSnd);
      SetState(TMiniMatch3::GEMS_SWAPPING_FALSE_2);
      break;
    case TMiniMatch3::GEMS_SWAPPING_FALSE_2:
      UpdateAnimationStep(125);
      if (!AnimationDone()) break;
      SetState(TMiniMatch3::WAITING);
      // The grid was never swapped for a wrong move, so only the selection has to be dropped.
      selectedLolly = {};
      break;
    case TMiniMatch3::CLEAR_BOARD:
      UpdateAnimationStep(600);
      if (!AnimationDone()) break;
      SetState(TMiniMatch3::INIT_GEMS);
      Generate(1);
      break;
    case TMiniMatch3::SHOW_HINT:
      UpdateAnimationStep(1000);
      if (AnimationDone()) SetState(TMiniMatch3::WAITING);
      break;
    default:
      break;
  }
}

// Acts on a fresh click for deselecting and on the held button for selecting and swapping. A sweet
// can therefore be dragged onto its neighbour without a second click.
void TMatch3Level::HandleMouse() {
  TMiniMatch3& game = MiniMatch3;
  const int hit = Game.Mouse.GetMh(0);
  const int held = Game.Mouse.GetMb();
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  const float size = static_cast<float>(kTile * kSize);
  if (mx < offsetX || mx > offsetX + size || my < offsetY || my > offsetY + size) return;
  const int cx = static_cast<int>(mx - offsetX) / kTile, cy = static_cast<int>(my - offsetY) / kTile;
  // The test above lets the right and bottom edges through: 400 pixels from the left gives 400 /
  // 80 = 5, one past the last column.
  if (cx >= kSize || cy >= kSize) return;
  if (hit && game.state == TMiniMatch3::GEM_CLICKED) {
    game.hintTimer = 0;
    PlayNamed("buttonclick");
    if (selectedLolly == TMatch3Coord{cx, cy}) {
      selectedLolly = {};
      // This separate state ignores the button, which is probably still down; in WAITING it would
      // select the same sweet again at once.
      SetState(TMiniMatch3::UNCLICKED_GEM);
      waitTime = Millisecs();
    }
  }
  if (!held) return;
  if (game.state == TMiniMatch3::WAITING) {
    game.hintTimer = 0;
    PlayNamed("buttonclick");
    if (cx != selectedLolly.x && cy != selectedLolly.y) {
      selectedLolly = {cx, cy};
      SetState(TMiniMatch3::GEM_CLICKED);
    }
  } else if (game.state == TMiniMatch3::GEM_CLICKED && !(selectedLolly == TMatch3Coord{cx, cy})) {
    switch (CheckClickedSquare(cx, cy)) {
      case 0:
        // A cell that is no neighbour ends the selection. If the button is still held on the next
        // tick, WAITING selects that cell instead.
        selectedLolly = {};
        SetState(TMiniMatch3::WAITING);
        break;
      // CheckClickedSquare has already set GEMS_SWAPPING, so only the sound is left to play.
      case 1:
        TMiniGameScreen::Play(game.slideSnd);
        break;
      default:
        TMiniGameScreen::Play(game.slideSnd);
        SetState(TMiniMatch3::GEMS_SWAPPING_FALSE_1);
        break;
    }
  }
}

// The state advances before the mouse is read, so a click meets the state this tick has reached. A
// selection saved by the hint is restored first, and clearing preSelectedX makes that happen once.
void TMatch3Level::Update() {
  TMiniMatch3& game = MiniMatch3;
  UpdateState();
  if (game.state == TMiniMatch3::WAITING) {
    if (preSelectedX > -1) {
      selectedLolly = {preSelectedX, preSelectedY};
      preSelectedX = preSelectedY = -1;
      SetState(TMiniMatch3::GEM_CLICKED);
    }
    UpdateHint();
  }
  HandleMouse();
  // The state is read again because HandleMouse may just have changed it. WAITING returns once
  // more than 100 ms have passed.
  if (game.state == TMiniMatch3::UNCLICKED_GEM && Millisecs() - waitTime > kUnclickMs) SetState(TMiniMatch3::WAITING);
}
