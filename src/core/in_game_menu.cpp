/*
 * Defines the shared menu pointer, null until something sets it.
 */
#include "core/in_game_menu.h"

TInGameMenu* InGameMenuPtr = nullptr;
