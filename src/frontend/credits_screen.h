#pragma once
// The credits: every line of "data/text/credits_text.xml" scrolling up over black, again and
// again, until Esc, Space or a click hands back to the screen that opened them (the options
// dialog's host, held alive meanwhile, so the player is back exactly where they were).
#include <string>
#include <vector>

#include "platform/screen.h"

class TCreditsScreen : public TScreen {
 public:
  static constexpr float kLinePitch = 38, kScrollSpeed = 0.25f, kRestartY = 768;

  TCreditsScreen() : TScreen("credits") {}

  void Load() override;
  void Start() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;
  int LoadCreditText();

  // The display lines: "*" + a title, "**" + a main title, or a plain line.
  std::vector<std::string> credits;
  int maxindex = 100;  // the number of display lines once the file is read
  float scrollY = 0;   // y of the first line
};

// The display lines of a credits file: for each "credit" its title as "*" + title, its main
// title as "**" + maintitle (each only when set), then its text, always. Errors as run-time
// errors: "Can not load file: " + path, "Not a credits file!".
std::vector<std::string> ReadCreditLines(const std::string& path);

// The one instance, created by the start-up; other layers reach it by its name.
inline TCreditsScreen* CreditsScreenPtr = nullptr;
#define CreditsScreen (*CreditsScreenPtr)
