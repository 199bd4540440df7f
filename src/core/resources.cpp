/*
 * Fills the sound and image banks from two XML manifests while a loading screen shows the
 * progress. LoadGameResources drives it: loading screen, texts, music and background lists,
 * sounds, images, and the title screen when no screen is current. A prefetch pass walks the same
 * manifests beforehand and queues files for decoding, and loadingFilesQueued tells the loading
 * whether that has been done. The entries marked with movebar are counted before the loading
 * starts, because the bar's step total has to agree with the MoveBar calls made later.
 */
#include "core/resources.h"

#include <utility>

#include "core/debug_log.h"
#include "core/game_text.h"
#include "core/manifest_values.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/loading_screen.h"
#include "platform/picture_cache.h"
#include "platform/screen.h"
#include "platform/screen_registry.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/xml.h"

std::array<std::string, kMaxListedFiles> MusicTracks;
std::array<std::string, kMaxListedFiles> Backgrounds;
int MusicTrackMaxIndex = 0;
int MusicTrackCount = 0;
int MusicTrackIndex = 0;
ImagePtr MousePointImage;

namespace {

std::string SoundsPath() { return Game.DataPrefix + "data/xml/resources/sounds.xml"; }
std::string ImagesPath() { return Game.DataPrefix + "data/xml/resources/images.xml"; }

// The name read from the file is lowered but the expected one is not, so callers must pass root in
// lower case. A root element "Images" then matches "images".
TxmlNode OpenManifest(TxmlDoc& doc, const std::string& path, const std::string& root, const std::string& kind) {
  if (!doc.parseFile(path)) throw RunTimeError("Can not load xml file: " + path);
  TxmlNode node = doc.getRootElement();
  if (LowerCase(node.getName()) != root) throw RunTimeError("Not a " + kind + " file!");
  return node;
}

void DebugAttributes(const TxmlNode& node, std::initializer_list<const char*> names) {
  if (!Game.Debug) return;
  for (const char* name : names) DebugLog(std::string(name) + " = " + node.getAttribute(name));
}

// "pitch" and "volume": a number above 0 (volume also at most 1). Not a number counts as 0.
float PositiveReal(const std::string& text, float upper, const std::string& rangeMessage,
                   const std::string& zeroMessage) {
  // A missing attribute skips both checks and gives 1, so a manifest entry needs pitch or volume
  // only where it differs from that.
  if (text.empty()) return 1.0f;
  float value = StrToFloat(text);
  if (!(value >= 0 && value <= upper)) ccRunTimeError(rangeMessage + text, 1);  // NaN fails too
  // Zero passes the range check above and gets its own message: a volume of "1.5" is reported
  // there, a volume of "0" here.
  if (value == 0) ccRunTimeError(zeroMessage + text, 1);
  return value;
}

// Counts the entries that will move the loading bar. It must pick them by the same element name
// and the same movebar reading as LoadSoundsXML and LoadImagesXML, or the bar's total no longer
// fits the steps taken.
int CountMarked(const std::string& path, const std::string& root, const std::string& kind, const std::string& element,
                const std::string& message) {
  TxmlDoc doc;
  TxmlNode node = OpenManifest(doc, path, root, kind);
  int count = 0;
  for (const TxmlNode& child : node.getChildren())
    if (child.getName() == element && manifest::TrueFalse(child.getAttribute("movebar"), message)) ++count;
  return count;
}

// The manifests' sounds and plain pictures start decoding on the decoding workers before the
// manifests are read in order. Nothing is checked here: the ordered reading reports every fault
// as before.
void PrefetchManifestSounds() {
  TxmlDoc doc;
  // A manifest that does not parse just queues nothing; OpenManifest throws for the same file when
  // the loading reaches it.
  if (!doc.parseFile(SoundsPath())) return;
  TxmlNode root = doc.getRootElement();
  SoundBank.SetExtension(root.getAttribute("extension"));
  for (const TxmlNode& node : root.getChildren()) {
    std::string file = Trim(node.getAttribute("filename"));
    if (node.getName() == "sound" && !file.empty()) SoundBank.Prefetch(file);
  }
}

void PrefetchManifestImages() {
  TxmlDoc doc;
  if (!doc.parseFile(ImagesPath())) return;
  // Looser than the manifest checks: whatever is not empty, "FALSE" or "0" counts as on. A
  // misspelt value therefore only picks a branch here, and LoadImagesXML validates it later.
  auto off = [](const std::string& text) {
    std::string t = UpperCase(Trim(text));
    return t.empty() || t == "FALSE" || t == "0";
  };
  for (const TxmlNode& node : doc.getRootElement().getChildren()) {
    std::string file = Trim(node.getAttribute("filename"));
    if (node.getName() != "image" || file.empty()) continue;
    // The mouse attribute is tested before the atlas one, as in LoadImagesXML, so an entry with
    // both is queued for the way it will be loaded.
    if (!off(node.getAttribute("mouse"))) {
      PrefetchPicture(Game.ImagePath + file + ".png", -1);
    } else if (!off(node.getAttribute("altas"))) {
      // The atlas file names its picture.
      TxmlDoc atlas;
      if (atlas.parseFile(ImageBank.Folder + file))
        PrefetchPicture(ImageBank.Folder + atlas.getRootElement().getAttribute("imagePath"), -1);
    } else {
      ImageBank.Prefetch(file, manifest::ImageFlags(node.getAttribute("flags")));
    }
  }
}

// The loading screen's pictures.
constexpr const char* kLoadingBar = "gui/loadingbar.png";
constexpr const char* kLoadingPicture = "text/loading.png";

void PrefetchLoadedFiles() {
  PrefetchManifestSounds();
  PrefetchManifestImages();
  // The loading leads to the intro, which would decode its full-screen slides and its voice on
  // the main thread as it loads, and the title loads once inside the loading (see
  // LoadGameResources): both are queued behind the manifests' files.
  FindScreen("intro").Prefetch();
  // The same condition guards the title's Load in LoadGameResources, so its files are queued just
  // when that load is due.
  if (!Game.CurrentTScreen) FindScreen("title").Prefetch();
}

// Set once PrefetchLoadingFiles has queued everything, and cleared by LoadGameResources when it
// uses that work. A later loading without a new prefetch call therefore queues the files itself.
bool loadingFilesQueued = false;

}  // namespace

void PrefetchLoadingFiles() {
  // The loading screen's own pictures go first, since SetupLoadingScreen needs them before any
  // manifest entry is loaded.
  TLoadingScreen::Prefetch("", kLoadingBar, kLoadingPicture);
  PrefetchLoadedFiles();
  loadingFilesQueued = true;
}

int ListFilesInto(const std::string& folder, const std::string& ext, std::array<std::string, kMaxListedFiles>& list) {
  // Clears names left from an earlier call, so the entries past the returned count are empty.
  list.fill("");
  int count = 0;
  // A folder that cannot be listed is treated as an empty one: the result is 0 and no error is
  // raised.
  for (const std::string& entry : ListFolder(ResolvePath(folder)).value_or(std::vector<std::string>{})) {
    if (ExtractExtension(entry) != ext) continue;
    // With 30 names stored the last index is 29, and another write would leave the array. The loop
    // goes on instead of stopping so that each skipped file is logged.
    if (count == kMaxListedFiles) {
      DebugLog("Too many files in " + folder + ", skipped " + entry);
      continue;
    }
    list[count++] = StripExtension(entry);
    DebugLog(list[count - 1]);
  }
  return count;
}

// Parses both manifests in full before anything is loaded, as the bar needs its total up front. A
// missing file, a wrong root or a bad movebar value thus already shows up here.
int CountLoadingSteps() {
  int steps = CountMarked(ImagesPath(), "images", "images", "image",
                          "Image XML: movebar must be TRUE, FALSE or empty, it is set to: ") +
              CountMarked(SoundsPath(), "sounds", "sounds", "sound",
                          "Sound XML: movebar must be TRUE, FALSE or empty, it is set to: ");
  DebugLog("no of steps found in xml resources files: " + std::to_string(steps));
  return steps;
}

// Reads the entries in file order, checks each one's attributes and hands it to SoundBank. With
// moveBar 0 the same sounds are loaded but the bar stays still.
int LoadSoundsXML(int moveBar) {
  TxmlDoc doc;
  TxmlNode root = OpenManifest(doc, SoundsPath(), "sounds", "sounds");
  std::string extension = root.getAttribute("extension");
  DebugLog("extension = " + extension);
  // Comes before the loop because the entries are loaded by their filename attribute, with the
  // extension given once for the whole manifest.
  SoundBank.SetExtension(extension);
  int entries = 0, steps = 0;
  for (const TxmlNode& node : root.getChildren()) {
    if (node.getName() != "sound") continue;
    DebugAttributes(node, {"filename", "pitch", "volume", "nameoveride", "loop", "movebar"});
    std::string file = Trim(node.getAttribute("filename"));
    if (file.empty()) ccRunTimeError("Sound XML: filename must not be empty", 1);
    // The upper limit of 1e30 leaves pitch practically unbounded while still turning away
    // infinity; volume below is held to 1.
    float pitch = PositiveReal(
        node.getAttribute("pitch"), 1e30f,
        "Sound XML: pitch must a float and not be < 0, it is set to: ", "Sound XML: Check pitch, it is set to: ");
    float volume = PositiveReal(node.getAttribute("volume"), 1.0f,
                                "Sound XML: volume must a float and not be < 0 or > 1, it is set to: ",
                                "Sound XML: Check volume, it is set to: ");
    bool loop =
        manifest::TrueFalse(node.getAttribute("loop"), "Sound XML: loop must be TRUE, FALSE or empty, it is set to: ");
    bool bar = manifest::TrueFalse(node.getAttribute("movebar"),
                                   "Sound XML: movebar must be TRUE, FALSE or empty, it is set to: ");
    SoundBank.Load(file, pitch, volume, node.getAttribute("nameoveride"), loop ? 1 : 0);
    ++entries;
    // Marked entries are counted even when the bar is not moved, so the log can be compared with
    // the total from CountLoadingSteps.
    if (bar) ++steps;
    if (bar && moveBar) Game.MoveBar();
  }
  DebugLog("No of sounds >" + std::to_string(entries));
  DebugLog("moveBar sounds>" + std::to_string(steps));
  return 0;
}

// Validates all the attributes of an entry first and then loads it in one of three ways: as the
// mouse pointer, as an atlas, or as a plain or animated picture. A bad value is thus reported even
// if the chosen way would not use it.
int LoadImagesXML(int moveBar) {
  TxmlDoc doc;
  TxmlNode root = OpenManifest(doc, ImagesPath(), "images", "images");
  int entries = 0, steps = 0;
  for (const TxmlNode& node : root.getChildren()) {
    if (node.getName() != "image") continue;
    DebugAttributes(node, {"filename", "nameoveride", "flags", "tmidhandle", "w", "h", "start", "total", "altas",
                           "mouse", "offx", "offy", "movebar", "paused"});
    std::string file = Trim(node.getAttribute("filename"));
    if (file.empty()) ccRunTimeError("Image XML: filename must not be empty", 1);
    int flags = manifest::ImageFlags(node.getAttribute("flags"));
    bool mid =
        manifest::TrueFalseOrDigit(node.getAttribute("tmidhandle"), true,
                                   "Image XML: tmidhandleAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: ");
    bool bar = manifest::TrueFalse(node.getAttribute("movebar"),
                                   "Image XML: movebar must be TRUE, FALSE or empty, it is set to: ");
    int w = StrToInt(node.getAttribute("w")), h = StrToInt(node.getAttribute("h"));
    int start = StrToInt(node.getAttribute("start")), total = StrToInt(node.getAttribute("total"));
    bool atlas =
        manifest::TrueFalseOrDigit(node.getAttribute("altas"), false,
                                   "Image XML: altasAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: ");
    bool mouse =
        manifest::TrueFalseOrDigit(node.getAttribute("mouse"), false,
                                   "Image XML: mouseAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: ");
    int offx = StrToInt(node.getAttribute("offx")), offy = StrToInt(node.getAttribute("offy"));
    bool paused =
        manifest::TrueFalseOrDigit(node.getAttribute("paused"), false,
                                   "Image XML: pausedAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: ");
    std::string rename = node.getAttribute("nameoveride");
    // An entry marked as both mouse and atlas is loaded as the pointer alone.
    if (mouse) {
      Game.Mouse.Load(file, offx, offy);
    } else if (atlas) {
      LoadSparrowAtlas(ImageBank, file, mid ? 1 : 0, 1, "");
    } else {
      // The frame attributes count only with a positive total: total 8 loads an animation with w,
      // h and start, while total 0 loads a single picture and ignores them.
      if (total > 0)
        ImageBank.LoadAnim(file, w, h, start, total, flags, mid ? 1 : 0, rename);
      else
        ImageBank.Load(file, rename, flags, mid ? 1 : 0);
      if (paused) Game.SpritePausedCreate(ImageBank.Find(StripFolder(file)));
    }
    ++entries;
    if (bar) ++steps;
    if (bar && moveBar) Game.MoveBar();
  }
  DebugLog("No of images >" + std::to_string(entries));
  DebugLog("moveBar images>" + std::to_string(steps));
  DebugLog("images RAM  : " + std::to_string(ImageBank.RAM()));
  DebugLog("images VRAM : " + std::to_string(ImageBank.VRAM()));
  return 0;
}

// Reads the atlas XML, loads the one picture it names and passes that picture with the list of
// sub-images to the bank. The imagePath attribute is taken relative to bank.Folder, not to the
// atlas file's own folder.
int LoadSparrowAtlas(TImageBank& bank, const std::string& fileName, int midHandle, int makeAnim,
                     const std::string& entryName) {
  std::string path = bank.Folder + fileName;
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load Sparrow Atlas: " + path);
  TxmlNode root = doc.getRootElement();
  std::string picturePath = bank.Folder + root.getAttribute("imagePath");
  PicturePtr picture = LoadPictureTexture(picturePath, -1);
  if (!picture) throw RunTimeError("Failed to load image " + picturePath);
  // This check runs after the picture is loaded, so an XML file of another kind that names no
  // loadable picture fails with the image message instead.
  if (LowerCase(root.getName()) != "textureatlas") throw RunTimeError("Not a Sparrow file!");
  std::vector<AtlasSubTexture> subs;
  for (const TxmlNode& node : root.getChildren()) {
    if (node.getName() != "SubTexture") continue;
    AtlasSubTexture sub;
    sub.name = Trim(node.getAttribute("name"));
    sub.x = StrToInt(Trim(node.getAttribute("x")));
    sub.y = StrToInt(Trim(node.getAttribute("y")));
    sub.w = StrToInt(Trim(node.getAttribute("width")));
    sub.h = StrToInt(Trim(node.getAttribute("height")));
    // File order is kept, because the frames of the whole-picture entry follow it.
    subs.push_back(sub);
  }
  // Without a given name the entry is called after the picture: an imagePath of "gui/cards.png"
  // gives "cards".
  std::string name = entryName.empty() ? StripExtension(StripFolder(root.getAttribute("imagePath"))) : entryName;
  bank.InsertAtlas(picture, subs, midHandle, makeAnim, name);
  return 0;
}

int SetupLoadingScreen() {
  Game.LoadingScreen->SpecialLoad("", kLoadingBar, kLoadingPicture, 1024 / 2.0f, 768 - 150.0f, 768 - 100.0f, 1, "");
  // The extra step is for the MoveBar call after the title screen in LoadGameResources; 40 marked
  // entries make 41 steps.
  Game.LoadingScreen->SetSteps(CountLoadingSteps() + 1);
  Game.LoadingScreen->DrawNow();
  return 0;
}

int LoadGameResources() {
  DefaultMidHandle = 1;
  Cls();
  Flip(1);
  SetupLoadingScreen();
  Game.LoadingScreen->DrawNow();
  Game.Mouse.Show(0);
  // Chains the screens: loading leads to the intro, and the intro to the title.
  Game.LoadingScreen->Destination = &FindScreen("intro");
  FindScreen("intro").Destination = &FindScreen("title");
  Text = LoadAllText();
  DebugLog(Game.MusicPath);
  MusicTrackCount = ListFilesInto(Game.MusicPath + "game/", "ogg", MusicTracks);
  if (MusicTrackCount == 0) DebugLog("No game music found in " + Game.MusicPath + "game/");
  // Five tracks give 4. With none the index stays at 0 instead of -1, so MusicTrackCount has to be
  // asked whether there is any music.
  MusicTrackMaxIndex = MusicTrackCount > 0 ? MusicTrackCount - 1 : 0;
  DebugLog("MusicTrackMaxIndex = " + std::to_string(MusicTrackMaxIndex));
  ListFilesInto(Game.ImagePath + "backgrounds/", "jpg", Backgrounds);
  // Reads and clears the flag in one step. The queueing must come before the two loaders, or there
  // would be nothing decoded ahead for them.
  if (!std::exchange(loadingFilesQueued, false)) PrefetchLoadedFiles();
  LoadSoundsXML(1);
  LoadImagesXML(1);
  // Possible only after LoadImagesXML, which puts the manifest's pictures into the bank.
  MousePointImage = ImageBank.Find("mousePointImage");
  if (!Game.CurrentTScreen) FindScreen("title").Load();
  // Runs whether or not the title was loaded, because SetupLoadingScreen has counted this step in
  // either case.
  Game.MoveBar();
  Game.LoadingScreen->CoreStart();
  Game.Mouse.SparkleLength = 80;
  for (const char* suit : {"heartImage", "diamondImage", "clubImage", "spadeImage"}) ImageBank.Find(suit);
  Game.Mouse.Show(0);
  // The player may have switched to another window during the loading, so the game starts
  // suspended then.
  if (!Game.HasFocus()) Game.SetSuspended(1);
  return 0;
}
