// SDL key names (as the driver's scripts spell them) to the virtual-key codes the game tests.
#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/game_image.h"
#include "platform/input.h"
#include "support/headless_game.h"

TEST(KeyMapping, NamesGiveWindowsVirtualKeys) {
  // Letters match in either case, since "z" gives 90, the code of 'Z'. The digit row gives its
  // ASCII codes ("0" is 48) while Keypad 5 has a code of its own, 101. Keypad Enter shares 13 with
  // Return, so the game can't tell them apart. An unknown name gives 0.
  const std::pair<const char*, int> cases[] = {{"Escape", 27}, {"Return", 13},   {"Keypad Enter", 13},
                                               {"Space", 32},  {"Backspace", 8}, {"Delete", 46},
                                               {"A", 65},      {"z", 90},        {"1", 49},
                                               {"3", 51},      {"0", 48},        {"Keypad 5", 101},
                                               {"F1", 112},    {"F12", 123},     {"Left", 37},
                                               {"Down", 40},   {"Tab", 9},       {"No Such Key", 0}};
  for (const auto& [name, vk] : cases) EXPECT_EQ(VirtualKeyFromName(name), vk) << name;
}

TEST(Keyboard, HitsLastOneTickRepeatsSetNoHitAndConsumeTakesOnce) {
  TKeyboard keys;
  keys.Press(VK_SPACE, false);
  EXPECT_EQ(keys.KeyHit(VK_SPACE), 1);
  // Consuming clears the hit but not the held state, so a second consume gives 0 while KeyDown
  // stays 1.
  EXPECT_EQ(keys.ConsumeKeyHit(VK_SPACE), 1);
  EXPECT_EQ(keys.ConsumeKeyHit(VK_SPACE), 0);
  EXPECT_EQ(keys.KeyDown(VK_SPACE), 1);
  keys.EndTick();
  // The true marks an auto-repeat: the key is still held, so it must not count as a new hit.
  keys.Press(VK_SPACE, true);
  EXPECT_EQ(keys.AnyKeyHit(), 0);
  keys.Type(U'é');
  keys.Type(U'€');  // outside Latin-1: dropped
  ASSERT_EQ(keys.Typed().size(), 1u);
  EXPECT_EQ(keys.PopTyped(), 0xE9);
  keys.Release(VK_SPACE);
  EXPECT_EQ(keys.KeyDown(VK_SPACE), 0);
}

TEST(Keyboard, AnyKeyHitHoldsUntilTheLastHitIsConsumedOrTheTickEnds) {
  TKeyboard keys;
  EXPECT_EQ(keys.AnyKeyHit(), 0);
  keys.Press('A', false);
  keys.Press('A', false);  // one key hit twice is still one hit to consume
  keys.Press(VK_ESCAPE, false);
  keys.Press(0, false);  // outside the table: no hit
  EXPECT_EQ(keys.ConsumeKeyHit('A'), 1);
  EXPECT_EQ(keys.AnyKeyHit(), 1) << "Esc is still unread";
  // B was not hit, so this must give 0 and leave the hit on Esc in place.
  EXPECT_EQ(keys.ConsumeKeyHit('B'), 0);
  EXPECT_EQ(keys.ConsumeKeyHit(VK_ESCAPE), 1);
  EXPECT_EQ(keys.AnyKeyHit(), 0);
  keys.Press(VK_SPACE, false);
  keys.EndTick();
  EXPECT_EQ(keys.AnyKeyHit(), 0);
  keys.Press(VK_SPACE, false);
  keys.Flush();
  EXPECT_EQ(keys.AnyKeyHit(), 0);
  keys.Press(VK_SPACE, false);
  EXPECT_EQ(keys.AnyKeyHit(), 1) << "a hit after a flush counts again";
}

TEST(Mouse, GetMhClearsOnlyWhenAskedAndAnyButtonCounts) {
  TMousePointer m;
  m.Press(2);
  EXPECT_EQ(m.GetMh(0), 1);
  EXPECT_EQ(m.MouseHit(1), 0);
  EXPECT_EQ(m.MouseHit(2), 1);
  // GetMh(0) and MouseHit just look, so the hit is still there for GetMh(1), which reads and
  // clears it. GetMb reports the held button and stays 1 until the release.
  EXPECT_EQ(m.GetMh(1), 1);
  EXPECT_EQ(m.GetMh(0), 0);
  EXPECT_EQ(m.GetMb(), 1);
  m.MoveTo(10, 20);
  m.EndTick();
  // The speed is the travel from the previous x, here 512, the middle of the 1024-wide screen, so
  // moving to 10 gives -502.
  EXPECT_FLOAT_EQ(m.speedX, 10 - 512);
  m.Release(2);
  EXPECT_EQ(m.GetMb(), 0);
}

// The game draws its own pointer; left at the window's edge it stayed drawn there after the
// mouse had gone.
TEST(Mouse, APointerThatLeftTheWindowIsNotDrawnUntilItMovesInside) {
  HeadlessGame h;
  Pixmap dot;
  dot.w = dot.h = 2;
  dot.rgba.assign(16, 255);
  TMousePointer& m = h.game().Mouse;
  m.SetImage(TGameImage::CreateFromImage(PictureFromPixmap(dot, 0, "dot"), "POINTER", 0), 0, 0, 1);
  // Clearing first makes the count cover just this one Draw call.
  const auto drawn = [&] {
    h.draws.clear();
    m.Draw();
    return h.draws.size();
  };
  m.MoveTo(1020, 300);
  EXPECT_EQ(drawn(), 1u);
  m.Leave();
  EXPECT_EQ(drawn(), 0u);
  m.MoveTo(1000, 300);
  EXPECT_EQ(drawn(), 1u);
}
