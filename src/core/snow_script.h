#pragma once
// The test driver's dump gains "snow": {"flakes": the flakes the current screen shows}.
void RegisterSnowScript();
