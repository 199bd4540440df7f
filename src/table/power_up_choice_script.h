#pragma once
// The test driver's view of the power-up choice before a round.
//
// The dump gains "powerUpChoice", null while no choice is open: {"slots": each slot's id,
// notBought, x and y; "toggles": each toggle's name, item, checked and disabled; "message":
// 1 while the too-many message shows}.
//
// Commands:
//   toggle-power-up N   clicks toggle N (1-7) for a tick.
//   confirm-power-ups   clicks OK for a tick.
void RegisterPowerUpChoiceScript();
