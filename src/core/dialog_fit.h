#pragma once
// The size rule of the game's self-sizing dialogs (quick OK dialogs and text boxes).
class TDialog;

// Without a background picture the dialog is as tall as its caption, its Gap, a border above
// and below, and its menu; with one, the picture's size stands.
void FitHeightToContent(TDialog& dialog);
