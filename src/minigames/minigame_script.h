#pragma once
// The mini-games' part of the test driver.
//
// The dump gains "minigame": null while no mini-game is shown, else the shown one's "kind"
// (its screen name), "state", "intro", "outro", "fading" (1 while its panel fades out), the
// clock's "seconds" (null without a clock), the "points" it has added to the round score
// since it was shown, and the fields of that kind (each game's own *_script.cpp): for
// "matchthemup" its "cards" in dealing order (id, faceUp, removing, x, y); for "match3" the
// "board" as five rows of five sweet kinds (-1 empty), the "required" sweets (kind, amount),
// the "selected" and "hint" cells ([x, y]); for "findpudding" its "cards" left to right as they
// lie now (x, faceDown, pudding) and "puddingSlot", the pudding card's place in that row (0-2).
// For "puzzle": the "picture" number loaded and the 16 "pieces" row by row (angle in degrees
// clockwise, turning 1 during a quarter turn). For "chocolate" its "strips" in strip order (n,
// x, y, locked, place [lx, ly], fits: whether a drop with the pointer where it is now would fit
// the strip's place) and the "held" strip's number (null when none). For "snowman": what the player's snowman has "worn" and what the photo's snowman "wanted",
// each an object of the ten accessories by name (1 or 0).
//
// Commands:
//   show-minigame KIND  shows that mini-game (match3, matchthemup, snowman, findpudding,
//       puzzle, chocolate) over the table on the screen, as its card would.
//   click-pair INDEX  clicks the centre of the pairs game's card (0-based, dealing order).
//   click-sweet COLUMN ROW  clicks the centre of that cell of the match-3 board.
//   click-pudding-card SLOT  clicks the centre of the pudding game's card at that place in the
//       row (0-2, left to right) as it lies now.
//   click-piece INDEX  clicks the centre of the puzzle's piece (0-15, row by row).
//   drag-strip N X Y  presses on a pixel of the chocolate game's strip N (1-9) that a press
//       would take, moves the pointer over five ticks until the strip's centre is at (X, Y) and
//       lets go there; fails when the strip is in its place or was not picked up.
//   click-accessory NAME  clicks the centre of the snowman game's button of that accessory
//       (beanie, buttons, cap, eyes, mouth, nose, arms, scarf, tophat, vest).
//   skip-minigame  closes the shown mini-game's tip, waits out its intro, clicks SKIP and ticks
//       until the panel has gone, as a player who does not want to play it would.
void RegisterMiniGameScript();
