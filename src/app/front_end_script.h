#pragma once
// What the test driver's scripts see of the front end and can do there. The dump gains
// "dialog" (the open dialog that takes input on the title screen or the map, "" for none),
// "player" (name, level, unlocked, mode, round and stars) and "markers" (each map marker's
// level, screen point and state); the command `button NAME` clicks the named button of the
// menu that takes input now (the open dialog's, else the screen's).
void RegisterFrontEndScript();
