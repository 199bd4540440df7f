/*
 * Plays a slide show with a voice-over, subtitles, particles and snow. Load reads the files and
 * starts the voice; Start resets the subtitles and creates the snow list, which Logic and Draw use
 * without a null test, so both must run first. Each Logic call looks for a skip, steps the show,
 * passes new slides to SlideEvent and then moves particles, snow and subtitles. A skip or the
 * show's end goes through Leave, which starts the fade to LeaveTo().
 */
#include "frontend/slide_show_screen.h"

#include <utility>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/slide_show_file.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/input.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {
constexpr int kSnowFlakes = 1000;
constexpr float kSubtitleY = 768 - 60;
constexpr float kSkipX = 1020, kSkipY = 27, kSkipScale = 0.85f;
constexpr int kKeyEnter = 13, kKeySpace = 32, kKeyEscape = 27;

// All four inputs are read before the result is formed; a short-circuit test would leave a second
// key hit from the same tick pending.
bool SkipAsked() {
  // The skip's own key or click is taken, so it does not finish the fade at once.
  const bool enter = Game.ConsumeKeyHit(kKeyEnter);
  const bool space = Game.ConsumeKeyHit(kKeySpace);
  const bool escape = Game.ConsumeKeyHit(kKeyEscape);
  const bool click = Game.Mouse.MouseHit(1);
  if (click) Game.Mouse.GetMh(1);
  return enter || space || escape || click;
}
}  // namespace

// The base class is built before files_, so screenName is read before files is moved from.
TSlideShowScreen::TSlideShowScreen(Files files) : TScreen(files.screenName), files_(std::move(files)) {}

void TSlideShowScreen::Prefetch() {
  PrefetchSlideShow(files_.slides);
  PrefetchPlayedSound(Game.SoundPath + files_.voice);
}

void TSlideShowScreen::Load() {
  name = files_.screenName;
  Game.Mouse.Show(0);
  SlideShow = LoadSlideShow(files_.slides);
  SlideShow->LetterboxHeight = kLetterbox;
  Game.FixedRateLogic.Init();
  introSound = LoadSoundOrExit(Game.SoundPath + files_.voice);
  introIndex = 0;
  LoadStoryText(files_.subtitles);
  // The callback holds a plain pointer to this screen, so the show must not outlive it; Kill
  // releases it.
  for (const auto& slide : SlideShow->Slides) slide->UserDraw = [this](TSlide& s) { DrawParticles(s); };
  SlideShow->Precache();
  // The voice starts only after the slides are precached, so the time spent on the pictures does
  // not run into it.
  channel = introSound->Cue();
  ResumeChannel(channel);
  leaving_ = false;
}

void TSlideShowScreen::LoadStoryText(const std::string& file) {
  const std::string path = Game.DataPrefix + "data/text/" + file;
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != files_.root) throw RunTimeError(files_.wrongRoot);
  storyMap = {};
  storyDelay = {};
  // Counts on across several "lines" elements: three lines in all get 0 to 2 and maxindex becomes
  // 3, the index where ManageSubtitles stops.
  int line = 0;
  for (const TxmlNode& lines : root.getChildren()) {
    if (lines.getName() != "lines") continue;
    for (const TxmlNode& node : lines.getChildren()) {
      if (node.getName() != "line") continue;
      storyMap.Insert(line, node.getContent());
      storyDelay.Insert(line, Game.CalcAnimLength(static_cast<float>(StrToInt(node.getAttribute("time")))));
      ++line;
    }
  }
  maxindex = line;
}

void TSlideShowScreen::Start() {
  TScreen::Start();
  Game.GameFade.Init(Game.FadeTime, 0, nullptr, 1, 0, nullptr);
  Game.FixedRateLogic.Init();
  // Esc skips from the very first tick: the framework must not take it as "quit" first.
  Game.IgnoreEscapeKey = 1;
  fade = 1;
  introIndex = 0;
  textalpha = 0;
  counter = 0;
  snowList = std::make_shared<TSnowList>();
  snowList->CreateSnow(kSnowFlakes);
  // No snow until a slide brings it.
  snowList->snowOn = 0;
}

void TSlideShowScreen::ManagePointer() {
  if (Game.Mouse.speedX == 0 && Game.Mouse.speedY == 0) {
    mouseTimerOff -= Delta;
    if (mouseTimerOff <= 0) Game.Mouse.Show(0);
  } else {
    // The countdown starts again on each movement, so the pointer disappears about half a second
    // after the last one.
    mouseTimerOff = Game.CalcAnimLength(kPointerMs);
    Game.Mouse.Show(1);
  }
}

void TSlideShowScreen::Leave(int fadeMs) {
  Game.DestinationTScreen = &LeaveTo();
  Game.GameFade.Init(fadeMs, 1, channel, 1, 0, nullptr);
  // A show that ends while its fade-in still runs leaves on a later tick.
  if (Game.GameFade.Direction != 1) return;
  // Set only once the fade-out has taken hold; until then Logic keeps stepping the show and can
  // call Leave again.
  leaving_ = true;
  Game.IgnoreEscapeKey = 0;
  Game.GameFade.Manage(Game.Keys.AnyKeyHit() || Game.Mouse.GetMh(0));
  Game.ScreenChange();
  Game.FlushInput();
}

void TSlideShowScreen::Logic() {
  ManagePointer();
  // While the fade-out runs the screen goes on moving, but it leaves only once.
  if (leaving_) {
    Game.FlushInput();
  } else {
    Game.IgnoreEscapeKey = 1;
    if (SkipAsked()) {
      Leave(Game.FadeTime);
      return;
    }
    const int step = SlideShow->Manage();
    if (step == 1) {
      Leave(2 * Game.FadeTime);
      return;
    }
    if (step == 2) {
      DebugLog(std::to_string(SlideShow->CurrentSlide));
      SlideEvent(SlideShow->CurrentSlide);
    }
  }
  IntroParticles.Manage();
  Particles.Manage();
  snowList->Move();
  ManageSubtitles();
}

// fade goes 1, 0, 2 and back to 1 with the next index. A full fade takes 1 / 0.005 = 200 units of
// Delta. counter restarts when a fade-out begins, so a later line's time includes the previous
// line's fade-out: of 700 units, 200 go to that and 200 to its own fade-in, leaving 300 steady.
void TSlideShowScreen::ManageSubtitles() {
  if (fade == 1) {
    textalpha += kTextFadeStep * Delta;
    if (textalpha >= 1) {
      fade = 0;
      textalpha = 1;
    }
  } else if (fade == 2) {
    textalpha -= kTextFadeStep * Delta;
    if (textalpha <= 0) {
      fade = 1;
      textalpha = 0;
      if (introIndex != maxindex) ++introIndex;
    }
  }
  counter += Delta;
  const float time = static_cast<float>(static_cast<int>(storyDelay.Find(introIndex)));
  if (counter >= time) {
    // The overshoot is carried over: 700.6 against 700 leaves 0.6, so the lines do not drift later
    // and later.
    counter -= time;
    fade = 2;
  }
}

void TSlideShowScreen::ClearParticles() {
  IntroParticles.Clear();
  Particles.Clear();
}

void TSlideShowScreen::DrawParticles(TSlide&) {
  // The slide itself is drawn solid; what falls over it is blended.
  SetBlend(BLEND_ALPHA);
  Particles.Draw();
  IntroParticles.Draw();
  snowList->Draw();
}

void TSlideShowScreen::Draw() {
  Cls();
  SetBlend(BLEND_SOLID);
  SlideShow->Draw();
  SetBlend(BLEND_ALPHA);
  SetImageFont(SmallButtonFont.get());
  SetAlpha(textalpha);
  SetColor(255, 255, 255);
  DrawTextAligned(storyMap.Find(introIndex), 512, kSubtitleY, 1, 1);
  SetAlpha(1);
  SetScale(kSkipScale, kSkipScale);
  DrawTextAligned(Text.Find("SKIP_INTRO"), kSkipX, kSkipY, 2, 1);
  SetScale(1, 1);
}

void TSlideShowScreen::Kill() {
  TScreen::Kill();
  // The channel and the show can be null here, when Load has not run or an earlier Kill has
  // released them.
  if (channel) channel->Stop();
  ClearParticles();
  introSound.reset();
  channel.reset();
  if (SlideShow) SlideShow->Kill();
  SlideShow.reset();
  snowList.reset();
}
