#pragma once
// The test driver's view of the power-up slots.
//
// The dump gains the field "powerUps", null off the table, else one entry per power-up slot
// in bar order: {"item" (the store item 0-24), "charge", "max", "full" (0/1), "broken" (0/1),
// "x", "y"}.
//
// Commands:
//   give-item ITEM [CHARGE]  the player owns store item ITEM (0-24), chosen for the level when
//       it is a power-up, with that charge saved; right after 'start-round', before the deal.
//   power-up ITEM  clicks the slot of that store item (0-24) for a tick.
void RegisterPowerUpsScript();
