// The options dialog's frame: the title when there is room for it, the two sliders with their
// names, the yellow mark on the chosen card front, back and pointer set, then the buttons.
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/session.h"
#include "frontend/options_dialog.h"
#include "platform/draw.h"
#include "platform/label.h"
#include "platform/menu.h"

namespace {
constexpr float kSliderRowY = 380, kLabelX = 512 - 200;
constexpr float kKnobRise = 4, kLabelDrop = 2;
constexpr float kMarkScale = 1.1f;
const TColor kWhite(255, 255, 255, 1.0f);
const TShadow kBlackUnder(1, 1, 1.0f);
}  // namespace

void TOptionsDialog::PlaceSliders() {
  const ButtonPtr full = Menu->FindButton("fullscreen");
  const float y0 = static_cast<float>(static_cast<int>(OffsetY + kSliderRowY));
  const float step = (full ? full->height : 0) + Menu->gap + 5;
  SoundSlider->y = y0;
  MusicSlider->y = y0 + step;
  for (TSlider* slider : {SoundSlider.get(), MusicSlider.get()}) slider->KnobY = slider->y - kKnobRise;
}

void TOptionsDialog::DrawSliders() {
  PlaceSliders();
  SetImageFont(XLargeButtonFont.get());
  const struct {
    TSlider& slider;
    const char* key;
  } rows[] = {{*SoundSlider, "SOUND"}, {*MusicSlider, "MUSIC"}};
  for (const auto& row : rows) {
    row.slider.Alpha = Alpha;
    row.slider.Draw();
    // The name level with its knob.
    const float labelY = row.slider.KnobY + kLabelDrop - TextHeight() / 2.0f;
    DrawTextShadowed(Text.Find(row.key), kLabelX, labelY, 0, kWhite, kBlackUnder, Alpha);
  }
}

// The chosen button's picture once more, a little larger and glowing, centred on the button.
void TOptionsDialog::DrawSelectionMark(const std::string& name) {
  const ButtonPtr button = Menu->FindButton(name);
  if (!button || !button->image) return;
  SetBlend(BLEND_LIGHT);
  SetColor(255, 255, 0);
  SetAlpha(Alpha);
  SetScale(kMarkScale, kMarkScale);
  const float x = button->x + OffsetX + button->width / 2.0f - button->width * kMarkScale / 2;
  const float y = button->y + OffsetY + button->height / 2.0f - button->height * kMarkScale / 2;
  DrawImage(*button->image, x, y);
  SetBlend(BLEND_ALPHA);
  SetScale(1, 1);
  SetColor(255, 255, 255);
}

void TOptionsDialog::Draw() {
  MenuShow = 0;
  TDialog::Draw();
  if (!Active) return;
  if (!showAspectRatio) {
    SetImageFont(XXLargeButtonFont.get());
    DrawTextShadowed(Text.Find("OPTIONS_TITLE"), 512, 74 + OffsetY, 1, kWhite, kBlackUnder, Alpha);
  }
  DrawSliders();
  const TSaveData& data = Session.Player.SaveData;
  if (data.cardsImage >= 1 && data.cardsImage <= kFrontSets)
    DrawSelectionMark("front" + std::to_string(data.cardsImage));
  if (data.backcardImage >= 1 && data.backcardImage <= kBackSets)
    DrawSelectionMark("back" + std::to_string(data.backcardImage));
  if (data.mouseImage >= 1 && data.mouseImage <= kPointerSets)
    DrawSelectionMark("mouse" + std::to_string(data.mouseImage));
  SetBlend(BLEND_ALPHA);
  SetColor(255, 255, 255);
  Menu->Draw(OffsetX, OffsetY, Alpha);
  SetAlpha(1);
}
