// The hidden-object screen's tick: the stage count, the opening dialog, the meter buttons and
// the clicks that find items.
#include <cmath>
#include <string>

#include "core/magic_sound.h"
#include "core/resources.h"
#include "minigames/hidden_object_screen.h"
#include "platform/collision.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"

namespace {

constexpr int kHintParticles = 11;
constexpr int kFoundSparkles = 21;

// Each call draws anew, so one burst mixes the two pictures.
ImagePtr SparkleImage() { return ImageBank.Find(RandRange(1, 100) < 50 ? "particle1" : "particle2", 0); }

void PlaySound(const SoundPtr& sound) { Game.Channels.PlayGameSound(sound, nullptr, 1); }

}  // namespace

// Each check that returns hands the tick to something else: a fade or the outro, then the menu,
// then the opening dialog. Only when none of them is active do the buttons and the items see the
// mouse. Particles are managed above those returns, so hint trails and sparkles keep moving
// meanwhile.
void THiddenObjectScreen::Logic() {
  if (OutroAnim->Active && OutroAnim->Manage() && OutroAnim->Finished) ChangeScreen();
  Particles.Manage();
  if (Game.Fading() || OutroAnim->Active) return;
  InGameMenu().Logic();
  if (InGameMenu().Active) return;
  // Counted before this tick's clicks, so the text shows a find on the next tick.
  const int remaining = hObject->CollectableCount();
  // The text is rebuilt from textStore on each tick because the replacement uses up the "@1": a
  // store of "Find @1" with 7 items left shows "Find 7", and the store keeps its mark for the next
  // count.
  textLabel->Text = ReplaceAll(textLabel->textStore, "@1", std::to_string(remaining));
  // Load sets this flag, so the dialog opens on the first tick that gets past the fade and the
  // menu, once per load.
  if (showDialogInd == 1) {
    ShowDialog();
    showDialogInd = 0;
  }
  if (HODialog) {
    if (HODialog->Manage() == 1) {
      HODialog->Kill();
      HODialog.reset();
    }
    if (HODialog && HODialog->Active) return;
  }
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  const int hit = Game.Mouse.GetMh(0);
  ManageSpecialButtons(mx, my, hit);
  if (hit && MousePointImage) {
    for (const HOSpritePtr& item : hObject->itemList) {
      if (item->collectable == 0) continue;
      if (ImagesCollideTransformed(*MousePointImage, mx, my, 0, 0, 1, 1, *item->image, item->x, item->y, 0,
                                   item->Rotation, item->ScaleX, item->ScaleY))
        FindItem(item);
    }
  }
  // The count dates from before the clicks, so the last find starts the outro on a later tick.
  // From then on the check on OutroAnim at the top returns first, which keeps the sound from
  // repeating.
  if (remaining == 0) {
    PlaySound(completedSound);
    if (!OutroAnim->Active) OutroAnim->Start();
  }
}

void THiddenObjectScreen::ManageSpecialButtons(float mx, float my, int hit) {
  for (const auto& button : specialButtonList) {
    // Update runs for every button before the click tests, whether or not it can be clicked.
    button->Update();
    if (button->clickable != 1 || !hit || !button->Covers(mx, my)) continue;
    PlaySound(SoundBank.Find("buttonclick"));
    if (button->id == "SKIP")
      ChangeScreen();
    else if (button->id == "HINT")
      GiveHint(*button);
    Game.FlushInput();
  }
}

// With nothing left to find it returns before the meter is emptied. That test also guarantees that
// the random draw below ends, as it repeats until it meets a collectable item.
void THiddenObjectScreen::GiveHint(TSpecialButton& button) {
  const int count = hObject->itemList.Count();
  if (hObject->CollectableCount() == 0) return;
  HOSpritePtr item;
  while (!item || item->collectable == 0) item = hObject->itemList.ValueAtIndex(RandomInt(0, count - 1));
  PlaySound(MagicSound());
  for (int i = 0; i < kHintParticles; ++i) {
    const ParticlePtr p = Particles.AddNew(std::trunc(button.x), std::trunc(button.y), SparkleImage(), 0, 0, 0, 3000, 1,
                                           1, 1.0f, RandomFloat(0.5, 0.8), 0, 0);
    p->startX = button.x;
    p->startY = button.y;
    p->endX = item->x + RandomFloat(-25, 25);
    p->endY = item->y + RandomFloat(-25, 25);
    p->moveSpeed = 0.0035f;
    p->tweenTypeX = 2;
    p->tweenTypeY = 4;
    // The particles leave one after another and live a little shorter each: the first has delay 0
    // and length 3000, the eleventh (i = 10) delay 80 and length 2800.
    p->DelayCounter = 8.0f * static_cast<float>(i);
    p->FadeLength = Game.CalcAnimLength(3000.0f - 20.0f * static_cast<float>(i));
    p->FadeCounter = p->FadeLength;
  }
  button.meter = 0;
  // ManageSpecialButtons ignores the button while this is 0, so one click gives one hint.
  button.clickable = 0;
}

void THiddenObjectScreen::FindItem(const HOSpritePtr& item) {
  const float spin = RandomInt(0, 1) == 0 ? -1.0f : 1.0f;
  const ParticlePtr copy = Particles.AddNew(std::trunc(item->x), std::trunc(item->y), item->image, 0, -0.2f, 0, 1000, 0,
                                            spin, RandomFloat(1.0, 1.3), 1, 0, 0);
  // AddNew is given only the picture and the position, so the rotation, scale and colour are
  // copied here to make the copy look like the item it replaces. The alpha starts at 1 whatever
  // the item had.
  copy->Rotation = item->Rotation;
  copy->ScaleX = item->ScaleX;
  copy->ScaleY = item->ScaleY;
  copy->Color = TColor(item->Color.r, item->Color.g, item->Color.b, 1.0f);
  hObject->itemList.Remove(item);
  HOFoundSnd->pitch = RandomFloat(0.9, 1.5);
  PlaySound(HOFoundSnd);
  // Sparkles spread over the item's scaled box, without regard to its rotation: w2 = 50 at ScaleX
  // 0.5 gives offsets from -25 to 25.
  const float halfW = static_cast<float>(item->w2) * item->ScaleX, halfH = static_cast<float>(item->h2) * item->ScaleY;
  for (int j = 0; j < kFoundSparkles; ++j) {
    const float sx = std::trunc(item->x + RandomFloat(-halfW, halfW));
    const float sy = std::trunc(item->y + RandomFloat(-halfH, halfH));
    Particles.AddNew(sx, sy, SparkleImage(), 0, -0.2f, 0, 1200, 0, 1, 1.0f, RandomFloat(0.2, 0.7), 0, 0)
        ->SetFade(250, 400, 600);
  }
}
