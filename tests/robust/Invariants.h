#pragma once
// What must hold between any two events, whatever the child has done: the windows that are up
// are looked over, and what is wrong is said, or nothing.

#include <string>

class QWidget;

std::string BrokenInvariant();

// What must hold of a window the moment it has opened, before the child has done anything in it:
// centred on the screen, the keyboard focus where the window puts it; the About window the same
// one on every visit.
class OpeningWatch {
public:
    std::string Broken(const QWidget& window);

private:
    const QWidget* about_ = nullptr;
};
