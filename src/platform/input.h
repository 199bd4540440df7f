#pragma once
// Keyboard tables indexed by Windows virtual-key codes, typed characters, and the pointer.
// A hit is seen in exactly one logic tick: hits pumped before a frame are seen by that frame's
// first tick and cleared at the end of it; a frame that runs no tick keeps them.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class TGameImage;

enum VirtualKey {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_PAUSE = 19,
  VK_CAPITAL = 20,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_NUMPAD0 = 96,
  VK_F1 = 112
};

class TKeyboard {
 public:
  // Table updates from the event pump. A repeat sets no hit.
  void Press(int vk, bool repeat);
  void Release(int vk);
  void Type(char32_t codePoint);  // Latin-1 only; others are dropped

  int KeyHit(int vk) const;  // read without consuming
  int KeyDown(int vk) const;
  int AnyKeyHit() const;
  int ConsumeKeyHit(int vk);  // 1 once per hit
  // Typed characters of this tick (Backspace arrives as 8, Enter as 13).
  const std::deque<int>& Typed() const { return typed_; }
  int PopTyped();  // -1 when empty

  void EndTick();  // clears hits and typed characters
  void Flush();    // clears hits, typed characters and held keys

 private:
  std::array<unsigned char, 256> hit_{};
  int hits_ = 0;  // keys set in hit_: the game loop asks for any hit on every tick
  std::array<unsigned char, 256> down_{};
  std::deque<int> typed_;
};

class TMousePointer {
 public:
  // Pointer position in logical coordinates (-171..1195 in wide screen, no clamp).
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  // 1 when any button was pressed in this tick; cleared only when `clear` is non-zero.
  int GetMh(int clear);
  int GetMb() const;               // any button held
  int MouseHit(int button) const;  // 1 left, 2 right, 3 middle
  int MouseDown(int button) const;
  float speedX = 0, speedY = 0;  // movement since the previous tick

  // The drawn pointer.
  void Load(const std::string& file, int offx, int offy);          // one frame, hot spot offset
  void LoadFrames(const std::string& file, int frames, int mode);  // square cells, hot spot top-left
  void SetImage(std::shared_ptr<TGameImage> image, int hotX, int hotY, int frames);
  void Show(int on) { shown_ = on; }
  int Shown() const { return shown_; }
  int useSystemPointer = 0;
  std::shared_ptr<TGameImage> Image2;  // an item icon drawn beside the pointer
  int SparkleLength = 80;
  void Draw();
  void Animate(float deltaMs);

  // Event pump side.
  void MoveTo(float x, float y);
  // The pointer left the window: it is not drawn until it moves inside again.
  void Leave() { outside_ = true; }
  void Press(int button);
  void Release(int button);
  void EndTick();
  void Flush();
  // Counts the ticks ended so far, so widgets can tell "this tick" from an earlier one.
  uint64_t TickSerial() const { return tickSerial_; }

 private:
  uint64_t tickSerial_ = 0;
  float x_ = 512, y_ = 384, lastX_ = 512, lastY_ = 384;
  int hitMask_ = 0, downMask_ = 0;
  int shown_ = 1;
  bool outside_ = false;
  std::shared_ptr<TGameImage> image_;
  int hotX_ = 0, hotY_ = 0, frames_ = 1;
  float frameClock_ = 0;
};

// SDL key names ("Escape", "Return", "A") to virtual-key codes; 0 when unmapped.
int VirtualKeyFromName(const std::string& name);

// Lets the window deliver typed text; on only while a text field takes input.
void StartTextInput(bool on);
