#include "minigames/snow_man.h"

#include "platform/draw.h"
#include "platform/image_bank.h"
#include "platform/random.h"

namespace {
using Item = TSnowmanItemType;
constexpr int kMinAccessories = 4;
constexpr float kPhotoX = 160, kPhotoY = 300;
constexpr float kTargetX = 160, kTargetY = 290, kTargetScale = 0.5f;
constexpr int kTargetOrder[] = {Item::LOWER_BODY, Item::MID_BODY, Item::MID_BUTTONS, Item::MID_VEST,  Item::MID_SCARF,
                                Item::MID_ARMS,   Item::HEAD,     Item::HEAD_MOUTH,  Item::HEAD_NOSE, Item::HEAD_EYES,
                                Item::HAT_BEANIE, Item::HAT_CAP,  Item::HAT_TOPHAT};

bool Success(int throwValue) { return throwValue < 50; }
}  // namespace

TSnowmanOffset SnowmanPartOffset(int item) {
  switch (item) {
    case Item::LOWER_BODY:
      return {0, 100};
    case Item::MID_BUTTONS:
      return {0, 10};
    case Item::MID_VEST:
      return {0, -5};
    case Item::MID_ARMS:
      return {0, -40};
    case Item::HEAD:
    case Item::HEAD_EYES:
      return {0, -100};
    case Item::HEAD_MOUTH:
      return {0, -70};
    case Item::HEAD_NOSE:
      return {-5, -85};
    case Item::HAT_BEANIE:
      return {5, -142};
    case Item::HAT_CAP:
      return {-10, -150};
    case Item::HAT_TOPHAT:
      return {0, -160};
    default:  // the mid body and the scarf sit on the point itself
      return {0, 0};
  }
}

TSnowMan::TSnowMan() {
  photoGI = ImageBank.Find("photo");
  lowerBodyGI = ImageBank.Find("lower_body");
  midBodyGI = ImageBank.Find("mid_body");
  armsGI = ImageBank.Find("mid_arms");
  buttonsGI = ImageBank.Find("mid_buttons");
  scarfGI = ImageBank.Find("mid_scarf");
  vestGI = ImageBank.Find("mid_vest");
  headGI = ImageBank.Find("head");
  mouthGI = ImageBank.Find("head_mouth");
  noseGI = ImageBank.Find("head_nose");
  eyesGI = ImageBank.Find("head_eyes");
  beanieGI = ImageBank.Find("top_beanie");
  capGI = ImageBank.Find("top_cap");
  tophatGI = ImageBank.Find("top_tophat");
}

SnowManPtr TSnowMan::Create() {
  auto snowman = std::make_shared<TSnowMan>();
  snowman->DressAtRandom();
  return snowman;
}

int TSnowMan::ThrowDice() { return RandomInt(0, 100); }

int TSnowMan::Accessories() const { return hasArms + hasScarf + hasVest + hasButtons + hasNose + hasMouth + hasHat; }

void TSnowMan::DressAtRandom() {
  // The count is looked at after whole passes only, so a pass may end on five or six.
  do {
    if (Success(ThrowDice()) && !hasArms) hasArms = 1;
    if (Success(ThrowDice()) && !hasScarf && !hasVest) hasScarf = 1;
    if (Success(ThrowDice()) && !hasVest && !hasScarf) hasVest = 1;
    if (Success(ThrowDice()) && !hasButtons) hasButtons = 1;
    if (Success(ThrowDice()) && !hasNose) hasNose = 1;
    if (Success(ThrowDice()) && !hasMouth) hasMouth = 1;
    if (Success(ThrowDice()) && !hasHat) {
      hasHat = 1;
      switch (RandomInt(0, 2)) {
        case 0:
          hasBeanie = 1;
          break;
        case 1:
          hasCap = 1;
          break;
        default:
          hasTophat = 1;
          break;
      }
    }
  } while (Accessories() < kMinAccessories);
  hasEyes = 1;
}

int TSnowMan::Has(int item) const {
  switch (item) {
    case Item::MID_ARMS:
      return hasArms;
    case Item::MID_BUTTONS:
      return hasButtons;
    case Item::MID_SCARF:
      return hasScarf;
    case Item::MID_VEST:
      return hasVest;
    case Item::HEAD_EYES:
      return hasEyes;
    case Item::HEAD_MOUTH:
      return hasMouth;
    case Item::HEAD_NOSE:
      return hasNose;
    case Item::HAT_BEANIE:
      return hasBeanie;
    case Item::HAT_CAP:
      return hasCap;
    case Item::HAT_TOPHAT:
      return hasTophat;
    default:
      return 0;
  }
}

ImagePtr TSnowMan::ImageOf(int item) const {
  switch (item) {
    case Item::LOWER_BODY:
      return lowerBodyGI;
    case Item::MID_BODY:
      return midBodyGI;
    case Item::MID_ARMS:
      return armsGI;
    case Item::MID_BUTTONS:
      return buttonsGI;
    case Item::MID_SCARF:
      return scarfGI;
    case Item::MID_VEST:
      return vestGI;
    case Item::HEAD:
      return headGI;
    case Item::HEAD_EYES:
      return eyesGI;
    case Item::HEAD_MOUTH:
      return mouthGI;
    case Item::HEAD_NOSE:
      return noseGI;
    case Item::HAT_BEANIE:
      return beanieGI;
    case Item::HAT_CAP:
      return capGI;
    case Item::HAT_TOPHAT:
      return tophatGI;
    default:
      return nullptr;
  }
}

void TSnowMan::DrawPart(int item, float px, float py, float scale) const {
  const ImagePtr image = ImageOf(item);
  if (!image) return;
  const TSnowmanOffset at = SnowmanPartOffset(item);
  SetScale(scale, scale);
  DrawImage(*image, px + at.dx * scale, py + at.dy * scale);
}

int TSnowMan::Draw() {
  SetScale(1, 1);
  DrawImage(*photoGI, kPhotoX, kPhotoY);
  for (int item : kTargetOrder) {
    if (Item::IsBody(item) || Has(item)) DrawPart(item, kTargetX, kTargetY, kTargetScale);
  }
  SetScale(1, 1);
  return 0;
}
