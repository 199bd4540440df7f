#pragma once
// The test driver's view of the special cards, the wild-card tokens and the undo button.
//
// The dump gains three fields, null off the table:
//   "deckSpecials": the deck's special cards ("wild", "pick", "money", "MG_...") as
//       {"suit", "index"} (0-based, bottom first);
//   "tokens": {"saved": the save data's five token places (a value, 0 empty), "tray": every
//       token with its place, value, status (0 in the tray, 1 flying, 2-3 landing, 4 fading),
//       x and y};
//   "undo": null without an undo button, else its uses, disabled, x and y.
//
// Commands:
//   use-token PLACE  clicks the token of that save-data place (0-4) for a tick.
//   undo             clicks the undo button for a tick.
void RegisterSpecialsScript();
