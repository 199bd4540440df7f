#include "frontend/achievement_popup.h"

std::shared_ptr<TList<TAchievementPopup>> TAchievementPopup::list;

void TAchievementPopup::UpdateAll() {}  // no pop-ups made yet
void TAchievementPopup::DrawAll() {}    // no pop-ups made yet
void TAchievementPopup::KillAll() { list = nullptr; }
