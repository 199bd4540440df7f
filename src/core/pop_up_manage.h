#pragma once
// The tick of the tutorial and objective pop-ups.
class TDialog;

// Input that arrives while the pop-up still fades in is thrown away, so nothing closes it
// before it can be read. 1 once the pop-up has gone (the owner then kills and drops it);
// Esc or its "ok" button close it (the close's own result); else 0.
int ManagePopUp(TDialog& dialog);
