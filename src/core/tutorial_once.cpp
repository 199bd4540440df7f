/*
 * Checks the player's setting and the profile's record of shown tutorials, then marks, creates and
 * starts the pop-up.
 */
#include "core/tutorial_once.h"

#include "core/debug_log.h"
#include "core/session.h"
#include "platform/game.h"
#include "platform/profile.h"

std::shared_ptr<TTutorialDialog> ShowTutorialOnce(int number, const std::string& insertText,
                                                  const std::string& titleKey, int logIt) {
  if (!Session.Player.SaveData.tutorial || !Game.CurrentProfile) return nullptr;
  if (number < 0 || number >= TProfile::kHintCount) return nullptr;
  // A reference, so setting it below changes the profile's own entry; the range check above must
  // come first.
  int& shown = Game.CurrentProfile->HintsShown[static_cast<size_t>(number)];
  if (shown) return nullptr;
  if (logIt) DebugLog("showing tutorial " + std::to_string(number));
  shown = 1;
  auto dialog = TTutorialDialog::CreateTutorial(number, insertText, titleKey);
  dialog->Start();
  return dialog;
}
