#pragma once
// The story scenes' part of the test driver.
//
// The dump gains "story": null while no scene is up on the table, else the step on show and
// the last step, the scene's alpha and transition (0 none, 1 coming in, 2 closing), the music
// fraction it holds, the step's actors (name, location, x, y, alpha, inPlace, blinking), its
// text, the text box's alpha, and its voice with whether it plays.
//
// Commands:
//   skip-story  clicks the scene's SKIP button for a tick.
void RegisterStoryScript();
