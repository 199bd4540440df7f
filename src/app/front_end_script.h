#pragma once
// What the test driver's scripts see of the front end and can do there. The dump gains
// "dialog" (the open dialog that takes input on the title screen, the map or over the table,
// "" for none), "labels" (that dialog's texts by name), "player" (name, level, unlocked, mode,
// round, stars and cash), "markers" (each map marker's level, screen point and state) and
// "tryButton" (what the last try-button did, null when none ran since the last dump).
// Commands: `button NAME` clicks the named button of the menu that takes input now (the open
// dialog's, else the screen's) and fails the script when it is missing or cannot be clicked;
// `try-button NAME` does the same but goes on either way. README.md lists every field.
void RegisterFrontEndScript();
