// The table's calls into the parts of the game that are not built yet. Each is empty and says
// which part it waits for; the part fills it in when it lands.
#include "table/game_screen.h"

// Story scenes. 1 when a scene exists for the level and round.
int TGameScreen::CreateStoryDialog(int, int) { return 0; }  // no story scenes yet
void TGameScreen::StartStoryDialog() {}                    // no story scenes yet
int TGameScreen::ManageStoryDialog() { return 0; }         // no story scenes yet
void TGameScreen::DrawStoryDialog() {}                     // no story scenes yet
int TGameScreen::StoryDialogActive() const { return 0; }   // no story scenes yet

// Falling snow.
int TGameScreen::CreateSnow() { return 0; }  // no falling snow yet
void TGameScreen::MoveSnow() {}              // no falling snow yet
void TGameScreen::DrawSnow() {}              // no falling snow yet

// Special cards in the deck and the wild-card tokens.
int TGameScreen::AddItemsToDeck() { return 0; }       // no special cards yet
int TGameScreen::CreateWildCards() { return 0; }      // no wild-card tokens yet
void TGameScreen::RaiseWildCardToken(int) {}          // no wild-card tokens yet
void TGameScreen::DropWildCardTokens() {}             // no wild-card tokens yet
void TGameScreen::UpdateWildCardTokens() {}           // no wild-card tokens yet
int TGameScreen::ManageWildCards() { return 0; }      // no wild-card tokens yet
void TGameScreen::DrawWildCardTokens() {}             // no wild-card tokens yet
int TGameScreen::RemoveTheDiscardCard() { return 0; }  // no special card leaves the pile yet

// The power-up bar and the power-ups.
int TGameScreen::CreateInventory() { return 0; }            // no power-up bar yet
int TGameScreen::ApplyStoreItems() { return 0; }            // no power-ups yet
int TGameScreen::IncreaseSlotPower(float, float) { return 0; }  // no power-up bar yet
int TGameScreen::InventoryControl() { return 0; }           // no power-up bar yet
void TGameScreen::HideSlots() {}                            // no power-up bar yet
void TGameScreen::FadeSlotsIn() {}                          // no power-up bar yet
void TGameScreen::FadeSlotsOut() {}                         // no power-up bar yet
void TGameScreen::DrawInventory() {}                        // no power-up bar yet
void TGameScreen::DrawInventoryTips() {}                    // no power-up bar yet
void TGameScreen::FadeSlotTipsOut() {}                      // no power-up bar yet
int TGameScreen::CheckScatter() { return 0; }               // no mix-up power-up yet
int TGameScreen::RevealCards() { return 0; }                // no reveal or removal power-up yet
int TGameScreen::SaveCharacterAmounts() { return 0; }       // no power-ups yet
