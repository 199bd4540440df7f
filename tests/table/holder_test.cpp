// Piles: taking and putting cards, the list sort's tie rule on depth, height and the shuffled
// deck, the deck's fan, moves landing on the stated tick, and what a landing sets off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/program_globals.h"
#include "platform/random.h"
#include "support/debug_log_lines.h"
#include "table/deck.h"
#include "table/discard_pile.h"
#include "table/game_card_pile.h"
#include "table/holder.h"
#include "table/level.h"
#include "table/moving_card_pile.h"
#include "table_fixture.h"

namespace {

// Helpers for building piles and reading their order back; Landing below adds a level with a table
// pile to them.
class Piles : public TableTest {
 protected:
  // Cards named by their value, so a list reads as a word.
  std::vector<CardPtr> Named(const std::string& letters) {
    std::vector<CardPtr> made;
    // The letter's character code becomes the card's value, 65 for A, and Letters casts it back.
    for (char letter : letters) made.push_back(Card("clubs", letter, 0));
    return made;
  }
  static std::vector<CardPtr> Listed(const THolder& pile) {
    std::vector<CardPtr> out;
    // Copies the pointers in their present order, so the order before a sort can be held against
    // the one after it.
    for (const CardPtr& card : pile.cards) out.push_back(card);
    return out;
  }
  static std::string Letters(const THolder& pile) {
    std::string s;
    for (const CardPtr& card : pile.cards) s += static_cast<char>(card->value);
    return s;
  }
  // A card flying from (100, 100) to (400, 300), turning from 0 to 90.
  CardPtr Flying(THolder& pile) {
    // Both the start (ox, oy) and the present place (x, y) are set, as a move runs from the start
    // to the end point: halfway along x is 250. moveTimer is left alone, so the flight has its
    // full length.
    CardPtr card = Card();
    card->ox = card->x = 100;
    card->oy = card->y = 100;
    card->ex = 400;
    card->ey = 300;
    card->oldr = 0;
    card->newr = 90;
    card->moving = 1;
    pile.PutCard(card);
    return card;
  }
  // Ticks the pile until the card stops moving; the tick it landed on.
  static int LandingTick(THolder& pile, const TCard& card, int limit = 2000) {
    // Gives -1 when the limit is reached, so a card that never lands fails the caller's check
    // instead of hanging the run. The caller must hold its own pointer to the card, since a
    // landing may remove it from the pile.
    for (int tick = 1; tick <= limit; ++tick) {
      pile.Manage();
      if (card.moving == 0) return tick;
    }
    return -1;
  }
};

TEST_F(Piles, GetCardCountsFromOneAndLogsAMiss) {
  auto pile = std::make_shared<THolder>();
  for (const CardPtr& card : Named("ABC")) pile->PutCard(card);
  EXPECT_EQ(pile->GetCard(1)->value, 'A');
  EXPECT_EQ(pile->GetCard(3)->value, 'C');
  // With three cards the valid numbers are 1 to 3, so 0 and 4 miss on either side. PullCard logs
  // the same line as GetCard, which is why number 4 is expected twice.
  const auto log = DebugLogLinesOf([&] {
    EXPECT_FALSE(pile->GetCard(0));
    EXPECT_FALSE(pile->GetCard(4));
    EXPECT_FALSE(pile->PullCard(4));
  });
  EXPECT_EQ(log, (std::vector<std::string>{"Cant Get a Card = number=0 n=3", "Cant Get a Card = number=4 n=3",
                                           "Cant Get a Card = number=4 n=3"}));
  // The failed pull took nothing out, and a pull that succeeds closes the gap: without B the list
  // reads AC.
  EXPECT_EQ(Letters(*pile), "ABC");
  EXPECT_EQ(pile->PullCard(2)->value, 'B');
  EXPECT_EQ(Letters(*pile), "AC");
}

TEST_F(Piles, PullingAndPuttingMoveOnlyTheCard) {
  auto from = TDiscardPile::Create();
  auto to = TMovingCardPile::Create();
  CardPtr a = Card(), stranger = Card();
  from->PutCard(a);
  // Set by hand, so that the check near the end can tell whether PutCard on the other pile
  // overwrites it.
  a->oldHolder = from;
  EXPECT_EQ(a->Holder(), from);
  // A card from outside the pile gives null, and the pile keeps the card it has.
  EXPECT_FALSE(from->PullACard(stranger));
  EXPECT_EQ(from->cards.Count(), 1);
  EXPECT_EQ(from->PullACard(a), a);
  EXPECT_EQ(from->cards.Count(), 0);
  a->x = 33;
  to->PutCard(a);
  EXPECT_EQ(to->cards.Last(), a);
  EXPECT_EQ(a->HolderName(), "TMovingCardPile");
  EXPECT_EQ(a->oldHolder.lock(), from);  // the caller's to set
  EXPECT_EQ(a->x, 33.0f);
}

TEST_F(Piles, SortsPutEqualKeysInReverseInputOrder) {
  struct Case {
    const char* letters;
    std::vector<int> keys;
    const char* sorted;
  } cases[] = {
      {"AB", {0, 0}, "BA"},
      {"ABCDE", {0, 0, 0, 0, 0}, "EDCBA"},
      {"ABCD", {3, 1, 3, 2}, "BDCA"},
      {"ABCDE", {2, 1, 2, 1, 2}, "DBECA"},
      {"ABCDEFG", {5, 5, 1, 5, 1, 5, 1}, "GECFDBA"},
      {"ABCD", {1, 2, 3, 4}, "ABCD"},
      {"A", {9}, "A"},
  };
  // Take ABCD with keys 3, 1, 3, 2: B (1) comes first, then D (2), then the two 3s with C ahead of
  // A because C was put later, giving BDCA. Keys that are all equal turn the whole list round.
  for (const Case& c : cases) {
    auto byDepth = std::make_shared<THolder>(), byHeight = std::make_shared<THolder>();
    // The twins carry the same keys in y that the first set carries in z, so zSort and ySort are
    // held to one expected order without sharing cards.
    const std::vector<CardPtr> cards = Named(c.letters), twins = Named(c.letters);
    for (size_t i = 0; i < cards.size(); ++i) {
      cards[i]->z = c.keys[i];
      twins[i]->y = static_cast<float>(c.keys[i]);
      byDepth->PutCard(cards[i]);
      byHeight->PutCard(twins[i]);
    }
    byDepth->zSort();
    byHeight->ySort();
    EXPECT_EQ(Letters(*byDepth), c.sorted) << c.letters;
    EXPECT_EQ(Letters(*byHeight), c.sorted) << c.letters;
  }
  auto empty = std::make_shared<THolder>();
  // An empty pile has to pass through the sort unharmed.
  empty->zSort();
  EXPECT_EQ(empty->cards.Count(), 0);
}

TEST_F(Piles, ComparisonsAnswerOneOnlyForExactlyEqualKeys) {
  CardPtr a = Card(), b = Card();
  a->y = 1.0f;
  // The next float above 1, the smallest difference there is, so a comparison with any tolerance
  // would be caught here.
  b->y = std::nextafter(1.0f, 2.0f);
  EXPECT_EQ(CompareY(*a, *b), -1);
  EXPECT_EQ(CompareY(*b, *a), 1);
  b->y = 1.0f;
  // Equal keys answer 1, just as a greater left side does, and not 0. A caller therefore can't
  // tell equal from greater, and the two argument orders give the same answer for a tie.
  EXPECT_EQ(CompareY(*a, *b), 1);
  a->z = 2;
  b->z = 5;
  EXPECT_EQ(CompareZ(*a, *b), -1);
  EXPECT_EQ(CompareZ(*b, *a), 1);
  EXPECT_EQ(CompareZ(*a, *a), 1);
}

TEST_F(Piles, TheDeckHoldsTheFiftyTwoCardsInSuitOrder) {
  auto deck = TDeck::Create(face, back);
  EXPECT_EQ(deck->name, "Deck");
  EXPECT_EQ(deck->image, face);
  EXPECT_EQ(deck->backImg, back);
  ASSERT_EQ(deck->cards.Count(), 52);
  int i = 0;
  for (const CardPtr& card : deck->cards) {
    // Thirteen cards to a suit: place 27 is suit 27 / 13 = 2 with value 27 % 13 + 1 = 2.
    EXPECT_EQ(card->suit, SuitNames[i / 13]);
    EXPECT_EQ(card->value, i % 13 + 1);
    EXPECT_EQ(card->pos, i);
    EXPECT_EQ(card->Alpha, 0.0f);
    EXPECT_EQ(card->Holder(), deck);
    ++i;
  }
}

TEST_F(Piles, AShuffleDrawsKeysUpToTwiceTheCountAndSortsThemWithTheTieRule) {
  auto deck = TDeck::Create(face, back);
  const std::vector<CardPtr> before = Listed(*deck);
  // The same seed is used twice: here to write down the keys the shuffle will draw, and again just
  // before Shuffle. That holds only while Shuffle draws one number per card, in list order and
  // from the same range, and draws nothing before them.
  SeedEngineRandom(2024);
  std::vector<int> keys;
  // The upper bound is twice the 52 cards, which leaves room for equal keys but makes them few.
  for (size_t i = 0; i < before.size(); ++i) keys.push_back(RandomInt(1, 104));
  // The merge rule is a stable ascending sort of the reversed list.
  std::vector<size_t> expected(before.size());
  // Starts from the places in reverse, 51 down to 0. The stable sort keeps that order among equal
  // keys, so of two tied cards the one that lay later comes first.
  for (size_t i = 0; i < expected.size(); ++i) expected[i] = expected.size() - 1 - i;
  std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  // Without a repeated key the tie rule would go untested, so a seed that gives none stops the
  // case here.
  ASSERT_LT(std::set<int>(keys.begin(), keys.end()).size(), keys.size()) << "the case needs equal keys";

  SeedEngineRandom(2024);
  deck->Shuffle();
  int i = 0;
  for (const CardPtr& card : deck->cards) {
    EXPECT_EQ(card, before[expected[i]]) << "place " << i;
    // The drawn key stays on the card after the sort.
    EXPECT_EQ(card->shuffleorder, keys[expected[i]]);
    ++i;
  }
  // All depths are 0, so a depth sort afterwards only turns the deck over.
  std::vector<CardPtr> shuffled = Listed(*deck);
  deck->zSort();
  std::reverse(shuffled.begin(), shuffled.end());
  EXPECT_EQ(Listed(*deck), shuffled);

  auto single = std::make_shared<THolder>();
  CardPtr only = Card();
  single->PutCard(only);
  single->Shuffle();
  // With one card the range is 1 to 2. std::clamp hands back its argument when it lies within the
  // bounds, so the equality is a range check.
  EXPECT_EQ(only->shuffleorder, std::clamp(only->shuffleorder, 1, 2));
  EXPECT_EQ(single->cards.First(), only);
}

TEST_F(Piles, TheDeckFansItsBottomSevenCardsToTheLeft) {
  auto deck = TDeck::Create(face, back);
  const auto log = DebugLogLinesOf([&] { deck->SetPosition(464, 675); });
  EXPECT_EQ(log, (std::vector<std::string>{"setting deck pos 464,675"}));
  int i = 0;
  for (const CardPtr& card : deck->cards) {
    // Steps of 6 starting 45 to the left: card 0 stands at 419, card 6 at 455, and from card 7 on
    // all stand at 464.
    const float x = i < 7 ? 464 + 6 * i - 45 : 464;
    EXPECT_EQ(card->x, x) << i;
    EXPECT_EQ(card->y, 675.0f);
    EXPECT_EQ(card->poly->x, x);
    // firstPosX and firstPosY keep the place given here, and oldHolder names the deck, so a card
    // still knows its home after it has been drawn.
    EXPECT_EQ(card->firstPosX, x);
    EXPECT_EQ(card->firstPosY, 675.0f);
    EXPECT_EQ(card->oldHolder.lock(), deck);
    EXPECT_EQ(card->oldr, 0.0f);
    ++i;
  }
  deck->SetFaceDown(1);
  deck->SetAlpha(0.5f);
  for (const CardPtr& card : deck->cards) {
    EXPECT_EQ(card->isFaceDown, 1);
    // A face-down card is mirrored, so its horizontal scale is -1.
    EXPECT_EQ(card->ScaleX, -1.0f);
    EXPECT_EQ(card->Alpha, 0.5f);
  }

  // The discard and moving piles gather their cards without moving the outlines.
  auto discard = TDiscardPile::Create();
  CardPtr played = Card();
  discard->PutCard(played);
  discard->SetPosition(580, 675);
  EXPECT_EQ(discard->x, 580.0f);
  EXPECT_EQ(played->x, 580.0f);
  // The card has moved to 580 while its outline is still at 0, unlike the deck above, whose
  // outlines follow.
  EXPECT_EQ(played->poly->x, 0.0f);
  auto moving = TMovingCardPile::Create();
  moving->PutCard(played);
  moving->SetPosition(10, 20);
  EXPECT_EQ(played->y, 20.0f);
}

TEST_F(Piles, MovesLandOnTheTickTheirSpeedGives) {
  struct Case {
    float speed;
    int tick;
  } cases[] = {{THolder::DEFAULT_SPEED, 112}, {0.005f, 201}, {0.015f, 67}, {0.004f, 250}};
  // A card lands on the tick its timer, raised by the speed every tick, completes the move: 1 /
  // 0.015 is 66.7, so tick 67. Float rounding in the sum can shift this by one, so 0.005 takes 201
  // ticks and not 200, while 0.004 takes exactly 250.
  for (const Case& c : cases) {
    auto pile = std::make_shared<THolder>();
    pile->moveSpeed = c.speed;
    CardPtr card = Flying(*pile);
    card->addBonus = 1;  // keeps the pile's speed for the whole flight
    EXPECT_EQ(LandingTick(*pile, *card), c.tick) << c.speed;
    EXPECT_EQ(card->x, 400.0f);
    EXPECT_EQ(card->y, 300.0f);
    // The end point becomes the new start and the timer returns to 0, so the next move begins
    // where this one ended.
    EXPECT_EQ(card->ox, 400.0f);
    EXPECT_EQ(card->oy, 300.0f);
    EXPECT_EQ(card->Rotation, 90.0f);
    EXPECT_EQ(card->moveTimer, 0.0f);
    EXPECT_EQ(card->poly->x, 400.0f);
    EXPECT_EQ(card->poly->ang, 90.0f);
  }
  // The comparison is exact on purpose: the landing ticks depend on the float nearest to 0.009,
  // and a slightly different value could move them.
  EXPECT_EQ(THolder::DEFAULT_SPEED, 0.00899999961f);
}

TEST_F(Piles, EasingsFadesDelaysAndFalls) {
  struct Ease {
    int tweenType;
    float midX;
  } eases[] = {{2, 250}, {3, 325}, {4, 175}, {7, 250}};
  // Halfway through the time, type 3 has covered three quarters of the way (100 + 225 = 325), type
  // 4 one quarter (100 + 75 = 175), and types 2 and 7 half of it.
  for (const Ease& e : eases) {
    auto pile = std::make_shared<THolder>();
    pile->moveSpeed = 0.5f;  // one tick reaches the middle
    CardPtr card = Flying(*pile);
    card->tweenType = e.tweenType;
    card->fadeOut = 1;
    pile->Manage();
    EXPECT_EQ(card->x, e.midX) << e.tweenType;
    EXPECT_EQ(card->Rotation, 45.0f) << "rotation is always smooth";
    // The fade follows the eased way and not the time: at x 325 three quarters are covered, so
    // Alpha is 0.25.
    EXPECT_NEAR(card->Alpha, 1 - (e.midX - 100) / 300, 1e-6f);
    pile->Manage();
    EXPECT_EQ(card->Alpha, 0.0f);
  }

  auto pile = std::make_shared<THolder>();
  CardPtr delayed = Flying(*pile);
  // The card is held back by its delay: moving stays 0 until the delay timer has run down, here on
  // the seventh tick.
  delayed->moving = 0;
  delayed->moveDelay = 1;
  delayed->moveDelayTimer = 7;
  int started = 0;
  for (int tick = 1; tick <= 10 && !started; ++tick) {
    pile->Manage();
    if (delayed->moving) started = tick;
  }
  EXPECT_EQ(started, 7);
  EXPECT_EQ(delayed->moveDelay, 0.0f);
  // The timer already holds one step, so the flight begins in the very tick that ends the delay.
  EXPECT_EQ(delayed->moveTimer, THolder::DEFAULT_SPEED);

  // A falling card lands below the screen, however far its timer has run.
  CardPtr falling = Flying(*pile);
  // At speed 0.5 an ordinary move would be over on the second tick. Landing later than that shows
  // that a falling card is not ended by its timer.
  falling->useGravity = 1;
  falling->dy = 2;
  falling->ey = 5000;
  pile->moveSpeed = 0.5f;
  const int landed = LandingTick(*pile, *falling);
  EXPECT_GT(landed, 2);
  EXPECT_EQ(falling->y, 5000.0f);  // put at its end point on landing
}

class Landing : public Piles {
 protected:
  // The screen needs a level with a table pile, because a landing reaches through it to the
  // table's cards. The resting card is the witness: its fields show whether the table was asked to
  // decide again.
  Landing() {
    level = std::make_shared<TLevel>();
    level->gameCardPile = TGameCardPile::Create();
    screen.level = level;
    resting = Card();
    level->gameCardPile->PutCard(resting);
  }
  // A card landing on the next tick in a pile of that kind.
  CardPtr About(THolder& pile, const std::string& suit = "hearts") {
    CardPtr card = Flying(pile);
    card->suit = suit;
    // So close to the end that one step at any speed used here completes the move. The witness's
    // movex is cleared, so a 1 afterwards comes from the landing.
    card->moveTimer = 0.9999f;
    resting->movex = 0;
    return card;
  }
  std::shared_ptr<TLevel> level;
  CardPtr resting;
};

TEST_F(Landing, EveryLandingClearsTheOneShotFlagsAndAsksTheTableToDecideAgain) {
  auto pile = std::make_shared<THolder>();
  About(*pile);
  screen.usingPepperGrinder = 1;
  // All items are set first, so the loop can show which the landing clears: 3, 20 and 21. Item 9
  // gets a value of its own to show that it is left as it was and not set back to 1.
  screen.usingStoreItem.fill(1);
  screen.usingStoreItem[9] = 2;
  pile->Manage();
  EXPECT_EQ(screen.usingPepperGrinder, 0);
  for (int i = 0; i < 25; ++i) {
    const int expected = i == 3 || i == 20 || i == 21 ? 0 : i == 9 ? 2 : 1;
    EXPECT_EQ(screen.usingStoreItem[i], expected) << i;
  }
  EXPECT_EQ(resting->movex, 1);
}

TEST_F(Landing, ABonusCardPaysHalfABarStepAndKeepsThePileSpeed) {
  auto pile = std::make_shared<THolder>();
  pile->moveSpeed = 0.004f;
  CardPtr card = About(*pile);
  card->ox = card->x = card->ex;  // a move in place: the points show where the card is
  card->oy = card->y = card->ey;
  card->addBonus = 1;
  // Half of 9 is 4.5, which shows that the half step is not cut to a whole number.
  screen.barAmount = 9;
  pile->Manage();
  EXPECT_EQ(card->addBonus, 0);
  EXPECT_EQ(screen.barMovement, 4.5f);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"score 400,334 10 1"}));  // y + h / 4 = 300 + 34
  // Landing a bonus card leaves the speed at 0.004. The ordinary card after it sets the pile back
  // to the default, so a special speed lasts until the first landing without a bonus.
  EXPECT_EQ(pile->moveSpeed, 0.004f);
  card = About(*pile);
  pile->Manage();
  EXPECT_EQ(pile->moveSpeed, THolder::DEFAULT_SPEED);
}

TEST_F(Landing, RemovedCardsLeaveThePileAndTheWalkGoesOn) {
  auto pile = std::make_shared<THolder>();
  // The card to be removed is put first, so the walk over the pile has to go on past a card that
  // is taken out under it.
  CardPtr gone = About(*pile), next = About(*pile);
  gone->remove = 1;
  gone->fadeOut = 1;
  pile->Manage();
  EXPECT_FALSE(pile->cards.Contains(gone));
  EXPECT_EQ(gone->Alpha, 0.0f);
  EXPECT_EQ(next->moving, 0) << "the card after it landed in the same tick";
  EXPECT_EQ(pile->cards.Count(), 1);
}

TEST_F(Landing, AReturningCardRedecidesTheWholeTable) {
  auto pile = std::make_shared<THolder>();
  CardPtr card = About(*pile);
  card->moveBackToOrigin = 1;
  // Cleared so that the 1 below must come from this landing. An ordinary landing marks the cards
  // through movex; a returning one also has canClickOn worked out within the same tick.
  resting->canClickOn = 0;
  pile->Manage();
  EXPECT_EQ(card->moveBackToOrigin, 0);
  EXPECT_EQ(card->oldr, 90.0f);
  EXPECT_EQ(resting->canClickOn, 1) << "the table's overlaps were decided at once";
}

TEST_F(Landing, CanClickComesBackWhenThePileHasNoCardInFlight) {
  auto pile = std::make_shared<THolder>();
  CardPtr first = About(*pile);
  // This card starts with its full flight ahead, so the first landing happens while the pile still
  // has a card in the air, and clicks stay held until this one lands as well.
  CardPtr still = Flying(*pile);
  screen.Player.canClick = 0;
  pile->Manage();
  EXPECT_EQ(screen.Player.canClick, 0);
  LandingTick(*pile, *still);
  EXPECT_EQ(screen.Player.canClick, 1);
}

TEST_F(Landing, SpecialCardsFlyOffTheScreenAndPayOut) {
  struct Case {
    std::string suit;
    int itemCard, miniGameMode;
    float exitY;
    int coins, score, coinSounds;
  } cases[] = {
      {"wild", 1, 0, ScreenHeight + 137.0f, 0, 0, 1},
      {"money", 2, 0, -150, 20, 25, 1},
      {"money", 2, 2, -150, 20, 0, 1},
      {"MG_CHOC", 2, 0, -150, 0, 0, 0},
  };
  // The sounds, coins and score gather on shared objects, so they are emptied before every row;
  // otherwise the counts would add up from row to row.
  for (const Case& c : cases) {
    Audio.Events.clear();
    screen.SpecialcardParticles.Clear();
    screen.Player.roundScore = 0;
    screen.miniGameMode = c.miniGameMode;
    auto pile = TMovingCardPile::Create();
    CardPtr card = About(*pile, c.suit);
    card->itemCard = c.itemCard;
    pile->Manage();
    // The first landing is not the end: it starts a second flight from the place reached, to y
    // -150 or below the screen for the wild card. itemCard becomes 100.
    EXPECT_EQ(card->moving, 1) << c.suit;
    EXPECT_EQ(card->itemCard, 100);
    EXPECT_EQ(card->ey, c.exitY);
    EXPECT_EQ(card->ox, 400.0f);
    EXPECT_EQ(card->oldr + card->newr, 0.0f);
    EXPECT_EQ(screen.SpecialcardParticles.Count(), c.coins);
    for (const ParticlePtr& p : screen.SpecialcardParticles) {
      EXPECT_EQ(p->Data1, 200);
      EXPECT_EQ(p->x, 400.0f);
      EXPECT_GE(p->dx, -2.0f);
      // Negative dy is upward, so the coins leave the card rising at a speed between 2 and 3.
      EXPECT_LE(p->dy, -2.0f);
      EXPECT_GE(p->dy, -3.0f);
    }
    // The 25 points of the money card are paid when miniGameMode is 0; in mode 2 the coins and the
    // sound still come, but no points.
    EXPECT_EQ(screen.Player.roundScore, c.score) << c.suit << " in mode " << c.miniGameMode;
    EXPECT_EQ(SoundEvents("play", "coinsfalling"), c.coinSounds) << c.suit;
  }
  screen.miniGameMode = 0;
}

TEST_F(Landing, ACardLeavingAtTheTopIsRemovedWhenItsExitLands) {
  auto pile = TMovingCardPile::Create();
  CardPtr card = About(*pile, "MG_MATCH3");
  card->itemCard = 2;
  card->deleteWhenOffScreen = 1;
  // The first landing sends the card up to y -150; the landing of that second flight takes it out.
  // Twice the card's height is 274, so at -150 the off-screen rule does not apply and the landing
  // itself has to remove it.
  pile->Manage();
  ASSERT_EQ(card->ey, -150.0f);
  LandingTick(*pile, *card);
  EXPECT_FALSE(pile->cards.Contains(card)) << "a 137-pixel card at y -150 is not below -2h";

  // The bottom exit of a wild card ends in the off-screen rule, which makes its token.
  screen.calls.clear();
  CardPtr wild = About(*pile, "wild");
  wild->itemCard = 1;
  wild->deleteWhenOffScreen = 1;
  pile->Manage();
  // This time the exit is downward, and the one raise token call ties the token to the card
  // leaving at the bottom.
  LandingTick(*pile, *wild);
  EXPECT_FALSE(pile->cards.Contains(wild));
  EXPECT_EQ(screen.Count("raise token"), 1);
}

TEST_F(Landing, OnTheDiscardPileFoundCardsAreAnnounced) {
  struct Case {
    const char* what;
    std::string suit;
    int showpick, specialCard, chefHat;
    std::vector<std::string> calls;
    int removeDiscardCard, foundSounds, announcements, showpickAfter;
    std::vector<std::string> log;
  } cases[] = {
      {"plain card", "hearts", 0, 0, 0, {}, 0, 0, 0, 0, {}},
      {"wild card", "wild", 0, 1, 0, {"tutorial 3"}, 1, 1, 1, 0, {"Special Card..."}},
      {"money card", "money", 0, 1, 0, {"tutorial 14"}, 1, 1, 1, 0, {"Special Card..."}},
      {"pick card to announce", "pick", 1, 1, 0, {"tutorial 15"}, 0, 1, 1, 2, {"Special Card..."}},
      {"pick card announced", "pick", 2, 1, 0, {}, 0, 0, 0, 2, {"Special Card..."}},
      {"chef special", "special", 0, 1, 1, {}, 0, 1, 0, 0, {"Special Card...", "Chef Card..."}},
      {"mini-game card", "MG_PUZZLE", 0, 1, 0, {}, 1, 1, 0, 0, {"Special Card..."}},
  };
  ParticlePtr found;
  // A pick card is announced while showpick is 1, and the landing moves it on to 2, so landing
  // again brings no tip, sound or particle. The chef special plays the found sound but has no
  // announcement.
  for (const Case& c : cases) {
    Audio.Events.clear();
    particles.Clear();
    screen.calls.clear();
    screen.removeDiscardCard = 0;
    auto discard = TDiscardPile::Create();
    CardPtr card = About(*discard, c.suit);
    card->showpick = c.showpick;
    card->specialCard = c.specialCard;
    card->chefHat = c.chefHat;
    const auto log = DebugLogLinesOf([&] { discard->Manage(); });
    EXPECT_EQ(screen.calls, c.calls) << c.what;
    EXPECT_EQ(screen.removeDiscardCard, c.removeDiscardCard) << c.what;
    EXPECT_EQ(SoundEvents("play", "foundCard"), c.foundSounds) << c.what;
    EXPECT_EQ(SoundEvents("play", "cardland"), 1) << c.what;
    EXPECT_EQ(particles.Count(), c.announcements) << c.what;
    EXPECT_EQ(card->showpick, c.showpickAfter) << c.what;
    EXPECT_EQ(log, c.log) << c.what;
    // Kept beyond the loop for the position checks, because the last rows announce nothing and
    // leave the particle list empty.
    if (particles.Count() > 0) found = *particles.begin();
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->x, 512.0f);
  EXPECT_EQ(found->y, 192.0f);
  EXPECT_EQ(found->dy, 0.2f);
}

TEST_F(Landing, TheLandingSoundSkipsScatteredAndFadingCardsAndTakesARandomPitch) {
  // 0 is a plain card, 1 a scattered one and 2 a fading one; the two flags below are set from that
  // number.
  for (int quiet : {0, 1, 2}) {
    Audio.Events.clear();
    auto discard = TDiscardPile::Create();
    CardPtr card = About(*discard);
    card->scatter = quiet == 1;
    card->fadeOut = quiet == 2;
    discard->Manage();
    EXPECT_EQ(SoundEvents("play", "cardland"), quiet ? 0 : 1) << quiet;
    if (!quiet) {
      // A base volume of 0.7 scaled by 80 out of 100, which makes 0.56.
      EXPECT_EQ(Audio.Events.back().volume, 0.7f * 80 / 100);
      EXPECT_GE(screen.cardlandSnd->pitch, 0.9f);
      EXPECT_LE(screen.cardlandSnd->pitch, 1.2f);
    }
    EXPECT_NE(screen.cardFoundSnd->pitch, 1.0f) << "given a pitch for later plays";
  }
}

TEST_F(Landing, TrailsFollowPlayedAndLeavingCardsThreeAtATime) {
  auto discard = TDiscardPile::Create();
  auto deckPile = TDeck::Create(face, back);
  struct Case {
    const char* what;
    std::shared_ptr<THolder> pile;
    std::shared_ptr<THolder> from;
    int blur, returning;
    const char* kind;
    int expected;  // over 12 ticks: the counter fires on ticks 1, 4, 8 and 12
  } cases[] = {
      {"played from the table", discard, level->gameCardPile, 1, 0, "trail", 12},
      {"leaving the table", TMovingCardPile::Create(), level->gameCardPile, 1, 0, "special trail", 12},
      {"drawn from the deck", discard, deckPile, 1, 0, "trail", 0},
      {"blur effect off", discard, level->gameCardPile, 0, 0, "trail", 0},
      {"returning to the table", discard, level->gameCardPile, 1, 1, "trail", 0},
  };
  // The counter fires four times in the 12 ticks with three trails each time, hence 12. A default
  // flight takes 112 ticks, so the card is in the air throughout and no landing disturbs the
  // count.
  for (const Case& c : cases) {
    screen.calls.clear();
    // The discard pile and the table pile serve several rows, so the earlier card is taken out.
    // The counter goes back to 0 because the firing ticks are counted from there.
    c.pile->cards.Clear();
    c.pile->holderParticleCounter = 0;
    screen.Player.SaveData.showBlurEffect = c.blur;
    CardPtr card = Flying(*c.pile);
    // The pile a card came from decides whether it leaves a trail, so this has to be set before
    // the first tick.
    card->oldHolder = c.from;
    card->moveBackToOrigin = c.returning;
    for (int i = 0; i < 12; ++i) c.pile->Manage();
    EXPECT_EQ(screen.Count(c.kind), c.expected) << c.what;
  }
}

TEST_F(Piles, DrawingSplitsRestingAndFlyingCardsWithTheirBlockers) {
  auto pile = std::make_shared<THolder>();
  CardPtr resting = Card("clubs", 1, 0), flying = Card("clubs", 2, 1), scattered = Card("clubs", 3, 2);
  flying->moving = scattered->moving = 1;
  scattered->scatter = 1;
  for (const CardPtr& c : {resting, flying, scattered}) pile->PutCard(c);
  resting->blocker = TCardBlocker::CreateSpecial(bank.Find("blocker2"), 0, 0, TCardBlocker::BLOCKER2, 0);
  flying->blocker = TCardBlocker::CreateSpecial(bank.Find("blocker5"), 0, 0, TCardBlocker::BLOCKER5, 0);
  resting->blocker->moving = 0;
  flying->blocker->SetScaleXY(1);  // grown in
  // Reading the names also empties the record, so each call gives just what was drawn since the
  // last one.
  auto names = [&] {
    std::vector<std::string> out;
    for (const DrawRecord& d : h.draws) out.push_back(d.image + "#" + std::to_string(d.frame));
    h.draws.clear();
    return out;
  };
  h.draws.clear();
  pile->Draw();
  // Draw shows the resting card with its blocker right after it, and also the scattered card
  // although it is moving. DrawMovingCards takes the other flying card and its blocker, so no card
  // is drawn twice.
  EXPECT_EQ(names(), (std::vector<std::string>{"CARDS1#0", "BLOCKER2#0", "CARDS1#2"}));
  pile->DrawMovingCards();
  EXPECT_EQ(names(), (std::vector<std::string>{"CARDS1#1", "BLOCKER5#0"}));
}

TEST_F(Piles, TheTableDecidesOverlapsOnceWhenAskedAndOnRequest) {
  auto table = TGameCardPile::Create();
  EXPECT_EQ(table->name, "GameCardPile");
  EXPECT_EQ(TGameCardPile::CreateSpecial()->name, "CopyGameCardPile");
  // Twenty pixels apart, the two cards overlap, and the greater z lies on top.
  CardPtr low = TableCard(300, 300, 1), high = TableCard(320, 320, 2);
  table->PutCard(low);
  table->PutCard(high);
  table->Manage();
  EXPECT_EQ(high->flipCard, 0) << "nothing decided without checkOverlap";
  table->checkOverlap = 1;
  table->Manage();
  // Manage clears the request once it has answered it, so the overlaps are worked out once and not
  // on every tick.
  EXPECT_EQ(table->checkOverlap, 0);
  EXPECT_EQ(high->canClickOn, 1);
  EXPECT_EQ(low->canClickOn, 0);
  table->SetMove(0);
  EXPECT_EQ(low->movex + high->movex, 0);
  // At z 0 the second card now lies under the first, which has z 1. CheckAllOverlap answers at
  // once, with neither the flag nor a tick.
  high->z = 0;
  table->CheckAllOverlap();
  EXPECT_EQ(low->canClickOn, 1);
  table->SetMove(1);
  EXPECT_EQ(low->movex, 1);
}

}  // namespace
