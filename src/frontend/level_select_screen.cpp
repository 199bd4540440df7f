// The level-select map's loading, start and markers.
#include "frontend/level_select_screen.h"

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/menu_xml.h"
#include "core/program_globals.h"
#include "core/resources.h"
#include "core/session.h"
#include "core/tutorial_dialog.h"
#include "core/tutorial_once.h"
#include "frontend/level_list.h"
#include "frontend/title_screen.h"
#include "platform/date_time.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "platform/screen_fade.h"
#include "platform/sound_bank.h"

namespace {

// The map picture is drawn centred on the logical screen, like every full-screen picture: a
// picture wider than the 1024-pixel view shows its middle, and the markers, given in picture
// pixels, move left with it. This holds in both screen modes, so one picture and one level
// list serve both.
float MapMargin(const TGameImage* map) {
  // A missing picture or one no wider than the view gives 0, so callers need no null check. With a
  // view of 1024, a 1366-pixel map gives (1366 - 1024) / 2 = 171, a whole number of pixels.
  return map && map->w > ScreenWidth ? static_cast<float>((map->w - ScreenWidth) / 2) : 0.0f;
}

}  // namespace

int TLevelSelectScreen::Capacity() { return TSaveData::MAX_LEVELS - 1; }

MarkerPtr TLevelSelectScreen::MarkerOf(int level) const {
  // Levels count from 1 and slots from 0, so level 3 is in slot 2. The size is cast to int so that
  // a negative level compares as negative.
  if (level < 1 || level > static_cast<int>(Coords.size())) return nullptr;
  return Coords[static_cast<size_t>(level - 1)];
}

// The range tests come first because they guard the array index below. With Unlocked at 5, level 6
// is Locked whatever its slot holds; level 5 reads slot 4 and is Opened only when that is exactly
// 1.
TLevelSelectScreen::LevelState TLevelSelectScreen::StateOf(int level) {
  const TPlayer& player = Session.Player;
  if (level < 1 || level > TSaveData::MAX_LEVELS || level > player.Unlocked) return LevelState::Locked;
  return player.SaveData.levelBought[static_cast<size_t>(level - 1)] == 1 ? LevelState::Opened : LevelState::Unlocked;
}

// Load and Start both call this, so a new visit keeps no highlight, click or zoom from the last
// one. The indexes use -1 for none because 0 is the first marker's slot. Scrolling is left to the
// callers, since it depends on the map picture.
void TLevelSelectScreen::ResetMapState() {
  ZoomIn = 1;
  Angle = 0;
  MOIndex = -1;
  ClickedIndex = -1;
  Scale = 0;
  LastX = LastY = 0;
}

void TLevelSelectScreen::Load() {
  buyDialogImage = LoadDialogBackground("gui\\dialogStateBuy.png");
  ResetMapState();
  const uint64_t started = Millisecs();
  DebugLog("TLevelSelectScreen Load = " + std::to_string(started));
  name = "levelselect";
  Game.DrawLoading(1);
  // While StopKill is set, the music is not loaded again.
  if (!StopKill) Game.MusicLoad("levelselect.ogg", 1);
  // The bank has to exist and hold its atlas before FillCoords and the lookups below search it.
  mapImages = std::make_unique<TImageBank>(Game.ImagePath);
  LoadSparrowAtlas(*mapImages, "map/map.xml", 1, 1, "");
  DebugLog("mapImages RAM  : " + std::to_string(mapImages->RAM()));
  DebugLog("mapImages VRAM : " + std::to_string(mapImages->VRAM()));
  titleBar = ImageBank.Find("selectLevel");
  Menu = LoadMenuXML("levelSelect.xml");
  RoundSelectMenu = LoadMenuXML("roundSelectDialog.xml");
  roundSelectImage = LoadDialogBackground("gui\\dialogRoundSelect.png");
  // The map comes before FillCoords and ScrollX, which both measure Image; without a picture their
  // margin would be 0.
  ImageLoad("map/map.jpg", FILTEREDIMAGE, 1);
  FillCoords();
  OpenGI = mapImages->Find("opensleeve");
  Cursor = mapImages->Find("level");
  CursorMO = mapImages->Find("levelMO");
  CurrentLevel = mapImages->Find("currentlevel");
  levelLocked = mapImages->Find("levelLocked");
  ZoomInSound = SoundBank.Find("zoomin");
  Invalid = SoundBank.Find("invalid");
  slideSnd = SoundBank.Find("slide");
  Game.FadeMusic = 1;
  Glow.Init(0, 180, 0.5f, 0);
  ScrollX = -MapMargin(Image.get());
  ScrollY = 0;
  Zoom = TAnimation::Create(2000);
  Menu->Precache();
  DebugLog("TLevelSelectScreen Load took " + std::to_string(Millisecs() - started) + " ms");
}

int TLevelSelectScreen::FillCoords() {
  // Clearing first lets the list be read again without doubling the markers.
  KillCoords();
  const float shift = MapMargin(Image.get());
  for (const TLevelListEntry& entry : ReadLevelList(Game.DataPrefix + "data/text/levels.xml", Capacity())) {
    auto marker = std::make_shared<TMarker>();
    marker->Set(static_cast<float>(entry.x) + shift, static_cast<float>(entry.y + 25));
    marker->name = entry.name;
    marker->level = entry.id;
    marker->stars = entry.stars;
    // The size is taken before the push, so the first marker gets "levelicon1". The number follows
    // the place in the list, as MarkerOf does, and not entry.id.
    marker->unlockedImage = mapImages->Find("levelicon" + std::to_string(Coords.size() + 1));
    Coords.push_back(marker);
  }
  return 0;
}

int TLevelSelectScreen::KillCoords() {
  Coords.clear();
  return 0;
}

void TLevelSelectScreen::Start() {
  TScreen::Start();
  currentlevelAlpha = 0;
  fadeInCurrentLevel = 1;
  fadeOutCurrentLevel = 0;
  Game.MusicPlay(1, 0, 0);
  Glow.Init(0, 180, 1, 0);
  ScrollX = -MapMargin(Image.get());
  ScrollY = 0;
  Zoom = TAnimation::Create(1000);
  // The state is reset before Logic and Draw, which produce a first frame from it ahead of the
  // fade-in.
  ResetMapState();
  Logic();
  Draw();
  FadeIn();
  Game.FixedRateLogic.Init();
}

// Once mapImages is gone, FillCoords has no bank to search, so Load must run again before the
// markers can be rebuilt.
void TLevelSelectScreen::Kill() {
  TScreen::Kill();
  KillCoords();
  Zoom.reset();
  Cursor.reset();
  CursorMO.reset();
  CurrentLevel.reset();
  DialogRoundSelect.reset();
  DialogPowerUpSelect.reset();
  DialogBuy.reset();
  tutorialDialog.reset();
  ZoomInSound.reset();
  Invalid.reset();
  mapImages.reset();
}

void TLevelSelectScreen::SetEscDestination() { Game.DestinationTScreen = &TitleScreen; }

int TLevelSelectScreen::ShowTutorial(int number, const std::string& text) {
  // When no dialog comes back, the previous pointer stays as it was.
  if (auto dialog = ShowTutorialOnce(number, text, "", 1)) tutorialDialog = dialog;
  return 0;
}

// The pointer can outlive the dialog's time on screen, so Active is tested too.
int TLevelSelectScreen::isTutShowing() const { return tutorialDialog && tutorialDialog->Active; }

// The caller sets sx and sy beforehand. The casts drop the fraction, so 100.7 starts at 100.
int TLevelSelectScreen::CreateSleeveParticle() {
  Particles.AddNew(static_cast<float>(static_cast<int>(sx)), static_cast<float>(static_cast<int>(sy)), OpenGI,
                   RandomFloat(-1, 1), 0, 0.006f, 2000, 0, 1, RandomFloat(-1, 1), 1, 0, 0);
  Audio.Channels.PlayGameSound(slideSnd, nullptr, 1.0f);
  return 0;
}
