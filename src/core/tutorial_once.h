#pragma once
// Tutorials are shown at most once per profile: the profile's HintsShown entry of a tutorial
// is set before the pop-up is seen, so one closed by Esc does not come back either.
#include <memory>
#include <string>

#include "core/tutorial_dialog.h"

// The started pop-up for tutorial `number`, or null when the player switched tutorials off
// (Session.Player.SaveData.tutorial 0), no profile is loaded, the number has no
// HintsShown entry or the entry is already set. With logIt the log says "showing tutorial " +
// number.
std::shared_ptr<TTutorialDialog> ShowTutorialOnce(int number, const std::string& insertText,
                                                  const std::string& titleKey, int logIt);
