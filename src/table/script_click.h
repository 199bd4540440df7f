#pragma once
// A driver click at a point of the table, for the table's script commands.
#include <string>

bool ClickAt(float x, float y, std::string& error);
