// The mini-game base: loading, showing and hiding the panel, its end, score and tutorial.
#include "minigames/mini_game_screen.h"

#include <algorithm>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/menu_xml.h"
#include "core/session.h"
#include "core/tutorial_once.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/menu.h"
#include "platform/sound_bank.h"

namespace {
constexpr float kFadeMs = 200, kIntroMs = 1000, kOutroMs = 1500;
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr int kWarnSeconds = 10;
}  // namespace

// With the default 640 by 480 the panel spans 192 to 832 across and 144 to 624 down.
TMiniGameScreen::TMiniGameScreen(std::string screenName) : TScreen(std::move(screenName)) {
  LayOutPanel();
  endX = kScreenW / 2 + minigamew / 2;
  endY = kScreenH / 2 + minigameh / 2;
}

// Logic calls this on every tick, so startX and startY follow a change of minigamew or minigameh.
void TMiniGameScreen::LayOutPanel() {
  startX = kScreenW / 2 - minigamew / 2;
  startY = kScreenH / 2 - minigameh / 2;
}

void TMiniGameScreen::Play(const SoundPtr& sound) {
  if (sound) Game.Channels.PlayGameSound(sound, nullptr, 1.0f, 0);
}

void TMiniGameScreen::Load() {
  FadeIn = TAnimation::Create(kFadeMs);
  FadeOut = TAnimation::Create(kFadeMs);
  Active = 0;
  // A table left while a mini-game was up must not bring back its pop-up or clock.
  tutorialDialog = nullptr;
  clock = nullptr;
  MParticles = std::make_shared<TParticleList>();
  IntroAnim = TAnimation::Create(kIntroMs);
  OutroAnim = TAnimation::Create(kOutroMs, 1);
  Go = TSprite::Create(ImageBank.Find("start"), 0, 0, 1);
  FinishSprite = TSprite::Create(ImageBank.Find("finish"), 0, 0, 1);
  welldone = ImageBank.Find("welldone");
  finish = ImageBank.Find("finish");
  completedSound = SoundBank.Find("tada");
  levelstartSnd = SoundBank.Find("levelstart");
  Menu = LoadMenuXML("minigame.xml");
  Menu->SetAlpha(0);
  ImageBank.Precache();
}

int TMiniGameScreen::Show(int) {
  DebugLog("Showing minigame..");
  Active = 1;
  // Only the count of this show starts again; the round score keeps what earlier shows added.
  pointsThisShow = 0;
  IntroAnim->Clear();
  OutroAnim->Clear();
  MParticles->Clear();
  IntroAnim->Start();
  Play(levelstartSnd);
  // Derived games build their board, and their clock if they have one, here rather than in Load,
  // so each show starts afresh.
  MiniGameInit();
  FadeIn->Reset();
  Game.FlushInput();
  return 1;
}

int TMiniGameScreen::Hide() {
  // Active stays 1 here; Logic clears it when the fade-out ends, so the panel goes on being drawn
  // until then.
  FadeOut->Reset();
  // A panel hidden while it still fades in fades out from the alpha it had reached.
  FadeOut->Counter = FadeIn->PhaseLength - FadeIn->Counter;
  // Stopped only after its Counter has been read above. DimTable asks FadeIn before FadeOut, so a
  // fade-in left running would keep the backdrop brightening on the wrong curve.
  FadeIn->Stop();
  Game.FlushInput();
  return 0;
}

int TMiniGameScreen::EndMiniGame(int win) {
  // The 0 tells the caller that no outro was started, so it must keep its state and ask again if
  // the end still matters.
  if (OutroAnim->IsRunning() || IntroAnim->IsRunning()) return 0;
  DebugLog("EndMiniGame..");
  FinishSprite->SetImage(win ? welldone : finish);
  OutroAnim->Start();
  return 1;
}

bool TMiniGameScreen::TimeIsUp(int& state, int finishState) {
  // Needs a clock, so CreateStandardClock must have run first. The clock counts down, and reaching
  // maxtime itself already counts as run out.
  if (clock->seconds > clock->maxtime) return false;
  // The state test keeps a finished game from starting a second outro and time-up sound once the
  // first outro no longer runs. The answer is true even when the end is refused, so the caller
  // stops play either way.
  if (state != finishState && EndMiniGame(0)) {
    Play(clock->timeUpSnd);
    state = finishState;
  }
  return true;
}

int TMiniGameScreen::IntroCheck() {
  IntroAnim->Manage();
  return 0;
}

int TMiniGameScreen::OutroCheck() {
  // Left active, the outro answers on every tick after its end: only the end itself hides.
  const bool running = OutroAnim->IsRunning();
  // Manage may end the outro on this very tick, which is why running was read before it.
  if (OutroAnim->Manage() && running) Hide();
  return 0;
}

int TMiniGameScreen::AddScoreParticle(float x, float y, int amount) {
  ParticlePtr p =
      MParticles->AddNew(x, y, ImageBank.Find("particle" + std::to_string(amount)), 0, -0.5f, 0, 700, 0, 0, 0, 1, 0);
  p->TextColor = TColor(255, 0, 0);
  p->Font = XXLargeButtonFont.get();
  Session.Player.roundScore += amount;
  pointsThisShow += amount;
  return 0;
}

int TMiniGameScreen::isTutShowing() { return tutorialDialog && tutorialDialog->Active ? 1 : 0; }

int TMiniGameScreen::ShowTutorial(int number, const std::string& insertText, const std::string& titleKey) {
  std::shared_ptr<TTutorialDialog> dialog = ShowTutorialOnce(number, insertText, titleKey, 1);
  // No dialog may come back, as the base asks on each tick of play; the one already held is then
  // kept.
  if (dialog) tutorialDialog = dialog;
  return 0;
}

int TMiniGameScreen::SetMiniGameAlpha(float a) {
  SetAlpha(GetMiniGameAlpha(a));
  return 0;
}

float TMiniGameScreen::GetMiniGameAlpha(float a) {
  if (FadeOut->IsRunning()) return std::min(FadeOut->GetRatio(), a);
  if (FadeIn->IsRunning()) return std::min(FadeIn->GetRatioInv(), a);
  return a;
}

// A limit of 30 with an eggTimerAmount of 10 gives 40 for an owner of the egg timer and 30 for
// others.
int TMiniGameScreen::TimeLimit(int seconds) const {
  const TSaveData& save = Session.Player.SaveData;
  return seconds + (save.eggtimer ? save.eggTimerAmount : 0);
}

// Reads the member time, so a game sets that first, as the holiday puzzle does with TimeLimit.
void TMiniGameScreen::CreateStandardClock(float clockX) {
  clock = TClock::CreateClock("watch", clockX, clockPosY, this, time, -1, 0, kWarnSeconds);
}
