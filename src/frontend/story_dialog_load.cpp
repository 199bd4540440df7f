// Reading a scene: the stages of the story file for the level and round asked for, their steps,
// actors, lines and voices.
#include "core/debug_log.h"
#include "core/dialog_text.h"
#include "core/program_globals.h"
#include "frontend/story_blinks.h"
#include "frontend/story_dialog.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {
constexpr float kDefaultTweenSpeed = 0.01f;
const char* const kDefaultTextBox = "TextDialog";
}  // namespace

// Resets the scene to its first step. Steps are found by their id as text, so the scene opens with
// the id "1" exactly; without it there is no current step.
void TStoryDialog::LoadDataScreen(int fileLevel, int level, int round) {
  index = 1;
  storyParts.clear();
  foundStoryForLevelAndRound = LoadStory("story/story" + std::to_string(fileLevel) + ".xml", level, round);
  const auto first = storyParts.find("1");
  currentStoryPart = first == storyParts.end() ? nullptr : first->second;
  // The volume setting is a percentage: 80 gives a musicVol of 0.8 and a halfMusicVol of 0.4, the
  // level at which LowerMusic stops.
  musicVol = static_cast<float>(Game.MusicVolume) / 100.0f;
  halfMusicVol = musicVol / 2;
}

// Returns 1 when at least one stage matches both level and round, even if that stage has no steps.
// Steps of several matching stages go into the same map.
int TStoryDialog::LoadStory(const std::string& fileName, int level, int round) {
  // The blinks have to be loaded first, because ReadActor takes the eye offsets from BlinkMap
  // while the steps are read.
  LoadBlinks(Game.DataPrefix + "data/xml/game/blinks.xml");
  const std::string path = Game.DataPrefix + "data/text/" + fileName;
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "story") throw RunTimeError("Not a story file!");
  int found = 0;
  for (const TxmlNode& stages : root.getChildren()) {
    if (stages.getName() != "stages") continue;
    for (const TxmlNode& stage : stages.getChildren()) {
      if (stage.getName() != "stage") continue;
      if (StrToInt(stage.getAttribute("id")) != level || StrToInt(stage.getAttribute("round")) != round) continue;
      found = 1;
      for (const TxmlNode& steps : stage.getChildren()) {
        if (steps.getName() != "steps") continue;
        for (const TxmlNode& step : steps.getChildren()) {
          if (step.getName() != "step") continue;
          const std::string id = step.getAttribute("id");
          // A repeated id replaces the step read before it.
          storyParts[id] = ReadStep(step);
          // The last step read sets the end of the scene, not the highest id, so the file has to
          // list its steps in rising order. MoveStory counts up from 1 and closes the scene once
          // index passes this value.
          maxIndex = StrToInt(id);
        }
      }
    }
  }
  return found;
}

std::shared_ptr<StoryPart> TStoryDialog::ReadStep(const TxmlNode& step) {
  auto part = std::make_shared<StoryPart>();
  // Any text in the attribute turns this on, "0" included.
  part->autoFinish = step.getAttribute("autoFinish").empty() ? 0 : 1;
  const std::string voice = step.getAttribute("soundfile");
  if (!voice.empty()) {
    part->soundName = voice;
    part->soundFile = LoadSoundOrExit(Game.SoundPath + "story/" + voice + ".ogg", 0);
    // The voice is only cued here, with its volume set beforehand. StoryPart::Update starts it
    // once an actor is in place.
    part->channel = part->soundFile->Cue();
    part->channel->SetVolume(static_cast<float>(Game.SoundVolume) / 100.0f);
  }
  for (const TxmlNode& child : step.getChildren()) {
    if (child.getName() == "text") {
      if (const std::string v = child.getAttribute("textLocation"); !v.empty()) part->textLocation = v;
      if (const std::string v = child.getAttribute("dialog"); !v.empty()) part->dialogPath = v;
      if (const std::string v = child.getAttribute("y"); !v.empty()) part->textY = StrToInt(v);
      if (const std::string v = child.getAttribute("x"); !v.empty()) part->textX = StrToInt(v);
      part->text = Trim(child.getContent());
    } else if (child.getName() == "actor") {
      part->storyActorsList.push_back(ReadActor(child));
    }
  }
  // The keyword gives the place, then x and y override it separately. LEFT with a y of 300 keeps
  // the keyword's x of 100 and takes 300 for y. As 0 means not given, neither can be set to 0 over
  // a keyword.
  TTextPlacement place = TextPlacement(part->textLocation);
  if (part->textX != 0) place.x = part->textX;
  if (part->textY != 0) place.y = part->textY;
  // A step without text has no box, so users of DialogText check it for null.
  if (!part->text.empty()) {
    const std::string box = part->dialogPath.empty() ? kDefaultTextBox : part->dialogPath;
    part->DialogText = ShowTextDialog(part->text, place.x, place.y, box + ".png", 0);
  }
  return part;
}

// Builds an actor ready for StoryActor::Update: the sprite holds the start place, end place, speed
// and first alpha that its moves are worked out from.
std::shared_ptr<StoryActor> TStoryDialog::ReadActor(const TxmlNode& node) {
  auto actor = std::make_shared<StoryActor>();
  const std::string name = node.getAttribute("character");
  const bool narrator = UpperCase(name) == "NARRATOR";
  if (!narrator) actor->blinkImage = ImageBank.Find(name + "_blink", 0);
  // The image bank is asked first, and the file is read only when the bank has no picture of that
  // name.
  ImagePtr picture = ImageBank.Find(name, 1);
  if (!picture)
    picture = TGameImage::CreateFromImage(LoadImageOrExit(Game.ImagePath + "characters/" + name + ".png", -1), name, 1);
  actor->location = node.getAttribute("location");
  const TActorPlacement place = ActorPlacement(actor->location);
  // The sprite is placed by its centre, so half its height above the bottom edge makes the picture
  // stand on that edge. A picture 600 high is centred 300 pixels up.
  auto sprite = TSprite::Create(picture, place.startX, static_cast<float>(ScreenHeight - picture->h2), 0);
  sprite->name = name;
  sprite->ox = place.startX;
  sprite->ex = place.endX;
  // A negative value mirrors the character, and StoryActor::Draw turns the eye offset to match.
  if (const std::string v = node.getAttribute("scaleX"); !v.empty()) sprite->ScaleX = StrToFloat(v);
  const std::string speed = node.getAttribute("tweenspeed");
  sprite->tweenTimerSpeed = speed.empty() ? kDefaultTweenSpeed : StrToFloat(speed);
  sprite->Alpha = place.startAlpha;
  actor->character = sprite;
  if (actor->blinkImage) {
    // The table's keys are upper case, so the name is raised before the search. A character
    // without an entry keeps offsets of 0, which puts the patch on its centre.
    const auto blink = BlinkMap.find(UpperCase(name));
    if (blink != BlinkMap.end()) {
      actor->blinkOffsetX = static_cast<float>(blink->second->offsetX);
      actor->blinkOffsetY = static_cast<float>(blink->second->offsetY);
    }
  }
  return actor;
}
