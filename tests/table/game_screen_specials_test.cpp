// The special cards a deal mixes into the deck: how often each kind comes by game mode, the
// limits (free token places, a pick or money, one mini-game card, the option), the tester's
// forced specials, the deck's top after the shuffle, free play, and the store items' cards.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game_screen_fixture.h"
#include "platform/random.h"
#include "table/level.h"
#include "table/wild_card.h"

namespace {

// Deals the special cards over and over on one table and counts what lands in the deck. Redeal
// takes the old specials out and calls AddItemsToDeck again, and Specials sorts the result by
// kind, so a test can change the player's name, tokens, store item or option between deals without
// entering anew. The last two tests leave that path and check the other ways a card gets into the
// deck: the first usable card and the cards bought in the store.
class DealSpecials : public GameScreenTest {
 protected:
  // The deck's special cards by kind ("minigame" for any mini-game card).
  std::map<std::string, int> Specials() {
    std::map<std::string, int> count;
    for (const CardPtr& card : level().deck->cards) {
      // Mini-game suits count as special suits too, so they are tested first and gathered under
      // one key. Kinds that didn't come have no entry, which lets a test compare the whole map.
      if (screen().IsMiniGameCard(card->suit))
        ++count["minigame"];
      else if (screen().IsSpecialSuit(card->suit))
        ++count[card->suit];
    }
    return count;
  }
  // The deal's special cards taken out of the deck and dealt again.
  std::map<std::string, int> Redeal() {
    for (const CardPtr& card : level().deck->cards)
      if (screen().IsSpecialSuit(card->suit)) level().deck->cards.Remove(card);
    // The deal adds to whatever the deck holds, so without the removal above the specials would
    // pile up from one deal to the next.
    screen().AddItemsToDeck();
    return Specials();
  }
  void HoldTokens(int n) {
    // Any value above zero marks a place as taken; the 7 has no other role. Holding 4 leaves just
    // the last place free.
    for (int i = 0; i < TSaveData::maxNoOfWildCards; ++i) screen().Player.SaveData.wildCards[i] = i < n ? 7 : 0;
  }
  bool TopIsOrdinary() { return !screen().IsSpecialSuit(level().deck->cards.Last()->suit); }
};

TEST_F(DealSpecials, EachKindComesAsOftenAsItsDrawAllowsAndNeverOnTop) {
  struct Case {
    int mode;
    // A money card needs the pick draw to miss, 96 of 101, and its own draw to hit. In mode 1 that
    // is 0.950 * 35 / 101, about 0.33; modes 2 and 3 come to about 0.28 and 0.24.
    double money;  // only without a pick: 96/101 of the mode's threshold over 101
  } cases[] = {{1, 96.0 / 101 * 35 / 101}, {2, 96.0 / 101 * 30 / 101}, {3, 96.0 / 101 * 25 / 101}};
  constexpr int kDeals = 1500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Enter(1, 2, c.mode);
    // A fixed seed per mode makes the counts repeatable, so the tolerances below can't fail by
    // chance on some runs only.
    SeedEngineRandom(static_cast<uint64_t>(40 + c.mode));
    std::map<std::string, int> total;
    for (int deal = 0; deal < kDeals; ++deal) {
      const auto specials = Redeal();
      EXPECT_LE(specials.count("wild") ? specials.at("wild") : 0, 1);
      EXPECT_FALSE(specials.count("pick") && specials.count("money")) << "a pick card means no money card";
      for (const auto& [kind, n] : specials) {
        EXPECT_EQ(n, 1) << kind;
        total[kind] += n;
      }
      ASSERT_TRUE(TopIsOrdinary());
    }
    // 15 in 101 is about 223 wild cards in 1500 deals, and the tolerance of 0.03 allows 45 either
    // way.
    EXPECT_NEAR(total["wild"] / double(kDeals), 15.0 / 101, 0.03);
    EXPECT_NEAR(total["pick"] / double(kDeals), 5.0 / 101, 0.02);
    EXPECT_NEAR(total["money"] / double(kDeals), c.money, 0.04);
    EXPECT_NEAR(total["minigame"] / double(kDeals), 45.0 / 101, 0.04);
    screen().Kill();
  }
}

TEST_F(DealSpecials, WildCardsNeverOutnumberTheFreeTokenPlaces) {
  struct Case {
    int held, item23;
    int fewest, most;  // wild cards in one deal
  } cases[] = {{5, 1, 0, 0}, {5, 0, 0, 0}, {4, 1, 1, 1}, {4, 0, 0, 1}, {0, 1, 1, 2}, {3, 1, 1, 2}};
  Enter(1, 2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.held << " held, item 23 " << c.item23);
    HoldTokens(c.held);
    screen().Player.SaveData.storeItem[23] = c.item23;
    int fewest = 99, most = 0;
    // A wild card drawn 15 times in 101 is practically certain to both come and stay away within
    // 300 deals, so both ends of the range are seen.
    for (int deal = 0; deal < 300; ++deal) {
      const auto specials = Redeal();
      const int wild = specials.count("wild") ? specials.at("wild") : 0;
      fewest = std::min(fewest, wild);
      most = std::max(most, wild);
    }
    EXPECT_EQ(fewest, c.fewest);
    EXPECT_EQ(most, c.most);
  }
}

TEST_F(DealSpecials, TheTesterGetsEveryKindAndTheOptionKeepsMiniGamesOut) {
  Enter(1, 2, 1);
  screen().Player.Name = "mapletub";
  screen().Player.SaveData.storeItem[23] = 1;
  HoldTokens(0);
  for (int deal = 0; deal < 20; ++deal) {
    const auto specials = Redeal();
    // Two wild cards because item 23 adds its own to the forced one.
    EXPECT_EQ(specials, (std::map<std::string, int>{{"wild", 2}, {"pick", 1}, {"money", 1}, {"minigame", 1}}));
    ASSERT_TRUE(TopIsOrdinary());
  }
  // With a single place free the second wild card has to go, although both the item and the forced
  // deal ask for one.
  HoldTokens(4);
  screen().Player.SaveData.allowMinigames = 0;
  EXPECT_EQ(Redeal(), (std::map<std::string, int>{{"wild", 1}, {"pick", 1}, {"money", 1}}));
}

TEST_F(DealSpecials, AFixedSeedDealsTheSameSpecialsAndTheCardsCarryTheirFaces) {
  std::map<std::string, int> first;
  for (int run = 0; run < 2; ++run) {
    // The seed goes in before Enter, because entering the table is what deals.
    SeedEngineRandom(11);
    Enter(1, 2, 1);
    if (run == 0) first = Specials();
    EXPECT_EQ(Specials(), first);
    screen().Kill();
  }
  EXPECT_EQ(first, (std::map<std::string, int>{{"wild", 1}})) << "the deal the driver's specials script plays";

  Enter(3, 4, 2);
  screen().Player.Name = "mapletub";
  Redeal();
  const std::map<std::string, std::string> faces = {{"wild", "WILD1"}, {"pick", "WILD2"}, {"money", "MONEYCARD1"}};
  for (const CardPtr& card : level().deck->cards) {
    if (!screen().IsSpecialSuit(card->suit)) continue;
    SCOPED_TRACE(card->suit);
    EXPECT_EQ(card->value, 0);
    EXPECT_EQ(card->isFaceDown, 1);
    EXPECT_EQ(card->showpick, card->suit == "pick" ? 1 : 0);
    EXPECT_EQ(card->oldHolder.lock(), level().deck) << "an undo would send it back to the deck";
    // Mini-game cards have no entry in the table of faces and are left out of this check only.
    if (faces.count(card->suit)) {
      EXPECT_EQ(card->image->name, faces.at(card->suit));
    }
  }
}

TEST_F(DealSpecials, ADeckOfSpecialCardsAloneIsLeftAsItIs) {
  Enter(1, 2, 1);
  screen().Player.Name = "mapletub";
  // With no ordinary card left there is none to bring to the top, and the deal still has to end
  // with every special in place.
  level().deck->cards.Clear();
  screen().AddItemsToDeck();
  EXPECT_EQ(level().deck->cards.Count(), 4) << "wild, pick, money, mini-game";
}

TEST_F(DealSpecials, FreePlayDealsNoSpecialCardAndLaysOutNoToken) {
  for (int variant : {1, 2, 3}) {
    SCOPED_TRACE(variant);
    Prepare(2, 3, 1, variant);
    screen().Player.Name = "mapletub";
    screen().Player.SaveData.wildCards = {3, 4, 0, 0, 0};
    // The token list is shared by all tables, so it is emptied before Enter; tokens found
    // afterwards must come from this table.
    TWildCard::KillAll();
    Enter();
    EXPECT_TRUE(Specials().empty());
    EXPECT_EQ(TWildCard::list.Count(), 0);
    screen().Kill();
  }
}

TEST_F(DealSpecials, TheFirstUsableCardFitsAFreeTableCard) {
  struct Case {
    // A made card is one step from the free one. The king takes only a 12 and the ace only a 2,
    // with no wrap between them, while a 7 takes either neighbour.
    int free;
    std::vector<int> made;
  } cases[] = {{13, {12}}, {1, {2}}, {7, {6, 8}}};
  Enter(1, 2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    TGameCardPile& copy = *level().copyGameCardPile;
    copy.cards.Clear();
    const CardPtr covered = Resting("hearts", 5, 300, 300, 1);
    // The blocker makes the 5 a decoy. Choosing it would make a 4 or a 6, which the first two
    // cases reject.
    covered->blocker2 = 1;
    copy.PutCard(covered);
    copy.PutCard(Resting("hearts", c.free, 600, 300, 1));
    const int deck = level().deck->cards.Count();
    screen().AddFirstUsableCard();
    ASSERT_EQ(level().deck->cards.Count(), deck + 1);
    const CardPtr made = level().deck->cards.Last();
    EXPECT_NE(std::find(c.made.begin(), c.made.end(), made->value), c.made.end()) << made->value;
    EXPECT_NE(made->suit, "clubs") << made->suit;
    // Positions run through the suits in blocks of 13, counted from zero: a 12 of hearts is 12 +
    // 26 - 1 = 37.
    EXPECT_EQ(made->pos, made->value + 13 * (made->suit == "diamonds" ? 1 : made->suit == "hearts" ? 2 : 3) - 1);
    EXPECT_EQ(made->isFaceDown, 1);
    EXPECT_EQ(made->x, level().deck->x);
    EXPECT_EQ(screen().firstCardCompareAgainst, copy.cards.Last());
  }
  // No free card: nothing.
  level().copyGameCardPile->cards.Clear();
  const int deck = level().deck->cards.Count();
  screen().AddFirstUsableCard();
  EXPECT_EQ(level().deck->cards.Count(), deck);
}

TEST_F(DealSpecials, StoreCardsFlyIntoTheDeckFromOffTheScreen) {
  Enter(1, 2, 1);
  TickUntilPlay();
  TickUntilIdle();
  const int deck = level().deck->cards.Count();
  screen().AddCardsToDeck(2, 0, 0);
  ASSERT_EQ(level().deck->cards.Count(), deck + 2);
  EXPECT_EQ(screen().Player.canClick, 0);
  for (int i = 1; i <= 2; ++i) {
    // New cards go on the end, so with 20 in the deck before, they are at indexes 20 and 21.
    const CardPtr card = level().deck->cards.ValueAtIndex(deck + i - 1);
    EXPECT_NE(card->suit, "clubs");
    EXPECT_EQ(card->moving, 1);
    // They start 200 pixels outside either edge of the 1024-wide screen.
    EXPECT_TRUE(card->ox == 1024 + 200 || card->ox == -200) << card->ox;
    EXPECT_EQ(card->ex, level().deck->x);
  }
  TickUntilIdle();
  EXPECT_EQ(level().deck->cards.Last()->x, level().deck->x) << "they land on the deck";
  EXPECT_EQ(screen().Player.canClick, 1);
}

}  // namespace
