/*
 * Prepares the global state that UI tests share: the game's folders, the current screen and the
 * audio event log. Pictures are written to the temporary folder before the code under test loads
 * them, and input is handed to the game's mouse and keys before the tick that should see it. The
 * constructor can write through the global game because the headless game member is built before
 * its body runs.
 */
#include "ui_fixture.h"

#include <filesystem>

#include "platform/image_codec.h"
#include "sound_fixtures.h"

namespace {
void SolidPng(const std::string& path, int w, int h) {
  // The name may contain subfolders, as in "gui/tip.png".
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  Pixmap p;
  p.w = w;
  p.h = h;
  p.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
  ASSERT_TRUE(SavePng(path, p)) << path;
}
}  // namespace

UiTest::UiTest() {
  Game.MenuPath = dir / "menus/";
  Game.SoundPath = dir / "sound/";
  Game.ImagePath = dir / "graphics/";
  // Menu sounds as short WAV files: the loader goes by signature, not by extension.
  std::string tone = PcmWav(1, 1000, 16, std::string(200, '\0'));
  dir.Write("sound/buttonMO.ogg", tone);
  dir.Write("sound/buttonclick.ogg", tone);
  Game.CurrentTScreen = &screen;
  Audio.Record = true;
  Audio.Events.clear();
}

UiTest::~UiTest() {
  // Members are destroyed after this body, the screen before the headless game, so the game must
  // let go of the screen here.
  Game.CurrentTScreen = nullptr;
  Audio.Record = false;
  Audio.Events.clear();
}

void UiTest::MenuPicture(const std::string& name, int w, int h) { SolidPng(Game.MenuPath + name + ".png", w, h); }
void UiTest::Picture(const std::string& relative, int w, int h) { SolidPng(Game.ImagePath + relative, w, h); }

MenuPtr UiTest::NewMenu(float y, int gap) { return TMenu::Create("buttonMO", "buttonclick", 0, y, gap); }

ButtonPtr UiTest::AddButton(TMenu& menu, const std::string& action, int w, int h) {
  MenuPicture(action, w, h);
  MenuPicture(action + "MO", w, h);
  return menu.AddNew(action, action + "MO", action, 0, 0, 1, "", 1);
}

void UiTest::Tick(const std::function<void()>& logic) {
  screen.each = logic;
  h.Ticks(1);
  // The callback often captures the caller's locals by reference, so it must not outlive this
  // call.
  screen.each = nullptr;
  Game.Mouse.Release(1);
}

void UiTest::ClickAt(float x, float y) {
  PointAt(x, y);
  Game.Mouse.Press(1);
}

void UiTest::TypeText(const std::string& text) {
  for (char c : text) Game.Keys.Type(static_cast<unsigned char>(c));
}

int UiTest::Played(const std::string& name) const {
  int n = 0;
  for (const SoundEvent& e : Audio.Events)
    if (e.op == "play" && e.name == name) ++n;
  return n;
}

std::vector<DrawRecord> UiTest::DrawsOf(const std::string& image) const {
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : h.draws)
    if (r.image == image) out.push_back(r);
  return out;
}

TImageFont* UiTest::Font() {
  if (!font_) font_ = TImageFont::LoadOrExit(std::string(GLIMMER_TEST_DATA_DIR) + "/fonts/glimmer.ttf", 20, 4);
  return font_.get();
}
