#include "frontend/achievement.h"

std::shared_ptr<TList<TAchievement>> TAchievement::list;

void TAchievement::ManageAll() {}  // no achievements file read yet
