/*
 * Chooses the photo snowman's accessories at random and draws snowman parts at any place and
 * scale. One table links each item code to its picture, offset and flag, and the loading, lookups
 * and drawing all go through it. Create fills the pictures first and then dresses the snowman,
 * setting flags that Draw later reads. The drawing scale is shared state outside the object, so
 * the drawing code sets it before use.
 */
#include "minigames/snow_man.h"

#include "platform/draw.h"
#include "platform/image_bank.h"
#include "platform/random.h"

namespace {
using Item = TSnowmanItemType;
constexpr int kMinAccessories = 4;
constexpr float kPhotoX = 160, kPhotoY = 300;
constexpr float kTargetX = 160, kTargetY = 290, kTargetScale = 0.5f;
// The order is back to front: a vest covers the buttons, and the face and hat come after the head
// they lie on.
constexpr int kTargetOrder[] = {Item::LOWER_BODY, Item::MID_BODY, Item::MID_BUTTONS, Item::MID_VEST,  Item::MID_SCARF,
                                Item::MID_ARMS,   Item::HEAD,     Item::HEAD_MOUTH,  Item::HEAD_NOSE, Item::HEAD_EYES,
                                Item::HAT_BEANIE, Item::HAT_CAP,  Item::HAT_TOPHAT};

bool Success(int throwValue) { return throwValue < 50; }

// Every part: its picture's bank name, where it goes, its picture and, for an accessory, the
// target's flag.
struct Part {
  int item;
  const char* name;
  TSnowmanOffset at;
  ImagePtr TSnowMan::*image;
  // Null marks a part with no flag of its own, such as the head.
  int TSnowMan::*has;
};
// A new accessory needs a row here to be loaded and looked up, and an entry in kTargetOrder to
// appear on the photo.
constexpr Part kParts[] = {
    {Item::LOWER_BODY, "lower_body", {0, 100}, &TSnowMan::lowerBodyGI, nullptr},
    {Item::MID_BODY, "mid_body", {0, 0}, &TSnowMan::midBodyGI, nullptr},
    {Item::MID_ARMS, "mid_arms", {0, -40}, &TSnowMan::armsGI, &TSnowMan::hasArms},
    {Item::MID_BUTTONS, "mid_buttons", {0, 10}, &TSnowMan::buttonsGI, &TSnowMan::hasButtons},
    {Item::MID_SCARF, "mid_scarf", {0, 0}, &TSnowMan::scarfGI, &TSnowMan::hasScarf},
    {Item::MID_VEST, "mid_vest", {0, -5}, &TSnowMan::vestGI, &TSnowMan::hasVest},
    {Item::HEAD, "head", {0, -100}, &TSnowMan::headGI, nullptr},
    {Item::HEAD_EYES, "head_eyes", {0, -100}, &TSnowMan::eyesGI, &TSnowMan::hasEyes},
    {Item::HEAD_MOUTH, "head_mouth", {0, -70}, &TSnowMan::mouthGI, &TSnowMan::hasMouth},
    {Item::HEAD_NOSE, "head_nose", {-5, -85}, &TSnowMan::noseGI, &TSnowMan::hasNose},
    {Item::HAT_BEANIE, "top_beanie", {5, -142}, &TSnowMan::beanieGI, &TSnowMan::hasBeanie},
    {Item::HAT_CAP, "top_cap", {-10, -150}, &TSnowMan::capGI, &TSnowMan::hasCap},
    {Item::HAT_TOPHAT, "top_tophat", {0, -160}, &TSnowMan::tophatGI, &TSnowMan::hasTophat},
};

const Part* PartOf(int item) {
  for (const Part& p : kParts)
    if (p.item == item) return &p;
  return nullptr;
}
}  // namespace

TSnowMan::TSnowMan() {
  photoGI = ImageBank.Find("photo");
  for (const Part& p : kParts) this->*(p.image) = ImageBank.Find(p.name);
}

SnowManPtr TSnowMan::Create() {
  auto snowman = std::make_shared<TSnowMan>();
  // Dressing is kept out of the constructor because ThrowDice is virtual, and a call from there
  // would not reach a derived class's override.
  snowman->DressAtRandom();
  return snowman;
}

int TSnowMan::ThrowDice() { return RandomInt(0, 100); }

// A hat counts once through hasHat, not through its kind. Scarf and vest exclude each other, so
// the highest count is six; eyes are left out.
int TSnowMan::Accessories() const { return hasArms + hasScarf + hasVest + hasButtons + hasNose + hasMouth + hasHat; }

void TSnowMan::DressAtRandom() {
  // The count is looked at after whole passes only, so a pass may end on five or six.
  do {
    // The throw comes before the flag test, so a pass always uses seven throws, even for
    // accessories already chosen. Flags are never cleared between passes: two accessories after
    // the first pass and three more in the second end the loop on five.
    if (Success(ThrowDice()) && !hasArms) hasArms = 1;
    if (Success(ThrowDice()) && !hasScarf && !hasVest) hasScarf = 1;
    // The scarf has the first chance, so in the first pass a vest needs a failed scarf throw and
    // then a success, about 25 times in 100.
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
  // Set after the loop, so the eyes do not help to reach the minimum.
  hasEyes = 1;
}

// Body parts and unknown codes both give 0, so a 0 does not tell them apart.
int TSnowMan::Has(int item) const {
  const Part* p = PartOf(item);
  return p && p->has ? this->*(p->has) : 0;
}

ImagePtr TSnowMan::ImageOf(int item) const {
  const Part* p = PartOf(item);
  return p ? this->*(p->image) : nullptr;
}

void TSnowMan::DrawPart(int item, float px, float py, float scale) const {
  const Part* p = PartOf(item);
  if (!p) return;
  SetScale(scale, scale);
  // The offset shrinks with the picture: at (160, 290) and scale 0.5 the top hat, 160 above the
  // middle, is drawn at y = 290 - 80 = 210. The scale stays set afterwards, so the caller must
  // restore it.
  DrawImage(*(this->*(p->image)), px + p->at.dx * scale, py + p->at.dy * scale);
}

int TSnowMan::Draw() {
  SetScale(1, 1);
  DrawImage(*photoGI, kPhotoX, kPhotoY);
  for (int item : kTargetOrder) {
    // Body parts are let through by IsBody because they have no flag and Has would leave them out.
    if (Item::IsBody(item) || Has(item)) DrawPart(item, kTargetX, kTargetY, kTargetScale);
  }
  // Puts back the full scale that the last DrawPart changed, so that later drawing is not halved.
  SetScale(1, 1);
  return 0;
}
