#include "frontend/story_dialog.h"

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/dialog_text.h"
#include "core/menu_xml.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/input.h"
#include "platform/particle_list.h"

namespace {
constexpr float kMusicStep = 0.003f;  // per tick while the scene stands still
// The last step's voice speaks on after its scene is dropped.
ChannelPtr lingeringVoice;
}  // namespace

std::shared_ptr<TStoryDialog> TStoryDialog::Create(int fileLevel, int level, int round) {
  DebugLog("TStoryDialog - start");
  auto dialog = std::make_shared<TStoryDialog>();
  dialog->Centre = 0;
  dialog->Init("", LoadDialogBackground("characters/narrator.png"), 0, 0, 0, 0);
  dialog->MenuCreate(10);
  dialog->DrawHighlight = 0;
  dialog->x = dialog->y = 0;
  dialog->CaptionOffsetY = 30;
  dialog->SetTransitions(500, 350, 0.65f, 1, SLIDE_NONE, SLIDE_TOP);
  dialog->LoadDataScreen(fileLevel, level, round);
  dialog->Alpha = 0;
  DebugLog("TStoryDialog - fin");
  return dialog;
}

void TStoryDialog::MenuCreate(int) { Menu = LoadMenuXML("storyMenu.xml"); }

// The SKIP button keeps the place its menu file gives it.
void TStoryDialog::MenuPosition() {
  if (Menu) Menu->ManageNoSound(OffsetX, OffsetY);
}

void TStoryDialog::LowerMusic() {
  if (musicVol <= halfMusicVol || Transitioning != 0) return;
  musicVol -= kMusicStep * Delta;
  if (const ChannelPtr music = Game.MusicChannel()) music->SetVolume(musicVol);
}

int TStoryDialog::Manage() {
  // No key or click counts while the scene fades in or out.
  if (Alpha < 1) Game.FlushInput();
  if (currentStoryPart && currentStoryPart->Update() == 1 && currentStoryPart->autoFinish == 1) MoveStory();
  if (!TDialog::Manage() || !Active) return 0;
  Particles.Manage();
  LowerMusic();
  if (Menu && Menu->Clicked("SKIP")) {
    if (currentStoryPart) currentStoryPart->StopVoice();
    Game.MusicSetVolume(Game.MusicVolume, 0);
    Close(1);
  }
  if (Game.ConsumeKeyHit(VK_RETURN) || Game.ConsumeKeyHit(VK_SPACE) || Game.Mouse.GetMh(1)) MoveStory();
  return 0;
}

void TStoryDialog::MoveStory() {
  // The player cannot move on before the step is in place.
  if (!currentStoryPart || currentStoryPart->finished != 1) return;
  if (Transitioning == 2) return;  // already closing: nothing more to move to
  ++index;
  if (index > maxIndex) {
    Game.MusicSetVolume(Game.MusicVolume, 0);
    Close(1);
    return;
  }
  currentStoryPart->StopVoice();
  const auto next = storyParts.find(std::to_string(index));
  currentStoryPart = next == storyParts.end() ? nullptr : next->second;
}

void TStoryDialog::Draw() { TDialog::Draw(); }

// The step is drawn under the menu so that no character covers SKIP.
void TStoryDialog::DrawContent() {
  SetScale(1, 1);
  SetColor(255, 255, 255);
  SetAlpha(Alpha);
  if (currentStoryPart) currentStoryPart->Draw(Alpha, Transitioning);
  ResetDrawState();
}

void TStoryDialog::Kill() {
  // Voices never reached would stay cued and hold their sound sources.
  for (const auto& [id, part] : storyParts) {
    if (part->channel && part->playSnd == 1) part->StopVoice();
    if (part->DialogText) part->DialogText->Kill();
  }
  if (currentStoryPart && currentStoryPart->channel && currentStoryPart->channel->IsPlaying())
    lingeringVoice = currentStoryPart->channel;
  currentStoryPart.reset();
  storyParts.clear();
  TDialog::Kill();
}

void TStoryDialog::PauseVoice() {
  if (Active && currentStoryPart && currentStoryPart->channel) currentStoryPart->channel->Pause();
}

// A voice not yet started waits for its step to be in place.
void TStoryDialog::ResumeVoice() {
  if (Active && currentStoryPart && currentStoryPart->channel && currentStoryPart->playSnd == 0)
    currentStoryPart->channel->Resume();
}

TStorySceneView TStoryDialog::View() const {
  TStorySceneView view;
  view.step = index;
  view.lastStep = maxIndex;
  view.active = Active;
  view.transitioning = Transitioning;
  view.alpha = Alpha;
  view.musicVolume = musicVol;
  if (Menu) {
    if (const ButtonPtr skip = Menu->FindButton("SKIP")) {
      view.skipX = skip->x + OffsetX + skip->width / 2.0f;
      view.skipY = skip->y + OffsetY + skip->height / 2.0f;
    }
  }
  if (!currentStoryPart) return view;
  const StoryPart& part = *currentStoryPart;
  for (const std::shared_ptr<StoryActor>& actor : part.storyActorsList) {
    const TSprite& c = *actor->character;
    view.actors.push_back({c.name, actor->location, c.x, c.y, c.Alpha, actor->InPlace(), actor->doBlink});
  }
  view.text = part.text;
  view.textAlpha = part.DialogText ? part.DialogText->Alpha : 0;
  view.voice = part.soundName;
  view.voicePlaying = part.channel ? part.channel->IsPlaying() : 0;
  return view;
}
