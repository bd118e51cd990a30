#pragma once
// What must hold between any two events, whatever the child has done: the windows that are up
// are looked over, and what is wrong is said, or nothing.

#include <string>

std::string BrokenInvariant();
