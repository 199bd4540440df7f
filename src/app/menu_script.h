#pragma once
// What the test driver's dump shows of the options and the credits: "options" (the volumes,
// display switches and the player's choices, as they stand now, and whether the dialog is
// open), "credits" (the scroll position and line count while the credits run, else null) and
// "cardBack" (the picture file the deck's top card shows as its back, "" off the table).
void RegisterMenuScript();
