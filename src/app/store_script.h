#pragma once
// What the test driver's scripts see of the store: the dump gains "store" (null off the store;
// else the page, whether it slides, and each item's code, place, price and whether it is owned,
// and the item of an open buy dialog).
void RegisterStoreScript();
