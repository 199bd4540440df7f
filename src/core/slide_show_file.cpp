/*
 * Turns slide-show XML into TSlideShow objects. LoadSlideShow parses the file, checks its root and
 * hands each slide node to ReadSlide, which checks the picture's path, reads the effects and adds
 * the slide. PrefetchSlideShow walks the same nodes but only queues their pictures. Both take the
 * flags from SlideImageFlags, so the queued and the loaded picture agree.
 */
#include "core/slide_show_file.h"

#include <array>
#include <utility>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/game_image.h"
#include "platform/picture_cache.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {

constexpr size_t kEffectSlots = 3;

TransitionPtr ReadEffect(const TxmlNode& node) {
  TransitionPtr effect =
      TTransitionEffect::Create(StrToInt(node.getAttribute("effectType")), StrToInt(node.getAttribute("length")));
  effect->ZoomSpeed = StrToFloat(node.getAttribute("zoomSpeed"));
  effect->ScrollSpeedX = StrToFloat(node.getAttribute("scrollSpeedX"));
  effect->ScrollSpeedY = StrToFloat(node.getAttribute("scrollSpeedY"));
  return effect;
}

void ReadSlide(TSlideShow& show, const TxmlNode& node) {
  const std::string image = node.getAttribute("image");
  // The picture is named by the file, so it must not reach outside the graphics folder.
  if (!PathStaysInside(Game.ImagePath + image, Game.ImagePath))
    throw RunTimeError("Error loading bitmap " + Game.ImagePath + image);
  // Filled in file order; a slide with one effect has it in the first place and null in the other
  // two.
  std::array<TransitionPtr, kEffectSlots> effects{};
  size_t used = 0;
  for (const TxmlNode& child : node.getChildren()) {
    // A slide has three effect places; any further effect has none to go to.
    if (child.getName() == "transitioneffect" && used < kEffectSlots) effects[used++] = ReadEffect(child);
  }
  const int centred = UpperCase(node.getAttribute("centred")) == "TRUE" ? 1 : 0;
  show.AddSlide(image, SlideImageFlags(node.getAttribute("flags")), centred, std::move(effects[0]),
                std::move(effects[1]), std::move(effects[2]), node.getAttribute("name"));
}

}  // namespace

int SlideImageFlags(const std::string& word) {
  const std::string upper = UpperCase(word);
  if (upper == "MASKEDIMAGE") return MASKEDIMAGE;
  if (upper == "FILTEREDIMAGE") return FILTEREDIMAGE;
  if (upper == "MIPMAPPEDIMAGE") return MIPMAPPEDIMAGE;
  if (upper == "DYNAMICIMAGE") return DYNAMICIMAGE;
  // Comes before the number conversion, so missing flags give -1. "maskedimage" has already
  // returned MASKEDIMAGE by now, and "4" goes on to give 4.
  if (word.empty()) return -1;
  return StrToInt(word);
}

namespace {
std::string SlidesPath(const std::string& fileName) { return Game.DataPrefix + "data/xml/slides/" + fileName; }
}  // namespace

void PrefetchSlideShow(const std::string& fileName) {
  TxmlDoc doc;
  if (!doc.parseFile(SlidesPath(fileName))) return;
  for (const TxmlNode& node : doc.getRootElement().getChildren()) {
    const std::string path = Game.ImagePath + node.getAttribute("image");
    // A picture outside the graphics folder is passed over quietly here; ReadSlide throws for the
    // same one.
    if (node.getName() == "slide" && PathStaysInside(path, Game.ImagePath))
      PrefetchPicture(path, SlideImageFlags(node.getAttribute("flags")));
  }
}

std::shared_ptr<TSlideShow> LoadSlideShow(const std::string& fileName) {
  auto show = std::make_shared<TSlideShow>();
  const std::string path = SlidesPath(fileName);
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load slides file: " + path);
  const TxmlNode root = doc.getRootElement();
  // The root's name is compared in lower case, so "Slides" passes too.
  if (LowerCase(root.getName()) != "slides") throw RunTimeError("Not a slides file!");
  for (const TxmlNode& node : root.getChildren())
    if (node.getName() == "slide") ReadSlide(*show, node);
  return show;
}
