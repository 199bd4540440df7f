/*
 * Sets up a card table for tests with plain generated pictures and recorded sounds in place of
 * shipped art and audio. The constructor points the engine's globals at the fixture's own bank,
 * particle list and screen, fills the bank and starts recording; the destructor undoes this.
 * Requests the table makes on the screen become lines of text in calls, which tests count by
 * prefix, while sounds are counted from the audio event list.
 */
#include "table_fixture.h"

#include <sstream>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/strings.h"

namespace {
constexpr int kCardW = 96, kCardH = 137;

PicturePtr Opaque(int w, int h, const std::string& label) {
  Pixmap p;
  p.w = w;
  p.h = h;
  // Four bytes per pixel, all 255, make solid white. The cast comes first so the whole product is
  // computed as size_t; a 96 x 137 card takes 52608 bytes.
  p.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  return PictureFromPixmap(p, 0, label);
}

std::string Num(float v) { return FloatToText(v); }
}  // namespace

ImagePtr BlankImage(const std::string& name, int w, int h) {
  return TGameImage::CreateFromImage(Opaque(w, h, name), name, 1);
}

SoundPtr NamedSound(const std::string& name) {
  auto sound = std::make_shared<TSound>();
  // Stored in upper case because SoundEvents compares against the upper-cased name it is given.
  sound->name = UpperCase(name);
  return sound;
}

int RecordingGameScreen::ShowTutorial(int number, const std::string&, const std::string&) {
  calls.push_back("tutorial " + std::to_string(number));
  return 0;
}

int RecordingGameScreen::IsMiniGameCard(const std::string& suit) {
  // Only these six exact codes count as mini-game cards. The query leaves no line in calls.
  for (const char* code : {"MG_SNOWMAN", "MG_MATCH3", "MG_MATCHEM", "MG_FINDPUDDING", "MG_PUZZLE", "MG_CHOC"})
    if (suit == code) return 1;
  return 0;
}

int RecordingGameScreen::CreateCardScoreParticles(float x, float y, int points, int addToScore) {
  calls.push_back("score " + Num(x) + "," + Num(y) + " " + std::to_string(points) + " " + std::to_string(addToScore));
  return 0;
}

int RecordingGameScreen::CreateMovingCardParticles(float x, float y, const ImagePtr&, float, int pos) {
  calls.push_back("trail " + Num(x) + "," + Num(y) + " " + std::to_string(pos));
  return 0;
}

int RecordingGameScreen::CreateMovingSpecialCardParticles(float x, float y, const ImagePtr&, float, int pos) {
  // Since this line starts with "special", counting the prefix "trail" takes in ordinary trails
  // only.
  calls.push_back("special trail " + Num(x) + "," + Num(y) + " " + std::to_string(pos));
  return 0;
}

int RecordingGameScreen::CreateWildCards() {
  calls.push_back("create wild cards");
  return 0;
}

void RecordingGameScreen::RaiseWildCardToken(int slot) { calls.push_back("raise token " + std::to_string(slot)); }

int RecordingGameScreen::Count(const std::string& prefix) const {
  int n = 0;
  for (const std::string& call : calls)
    if (StartsWith(call, prefix)) ++n;
  return n;
}

TableTest::TableTest() {
  SuitNames = {"clubs", "diamonds", "hearts", "spades"};
  // From here the globals hold addresses of this fixture's members, so they are valid only until
  // its destructor.
  ImageBankPtr = &bank;
  ParticlesPtr = &particles;
  Session.Reset();
  GameScreenPtr = &screen;
  Delta = 1.0f;
  // One sheet of 13 by 4 cards, cut into 52 frames of card size.
  bank.Insert(TGameImage::CreateStrip(Opaque(kCardW * 13, kCardH * 4, "cards1"), "cards1", kCardW, kCardH, 0, 52, 1));
  for (const char* name : {"backcard", "cardObjective1", "cardObjective2", "unblocker1", "unblocker2", "unblocker3",
                           "unblocker4", "unblocker5", "emptycard", "wild1"})
    bank.Insert(BlankImage(name, kCardW, kCardH));
  for (const char* name : {"blocker1", "blocker2", "blocker3", "blocker4", "blocker5"})
    bank.Insert(BlankImage(name, 90, 110));
  // What a blocker breaks into when it lands or is taken off.
  for (const char* name : {"blocker4_particle", "particle1", "particle2", "mouseUnblocker1", "mouseUnblocker2",
                           "mouseUnblocker3", "mouseUnblocker4", "unblocker5_particle"})
    bank.Insert(BlankImage(name, 16, 16));
  bank.Insert(BlankImage("glowcard", 120, 161));
  // The lookups must follow the inserts above; Card() hands these two pictures to each card it
  // makes.
  face = bank.Find("cards1");
  back = bank.Find("backcard");
  screen.cardlandSnd = NamedSound("cardland");
  screen.cardFoundSnd = NamedSound("foundCard");
  screen.coinsFallingSnd = NamedSound("coinsfalling");
  screen.coinImg = BlankImage("coins", 32, 32);
  screen.wildCardFoundImage = BlankImage("wildfound", 400, 100);
  screen.moneyFoundImage = BlankImage("chefbonus", 400, 100);
  screen.pickFoundImage = BlankImage("pickfound", 400, 100);
  // Old events are dropped before recording starts, so a test counts only its own.
  Audio.Events.clear();
  Audio.Record = true;
}

TableTest::~TableTest() {
  Audio.Record = false;
  Audio.Events.clear();
  // The level is let go while the screen, bank and particle globals still point at live objects;
  // they are cleared only afterwards.
  screen.level.reset();
  GameScreenPtr = nullptr;
  Session.Reset();
  ParticlesPtr = nullptr;
  ImageBankPtr = nullptr;
  LogEnabled = 0;
}

CardPtr TableTest::Card(const std::string& suit, int value, int order) {
  return TCard::CreateCard(suit, value, order, face, back);
}

CardPtr TableTest::TableCard(float x, float y, int z) {
  CardPtr card = Card();
  card->SetPos(x, y);
  card->z = z;
  card->isFaceDown = 1;
  // The negative scale goes with the face-down flag; both are set so the card is at rest and not
  // halfway through a turn.
  card->ScaleX = -1;
  return card;
}

int TableTest::SoundEvents(const std::string& op, const std::string& sound) const {
  int n = 0;
  for (const SoundEvent& e : Audio.Events)
    if (e.op == op && e.name == UpperCase(sound)) ++n;
  return n;
}
