#include "core/achievement.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/achievement_popup.h"
#include "core/debug_log.h"
#include "core/format_money.h"
#include "core/game_text.h"
#include "core/save_data.h"
#include "core/session.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/strings.h"
#include "platform/xml.h"

std::shared_ptr<TList<TAchievement>> TAchievement::list;

namespace {

constexpr int kScreenHeight = 768;
constexpr float kPopupX = -195;
constexpr float kPopupStep = 250;
// Our notice picture carries its panel low (98 to 202 of its 220 pixels), so the stack starts
// this much higher: from the screen's foot it covered the result dialog's row of buttons.
constexpr float kPopupLift = 180;
constexpr double kTickMs = 5;  // the fixed-rate logic step the time counters count in

bool HasSlot(int id) { return id >= 0 && id < TSaveData::maxAchievements; }

// Whole seconds of a tick count, cut down: 12199 ticks are still 60 seconds.
int WholeSeconds(double ticks) { return static_cast<int>(std::floor(ticks * kTickMs / 1000.0)); }

// The level-complete dialog is showing a round that was advanced (the table says so before a check).
bool RoundAdvanced() { return Session.roundAdvanced != 0; }

bool RuleHolds(const TAchievement& a) {
  // Every achievement is tested on every tick: against views, most names differ by length alone.
  using namespace std::string_view_literals;
  const TPlayer& player = Session.Player;
  const TSaveData& data = player.SaveData;
  const int need = a.amount;
  const std::string_view action = a.action, what = a.what;
  if (action == "PERFORM"sv) {
    if (what == "COMBO"sv) return player.runTotal >= need;
    if (what == "PERFECT"sv) return data.totalNoOfPerfects >= need;
    if (what == "WILD"sv) return data.noOfWildCardsUsed >= need;
    if (what == "STORE_ITEM_4"sv) return data.noOfStoreItemUsed[3] >= need;
    if (what == "STORE_ITEM_6"sv) return data.noOfStoreItemUsed[5] >= need;
    if (what == "STORE_ITEM_9"sv) return data.noOfStoreItemUsed[8] >= need;
  } else if (action == "WIN"sv) {
    // The count of levels is asked for only once a round has advanced.
    if (what == "LEVELS"sv) return RoundAdvanced() && data.GetNoOfLevelsComplete() == need;
  } else if (action == "GET"sv) {
    if (what == "CASH_ROUND"sv) return player.roundScore >= need;
    if (what == "CASH_TOTAL"sv) return player.Score >= need;
    if (what == "POTIONS"sv) return data.noOfPotions >= need;
    if (what == "KEYS"sv) return data.noOfKeys >= need;
  } else if (action == "COMPLETE"sv) {
    if (what == "GAME"sv) return data.gameCompleted != 0;
  } else if (action == "TIME"sv) {
    if (what == "PERFECT"sv) return WholeSeconds(player.TimeTaken) <= need && Session.perfectThisRound == 1;
    if (what == "LEVEL"sv) return WholeSeconds(data.TimeTakenLevel) <= need && RoundAdvanced();
  }
  return false;
}

// The amount as the description shows it: money as a whole number.
std::string AmountText(const std::string& what, int amount) {
  if (what == "CASH_TOTAL" || what == "CASH_ROUND") return FormatMoney(amount);
  return std::to_string(amount);
}

}  // namespace

void TAchievement::Load() {
  DebugLog("LOADING Acheivement DATA");
  list = std::make_shared<TList<TAchievement>>();
  const std::string path = Game.DataPrefix + "data/xml/game/achievements.xml";
  TxmlDoc doc;
  // Without its achievements the game still plays; the player is told once per load.
  if (!doc.parseFile(path)) {
    ShowMessageBox(Game.Title, "Can not load Acheivement " + path);
    return;
  }
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "achievements") throw RunTimeError("Not a achievements file!");
  std::array<bool, TSaveData::maxAchievements> taken{};
  for (const TxmlNode& node : root.getChildren()) {
    if (node.getName() != "achievement") continue;
    const std::string idText = node.getAttribute("id");
    const int id = StrToInt(idText);
    // The id is the achievement's slot in the save data: one outside the slots would write
    // past them, and a second one on a taken slot could never unlock.
    if (!HasSlot(id)) {
      DebugLog("Achievement id " + idText + " is outside 0 to 20: skipped");
      continue;
    }
    if (taken[static_cast<size_t>(id)]) {
      DebugLog("Achievement id " + idText + " is used twice: the later one is skipped");
      continue;
    }
    taken[static_cast<size_t>(id)] = true;
    const int amount = StrToInt(node.getAttribute("amount"));
    const std::string what = node.getAttribute("what");
    const std::string text = ReplaceAll(Text.Find(node.getAttribute("textKey")), "@1", AmountText(what, amount));
    Create(id, node.getAttribute("action"), amount, what, Text.Find(node.getAttribute("titleKey")), text);
  }
}

std::shared_ptr<TAchievement> TAchievement::Create(int id, const std::string& action, int amount,
                                                   const std::string& what, const std::string& title,
                                                   const std::string& text) {
  if (!list) list = std::make_shared<TList<TAchievement>>();
  auto achievement = std::make_shared<TAchievement>();
  achievement->index = id;
  achievement->action = action;
  achievement->amount = amount;
  achievement->what = what;
  achievement->achievementTitle = title;
  achievement->achievementString = text;
  list->Add(achievement);
  DebugLog(">>>>>>>> Achievement created : " + title + " amount " + std::to_string(amount));
  return achievement;
}

void TAchievement::ManageAll() {
  if (!list) return;
  for (const std::shared_ptr<TAchievement>& achievement : *list) achievement->Manage();
}

void TAchievement::Manage() {
  if (Game.GameFade.Active) return;
  completedAchievementList.clear();
  createPopup = 0;
  if (!HasSlot(index)) return;
  TSaveData& data = Session.Player.SaveData;
  int& locked = data.achievementsLocked[static_cast<size_t>(index)];
  if (locked == 1 && completed == 0 && RuleHolds(*this)) {
    completed = 1;
    locked = 0;
    createPopup = 1;
    completedAchievementList.push_back(std::to_string(index));
  }
  if (!createPopup) return;
  createPopup = 0;
  // The unlock reaches the profile file with the next profile write.
  data.saveProfile = 1;
  Game.Channels.PlayGameSound(Session.achievementSound, nullptr, 1.0f, 0);
  for (size_t i = 0; i < completedAchievementList.size(); ++i) {
    const int shown = TAchievementPopup::list ? TAchievementPopup::list->Count() : 0;
    auto popup =
        TAchievementPopup::CreateAchievementPopup(kPopupX, kScreenHeight - kPopupLift - (shown + 1) * kPopupStep);
    popup->text = achievementTitle;
  }
}
