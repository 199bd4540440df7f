// Menus: layout, hover, clicks and sounds.
#include "platform/menu.h"

#include <algorithm>
#include <limits>

#include "platform/files.h"
#include "platform/game.h"
#include "platform/menu_sound.h"
#include "platform/strings.h"

namespace {
constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
}  // namespace

std::shared_ptr<TMenu> TMenu::Create(const std::string& mouseOverSound, const std::string& clickSound, float x, float y,
                                     int gap) {
  auto menu = std::make_shared<TMenu>();
  menu->MouseOverSound = LoadMenuSound(mouseOverSound);
  menu->ClickSound = LoadMenuSound(clickSound);
  menu->x = x;
  menu->y = y;
  // nextY is where the next button goes; it starts at the menu's top and moves down with each
  // AddNew.
  menu->nextY = y;
  menu->gap = gap;
  return menu;
}

ButtonPtr TMenu::AddNew(const std::string& image, const std::string& mouseOverImage, const std::string& action,
                        float offX, float offY, int centre, const std::string& checkImage, int addShadow) {
  auto button = std::make_shared<TButton>();
  const std::string& folder = Game.MenuPath;
  button->SetImage(TButton::LoadPicture(folder + image + ".png"));
  if (!mouseOverImage.empty()) button->mouseOverImage = TButton::LoadPicture(folder + mouseOverImage + ".png");
  if (!checkImage.empty()) button->checkImage = TButton::LoadPicture(folder + checkImage + ".png");
  std::string disabled = folder + image + "_disabled.png";
  // The disabled picture is optional and found by name alone: the button's image name with
  // "_disabled" added.
  if (FileExists(ResolvePath(disabled))) button->LoadDisabled(disabled);
  button->name = UpperCase(action);
  // Centring ignores the menu's x: a button 300 wide lands at 362 plus offX.
  button->x = centre ? static_cast<float>((1024 - button->width) / 2) + offX : x + offX;
  button->y = nextY + offY;
  // The button keeps its own sound pointers, so replacing the menu's sounds later does not change
  // buttons already added.
  button->MouseOverSound = MouseOverSound;
  button->ClickSound = ClickSound;
  button->TakesMenuShadow = addShadow != 0;
  // offY shifts this button only. From nextY 100, a height of 50 and a gap of 10 put the next one
  // at 160.
  nextY += button->height + gap;
  Buttons.push_back(button);
  FitBounds();
  return button;
}

void TMenu::SetShadow(int on, float sx, float sy, float alpha) {
  ShadowOn = on;
  Shadow = TShadow{sx, sy, alpha};
}

// The corner and nextY move along with the buttons, so a button added later still lines up below
// them.
void TMenu::MoveBy(float dx, float dy) {
  for (const ButtonPtr& b : Buttons) b->MoveBy(dx, dy);
  x += dx;
  y += dy;
  nextY += dy;
}

// Measured from the buttons' real left edge, since they can be moved one by one without x
// following; an empty menu has only x to go by.
void TMenu::SetX(float value) { MoveBy(value - (Buttons.empty() ? x : Left()), 0); }
void TMenu::SetY(float value) { MoveBy(0, value - (Buttons.empty() ? y : Top())); }

float TMenu::Left() const {
  float left = std::numeric_limits<float>::max();
  for (const ButtonPtr& b : Buttons) left = std::min(left, b->x);
  return Buttons.empty() ? x : left;
}

float TMenu::Top() const {
  float top = std::numeric_limits<float>::max();
  for (const ButtonPtr& b : Buttons) top = std::min(top, b->y);
  return Buttons.empty() ? y : top;
}

float TMenu::Width() const {
  if (Buttons.empty()) return 0;
  // lowest() and not min(), which for a float is the smallest positive value and would beat
  // buttons lying wholly at negative coordinates.
  float right = std::numeric_limits<float>::lowest();
  for (const ButtonPtr& b : Buttons) right = std::max(right, b->x + b->width);
  return right - Left();
}

// Makes x and y the corner of the box around the buttons, replacing the position given to Create.
// Needed after buttons are added, removed or rearranged, because CentreOnScreen relies on the
// stored height.
void TMenu::FitBounds() {
  if (Buttons.empty()) {
    height = 0;
    return;
  }
  float bottom = std::numeric_limits<float>::lowest();
  for (const ButtonPtr& b : Buttons) bottom = std::max(bottom, b->y + b->height);
  x = Left();
  y = Top();
  height = bottom - y;
}

ButtonPtr TMenu::FindButton(const std::string& name) const {
  for (const ButtonPtr& b : Buttons)
    if (EqualsNoCase(b->name, name)) return b;
  return nullptr;
}

// Goes through all the buttons instead of using FindButton, so a click on a second button with the
// same name is found too.
int TMenu::Clicked(const std::string& action) const {
  for (const ButtonPtr& b : Buttons)
    if (b->WasClickedThisTick() && EqualsNoCase(b->name, action)) return 1;
  return 0;
}

int TMenu::MouseOver(const std::string& name) const {
  ButtonPtr b = FindButton(name);
  return b && b->Highlighted;
}

void TMenu::Play(const SoundPtr& sound) const {
  if (sound && !NoSound) Audio.Channels.PlayGameSound(sound, nullptr, 1.0f);
}

void TMenu::PlayClickSound(const std::string& name) const {
  if (ButtonPtr b = FindButton(name)) Play(b->ClickSound);
}

// True for the first call in a tick, false for later ones. This lets a menu be managed twice in a
// tick without a click toggling a check box back.
bool TMenu::TakeInputOfTick() {
  uint64_t tick = Game.Mouse.TickSerial();
  if (inputTaken_ && inputTick_ == tick) return false;
  inputTaken_ = true;
  inputTick_ = tick;
  return true;
}

void TMenu::UpdateHover(float ox, float oy, bool sounds) {
  float px = Game.Mouse.GetX(), py = Game.Mouse.GetY();
  for (const ButtonPtr& b : Buttons) {
    int over = b->Clickable() && b->Contains(px, py, ox, oy);
    // Must come before Highlighted is overwritten: the old value shows that the pointer has just
    // entered, so the sound plays once and not in every tick.
    if (over && !b->Highlighted && sounds) Play(b->MouseOverSound);
    b->Highlighted = over;
    b->Animate();
  }
}

void TMenu::Click(TButton& button) {
  // A check box shows its new state in the tick it is clicked.
  if (button.checkImage) button.checked = !button.checked;
  button.SimulateClick();
  Play(button.ClickSound);
}

void TMenu::Manage(float ox, float oy) {
  // Hover is brought up to date first because the click below goes to whichever buttons are
  // highlighted. It also runs when this tick's input is already used up.
  UpdateHover(ox, oy, true);
  if (!TakeInputOfTick()) return;
  if (Game.Mouse.GetMh(0)) {
    for (const ButtonPtr& b : Buttons)
      if (b->Highlighted) Click(*b);
  }
  for (const ButtonPtr& b : Buttons) {
    // Return goes to the first clickable OK button only; the loop ends there whether or not the
    // key was hit, and without such a button the hit is not consumed.
    if (b->OKButton && b->Clickable()) {
      if (Game.ConsumeKeyHit(VK_RETURN)) Click(*b);
      break;
    }
  }
}

// Keeps hover and animation running but accepts no clicks: a later Manage in the same tick finds
// the input used, and clicks already noted are forgotten.
void TMenu::ManageNoSound(float ox, float oy) {
  UpdateHover(ox, oy, false);
  TakeInputOfTick();  // whether or not it was still there, this tick's input is now used up
  ClearMouseClick();
}

void TMenu::ManageFixedGlowOnly() {
  for (const ButtonPtr& b : Buttons) b->Animate();
}

void TMenu::ClearMouseClick() {
  for (const ButtonPtr& b : Buttons) b->ForgetClick();
}

void TMenu::Draw(float ox, float oy, float alpha) {
  const TShadow* shadow = ShadowOn ? &Shadow : nullptr;
  for (const ButtonPtr& b : Buttons) b->Draw(ox, oy, Alpha * alpha, shadow);
}

void TMenu::MakeRow(int rowGap, float rowY) {
  float total = 0;
  for (const ButtonPtr& b : Buttons) total += b->width;
  // The check matters: size() is unsigned, so 0 - 1 would wrap to a huge count.
  if (!Buttons.empty()) total += rowGap * static_cast<float>(Buttons.size() - 1);
  // Cutting to an integer before halving keeps the row on whole pixels. Widths of 200 and 300 with
  // a gap of 24 total 524, so the buttons start at 250 and 474.
  float left = static_cast<float>(static_cast<int>(kScreenWidth - total) / 2);
  for (const ButtonPtr& b : Buttons) {
    b->MoveTo(left, rowY);
    left += b->width + rowGap;
  }
  FitBounds();
  nextY = y + height + gap;
}

// Restacks the buttons in list order from the current top; each keeps its own x.
void TMenu::MakeColumn(int columnGap) {
  float top = Top();
  for (const ButtonPtr& b : Buttons) {
    b->MoveTo(b->x, top);
    top += b->height + columnGap;
  }
  FitBounds();
  // top already includes the gap after the last button, so the next AddNew continues the column.
  nextY = top;
}

// The width is measured afresh, while height is the value from the last FitBounds.
void TMenu::CentreOnScreen() {
  if (Buttons.empty()) return;
  MoveBy(static_cast<float>(static_cast<int>(kScreenWidth - Width()) / 2) - Left(),
         static_cast<float>(static_cast<int>(kScreenHeight - height) / 2) - Top());
}

int TMenu::RemoveButton(const std::string& name) {
  auto found =
      std::find_if(Buttons.begin(), Buttons.end(), [&](const ButtonPtr& b) { return EqualsNoCase(b->name, name); });
  if (found == Buttons.end()) return 0;
  // The other buttons stay where they are and nextY does not move back, so the gap remains until
  // MakeRow or MakeColumn closes it.
  Buttons.erase(found);
  FitBounds();
  return 1;
}

void TMenu::Kill() {
  Buttons.clear();
  MouseOverSound.reset();
  ClickSound.reset();
  height = 0;
}
