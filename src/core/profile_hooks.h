#pragma once
// The game's hooks on the framework's profile: the save data of Session.Player travels in
// every profile file, right after the framework's fields.
class TBinaryStream;
class TProfile;

// The created-profile hook (CreatedProfileHook), run inside every TProfile::Create before any
// file is read: a new profile starts at score 0 and level 0 with the save data of a new
// profile, and it carries the two stream hooks below.
void CreateProfileExtra(TProfile& profile);
// TProfile::SaveUserFunction and LoadUserFunction. Both return 0.
int SaveUserData(TBinaryStream& out);
int LoadUserData(TBinaryStream& in);
