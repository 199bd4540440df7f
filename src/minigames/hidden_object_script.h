#pragma once
// The hidden-object screen's part of the test driver.
//
// The dump gains "hidden": null off the hidden-object screen, else the level, whether the
// opening dialog is up, the stage text as shown, the collectable items left, whether the
// well-done finish runs and the screen is leaving, the meters (id, x, y, meter, full width,
// clickable) and every item in drawing order (name, x, y, z, collectable). README.md lists
// every field.
//
// Command:
//   click-item INDEX  clicks an opaque pixel of the INDEX-th collectable item (0-based, in
//       drawing order) for a tick; fails off the screen, on a bad index, or on an item no
//       pixel of which the pointer can hit.
void RegisterHiddenObjectScript();
