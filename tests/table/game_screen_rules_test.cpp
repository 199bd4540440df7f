// The move rules as one table: which card may go onto which discard top in which mode, with
// the King/Ace wrap, the special tops, the covered card, the held item and the tester.
#include <gtest/gtest.h>

#include <optional>

#include "table/game_screen.h"
#include "table_fixture.h"

namespace {

// One card of a row, reduced to what the move rules look at. Suits that are codes, such as "pick"
// or "MG_CHOC", carry the value 0.
struct Side {
  const char* suit;
  int value;
  int covered = 0;  // a blocker lies on it
  int special = 0;  // an unblocker card of the layout
};

// The defaults describe a plain move: no item held, an ordinary player, mode 1, no variant. Rows
// are filled by position, so a new field belongs at the end. A row with both cards must state
// kingAce, because the default -1 would be compared and fail.
struct Row {
  const char* what;
  std::optional<Side> card, top;
  int valid;
  int kingAce = -1;  // CheckKingAce's answer; -1 where a side is missing
  int mouseItem = 0;
  const char* name = "Holly";
  int gameMode = 1;
  int variant = 0;
};

// Together the rows fix which rule wins. A covered card is refused even on a pick top or for the
// tester. A held item stops the tester and an unblocker card, but not a move onto a pick top. King
// and Ace wrap in modes 0, 1 and 2; in mode 3 they wrap with variants 1 and 3 and not with 0. The
// tester's name counts in any of the letter cases tried.
const Row kRows[] = {
    {"no discard top", Side{"hearts", 5}, std::nullopt, 0},
    {"no card", std::nullopt, Side{"hearts", 6}, 0},
    {"one below", Side{"hearts", 5}, Side{"hearts", 6}, 1, 0},
    {"one above", Side{"hearts", 5}, Side{"clubs", 4}, 1, 0},
    {"suit has no say", Side{"hearts", 5}, Side{"spades", 6}, 1, 0},
    {"equal values", Side{"hearts", 5}, Side{"spades", 5}, 0, 0},
    {"far apart", Side{"hearts", 9}, Side{"spades", 2}, 0, 0},
    {"Queen on King in Hard", Side{"hearts", 12}, Side{"spades", 13}, 1, 0, 0, "Holly", 3},
    {"2 on Ace in Hard", Side{"hearts", 2}, Side{"spades", 1}, 1, 0, 0, "Holly", 3},
    {"King on Ace in Casual", Side{"hearts", 13}, Side{"spades", 1}, 1, 1, 0, "Holly", 1},
    {"Ace on King in Normal", Side{"hearts", 1}, Side{"spades", 13}, 1, 1, 0, "Holly", 2},
    {"King on Ace in Hard", Side{"hearts", 13}, Side{"spades", 1}, 0, 0, 0, "Holly", 3},
    {"Ace on King in Hard", Side{"hearts", 1}, Side{"spades", 13}, 0, 0, 0, "Holly", 3},
    {"Ace on King in Hard free play", Side{"hearts", 1}, Side{"spades", 13}, 1, 1, 0, "Holly", 3, 1},
    {"King on Ace in Hard five peaks", Side{"hearts", 13}, Side{"spades", 1}, 1, 1, 0, "Holly", 3, 3},
    {"King on Ace before a mode is chosen", Side{"hearts", 13}, Side{"spades", 1}, 1, 1, 0, "Holly", 0},
    {"King on Queen is no wrap", Side{"hearts", 13}, Side{"spades", 12}, 1, 0},
    {"Ace on 2 is no wrap", Side{"hearts", 1}, Side{"spades", 2}, 1, 0},
    {"covered card", Side{"hearts", 5, 1}, Side{"spades", 6}, 0, 0},
    {"covered card on a pick top", Side{"hearts", 5, 1}, Side{"pick", 0}, 0, 0},
    {"covered card for the tester", Side{"hearts", 5, 1}, Side{"spades", 9}, 0, 0, 0, "MapleTub"},
    {"pick top takes any value", Side{"hearts", 9}, Side{"pick", 0}, 1, 0},
    {"pick top while an item is held", Side{"hearts", 9}, Side{"pick", 0}, 1, 0, 4},
    {"money top", Side{"hearts", 1}, Side{"money", 0}, 0, 0},
    {"money top and an unblocker card", Side{"special", 1, 0, 1}, Side{"money", 0}, 0, 0},
    {"wild top", Side{"hearts", 1}, Side{"wild", 0}, 0, 0},
    {"wild top and an unblocker card", Side{"special", 1, 0, 1}, Side{"wild", 0}, 0, 0},
    {"mini-game top and an Ace", Side{"hearts", 1}, Side{"MG_MATCH3", 0}, 0, 0},
    {"chocolate top and an unblocker card", Side{"special", 1, 0, 1}, Side{"MG_CHOC", 0}, 0, 0},
    {"a mini-game code in lower case is no mini-game", Side{"hearts", 1}, Side{"mg_match3", 0}, 1, 0},
    {"an unblocker card as the top", Side{"hearts", 2}, Side{"special", 1, 0, 1}, 0, 0},
    {"item held", Side{"hearts", 5}, Side{"spades", 6}, 0, 0, 2},
    {"item held, tester", Side{"hearts", 5}, Side{"spades", 6}, 0, 0, 1, "MAPLETUB"},
    {"tester plays any value", Side{"hearts", 9}, Side{"spades", 2}, 1, 0, 0, "mapletub"},
    {"unblocker card on any value", Side{"special", 1, 0, 1}, Side{"spades", 7}, 1, 0},
    {"unblocker card while an item is held", Side{"special", 1, 0, 1}, Side{"spades", 7}, 0, 0, 5},
};

class MoveRules : public TableTest {
 protected:
  CardPtr Make(const std::optional<Side>& side) {
    // A missing side becomes a null card, so that ValidCard is also tried with either argument
    // absent.
    if (!side) return nullptr;
    CardPtr card = Card(side->suit, side->value, 0);
    // The cover is set through blocker3, one of the card's separate blocker fields.
    card->blocker3 = side->covered;
    card->specialCard = side->special;
    return card;
  }
};

TEST_F(MoveRules, ValidCardAndTheKingAceWrap) {
  // One screen without a dealt table serves all rows, so each pass sets every input again; a field
  // left out would keep the value of the row before.
  TGameScreen rules;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    rules.mouseItem = row.mouseItem;
    rules.Player.Name = row.name;
    rules.Player.SaveData.gameMode = row.gameMode;
    rules.miniGameMode = row.variant;
    const CardPtr card = Make(row.card), top = Make(row.top);
    EXPECT_EQ(rules.ValidCard(card, top), row.valid);
    // ValidCard has to cope with a null card, but CheckKingAce is asked only when both cards
    // exist.
    if (card && top) {
      EXPECT_EQ(rules.CheckKingAce(card, top), row.kingAce);
    }
  }
}

TEST_F(MoveRules, EveryMiniGameSuitIsKnownByItsExactCode) {
  TGameScreen rules;
  for (const char* suit : {"MG_SNOWMAN", "MG_MATCH3", "MG_MATCHEM", "MG_FINDPUDDING", "MG_PUZZLE", "MG_CHOC"})
    EXPECT_EQ(rules.IsMiniGameCard(suit), 1) << suit;
  // The match is on the whole code and its case: "MG_CHOCO" merely begins with a known code, and
  // "mg_choc" differs only in case, yet both are refused, as is an empty suit.
  for (const char* suit : {"mg_choc", "MG_CHOCO", "pick", "wild", "money", "hearts", ""})
    EXPECT_EQ(rules.IsMiniGameCard(suit), 0) << suit;
}

}  // namespace
