#pragma once
// The card table's part of the test driver.
//
// The dump gains "table": null off the table, else the player's level, round and mode, the
// play variant, whether play has begun and clicks are taken, the tutorial showing (-1 none),
// the round score, run and card points, the bar's meter and target, the stars lit and needed,
// the score multiplier, the item on the pointer, the deck and discard counts, the discard top,
// the last card played from the table, and every card of every pile ("deck", "table",
// "discard", "moving", bottom first) with suit, value, faceUp, covered, clickable, moving, x,
// y, chefHat, its blockers' kinds and its unblocker's. README.md lists every field.
//
// Commands:
//   start-round LEVEL ROUND MODE [VARIANT]  makes a profile when none is loaded, gives the
//       player that level, round and game mode (1-3) and the play variant (0-3, default 0),
//       and fades to the table as from the level map (a new music track is chosen); a table
//       on the screen holds still under the fade.
//   click-card PILE INDEX  clicks the centre of that card (0-based, bottom first) for a tick.
//   wait-table MAX  ticks until the table takes a click (play has begun, clicks are allowed
//       and no card moves), a tutorial waits to be closed, a story scene or a mini-game shows;
//       fails after MAX ticks.
void RegisterTableScript();
