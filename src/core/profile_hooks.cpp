#include "core/profile_hooks.h"

#include "core/debug_log.h"
#include "core/session.h"
#include "platform/profile.h"

void CreateProfileExtra(TProfile& profile) {
  DebugLog("CREATE PROFILE EXTRA");
  profile.Score = 0;
  profile.CurrentLevel = 0;
  Session.Player.SaveData.Init();
  // The places that create profiles install these too; doing it here as well means no
  // profile can be saved without its game block, which would cut the file to its header.
  profile.SaveUserFunction = SaveUserData;
  profile.LoadUserFunction = LoadUserData;
}

int SaveUserData(TBinaryStream& out) { return Session.Player.SaveData.Save(out); }

int LoadUserData(TBinaryStream& in) { return Session.Player.SaveData.Load(in); }
