#pragma once
// Creates the fifteen screen objects once, in the start-up's order; they live for the run.
void CreateScreenObjects();
void DestroyScreenObjects();
