/*
 * Keeps the one session object; Reset assigns over it, so references into it stay valid.
 */
#include "core/session.h"

#include "platform/game.h"

namespace {
TSession theSession;
}

TSession* SessionPtr = &theSession;

void TSession::Reset() { *this = TSession(); }

int TSession::GameStart() {
  Player.InitStats();
  Player.ReadProfile(Game.CurrentProfile, 1);
  if (Player.Level == 0) Player.Level = 1;
  return 0;
}
