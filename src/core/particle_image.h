#pragma once
// The sparkle picture of the table's, the power-up bar's and the snowman's particle effects.
#include "platform/game_image.h"

// The bank image "particle1" or "particle2", an even pick from the C-library generator.
ImagePtr RandomParticleImage();
