#pragma once
// The base of the six mini-games: screens that never become current. The game screen loads,
// ticks, draws and kills all six; a mini-game card shows one, which then runs as a panel over
// the dimmed table with its intro, clock, tutorial, SKIP button, score particles and outro
// until its fade-out ends (Active back to 0). Its points go straight into the round score.
#include <memory>
#include <string>

#include "core/mini_game_panel.h"
#include "core/tutorial_dialog.h"
#include "minigames/clock.h"
#include "platform/animation.h"
#include "platform/game_image.h"
#include "platform/particle_list.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sprite.h"

class TMiniGameScreen : public TScreen, public TMiniGamePanel {
 public:
  explicit TMiniGameScreen(std::string screenName);

  void Load() override;
  void Logic() override;
  void Draw() override;

  // The points as a rising picture, added to the round score at once.
  virtual int AddScoreParticle(float x, float y, int amount);
  virtual int isTutShowing();
  virtual int ShowTutorial(int number, const std::string& insertText, const std::string& titleKey);
  // Starts the outro ("welldone" when won, else "finish"); refused while the intro or outro runs.
  virtual int EndMiniGame(int win);
  // Whether the clock has run out. Then the game is ended lost with the clock's time-up sound
  // and `state` becomes `finishState`; an end the intro refuses is asked for again on the next
  // tick, so the panel is never left up over a finished game.
  bool TimeIsUp(int& state, int finishState);
  virtual int IntroCheck();
  virtual int OutroCheck();
  virtual int MiniGameLogic() { return 0; }
  virtual int ExtraMiniGameLogic() { return 0; }
  virtual int MiniGameInit() { return 0; }
  int Show(int how) override;
  virtual int Hide();
  virtual int SetMiniGameAlpha(float a);
  virtual float GetMiniGameAlpha(float a);
  virtual int MiniGameDraw() { return 0; }
  virtual int DrawIntroOutro(float alpha);

  // The time limit in seconds with the egg timer's extra time when the player owns it.
  int TimeLimit(int seconds) const;
  // The standard count-down clock of `time` seconds at clock x.
  void CreateStandardClock(float clockX);
  // A sound of the bank played once at volume 1.
  static void Play(const SoundPtr& sound);

  AnimationPtr FadeIn, FadeOut;
  int showKey = 0;
  int minigamew = 640, minigameh = 480;
  int startX = 0, startY = 0;
  int endX = 0, endY = 0;
  ImagePtr background;
  std::shared_ptr<TClock> clock;
  int time = 0;
  std::shared_ptr<TParticleList> MParticles;
  AnimationPtr IntroAnim, OutroAnim;
  SpritePtr Go, FinishSprite;
  SoundPtr completedSound, levelstartSnd;
  std::shared_ptr<TTutorialDialog> tutorialDialog;
  int tutorialNumber = 0;
  ImagePtr welldone, finish;
  int clockPosX = 855;
  float clockPosY = -120.0f;
  int pointsThisShow = 0;  // what this show has added to the round score (the driver reads it)

 private:
  void LayOutPanel();
  void DimTable() const;
};
