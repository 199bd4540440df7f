#pragma once
// The mini-games' part of the test driver.
//
// The dump gains "minigame": null while no mini-game is shown, else the shown one's "kind"
// (its screen name), "state", "intro", "outro", "fading" (1 while its panel fades out), the
// clock's "seconds" (null without a clock), the "points" it has added to the round score
// since it was shown, and the fields of that kind (each game's own *_script.cpp): for
// "matchthemup" its "cards" in dealing order (id, faceUp, removing, x, y); for "match3" the
// "board" as five rows of five sweet kinds (-1 empty), the "required" sweets (kind, amount),
// the "selected" and "hint" cells ([x, y]).
// For "snowman": what the player's snowman has "worn" and what the photo's snowman "wanted",
// each an object of the ten accessories by name (1 or 0).
//
// Commands:
//   show-minigame KIND  shows that mini-game (match3, matchthemup, snowman, findpudding,
//       puzzle, chocolate) over the table on the screen, as its card would.
//   click-pair INDEX  clicks the centre of the pairs game's card (0-based, dealing order).
//   click-sweet COLUMN ROW  clicks the centre of that cell of the match-3 board.
//   click-accessory NAME  clicks the centre of the snowman game's button of that accessory
//       (beanie, buttons, cap, eyes, mouth, nose, arms, scarf, tophat, vest).
//   skip-minigame  closes the shown mini-game's tip, waits out its intro, clicks SKIP and ticks
//       until the panel has gone, as a player who does not want to play it would.
void RegisterMiniGameScript();
