// The holiday puzzle's loading, its board and its drawing.
#include <algorithm>
#include <string>

#include "core/session.h"
#include "minigames/mini_holiday_puzzle.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/random.h"
#include "platform/sound_bank.h"

namespace {
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr int kCell = 118, kColumns = 4, kPieces = 16;
constexpr float kFirstX = 335, kRowY = 116;
constexpr float kFrameX = kScreenW / 2, kFrameY = kScreenH / 2 + 25;
constexpr float kHollyDrop = 20;
constexpr int kSeconds = 30;

std::string PicturePath(int n) { return Game.ImagePath + "minigames/Puzzle/" + std::to_string(n) + ".png"; }
}  // namespace

int TMiniHolidayPuzzle::ShippedPictures() {
  int count = 0;
  while (FileExists(PicturePath(count + 1))) ++count;
  return count;
}

int TMiniHolidayPuzzle::ChoosePicture(int level, int shipped) {
  const int highest = std::max(1, std::min(level, shipped));
  // With one picture to show no draw is taken, so the engine generator, which the deals share,
  // is left as it was: a first-level player's later deals come out as without the puzzle.
  return highest == 1 ? 1 : RandomInt(1, highest);
}

void TMiniHolidayPuzzle::Load() {
  TMiniGameScreen::Load();
  HeaderLoad("text/HeaderMiniGameHolidayPuzzle", kScreenW / 2, 90);
  frameGI = TGameImage::Create(Game.ImagePath + "minigames/Puzzle/frame.png", -1, 1);
  hollyGI = TGameImage::Create(Game.ImagePath + "minigames/Puzzle/holly.png", -1, 1);
  // With no picture at all the load of 1.png reports the missing file as any missing picture is.
  picture = ChoosePicture(Session.Player.Level, ShippedPictures());
  img = LoadImageOrExit(PicturePath(picture), -1);
  slideSnd = SoundBank.Find("slide");
  showKey = 84;  // T
  tutorialNumber = 25;
}

int TMiniHolidayPuzzle::MiniGameInit() {
  puzzlePieces.Clear();
  const ImagePtr cells = TGameImage::CreateStrip(img, "puzzle" + std::to_string(picture), kCell, kCell, 0, kPieces, 1);
  float y = kRowY;
  int column = 0;
  for (int i = 0; i < kPieces; ++i) {
    if (i % kColumns == 0) {
      y += kCell;
      column = 0;
    }
    puzzlePieces.AddLast(TPuzzlePiece::CreatePuzzlePiece(cells, kFirstX + static_cast<float>(kCell * column), y, i));
    ++column;
  }
  time = TimeLimit(kSeconds);
  CreateStandardClock(static_cast<float>(clockPosX));
  state = START;
  timer = 0;
  return 0;
}

int TMiniHolidayPuzzle::MiniGameDraw() {
  const float alpha = GetMiniGameAlpha(1.0f);
  SetAlpha(alpha);
  frameGI->Draw(kFrameX, kFrameY, 0);
  for (const PuzzlePiecePtr& piece : puzzlePieces) {
    piece->Alpha = alpha;
    piece->Draw();
  }
  SetAlpha(alpha);
  hollyGI->Draw(kFrameX - static_cast<float>(frameGI->w2), kFrameY - static_cast<float>(frameGI->h2) + kHollyDrop, 0);
  return 0;
}
