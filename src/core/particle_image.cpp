/*
 * Builds the picture's bank name from a random 1 or 2.
 */
#include "core/particle_image.h"

#include <string>

#include "platform/image_bank.h"
#include "platform/random.h"

ImagePtr RandomParticleImage() { return ImageBank.Find("particle" + std::to_string(RandRange(1, 2))); }
