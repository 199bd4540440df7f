// Glimmerdeck: the game's entry point.
#include <string>
#include <vector>

#include "app/main_program.h"

int main(int argc, char** argv) { return MainProgram(std::vector<std::string>(argv, argv + argc)); }
