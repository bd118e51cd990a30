#pragma once
// Keeps what the program's windows show exactly as it is for as long as it lives, while the
// thread still handles the window system's other messages: every repaint asked for meanwhile is
// held back and asked for again when the freeze ends; an area the window system uncovers gets
// back the pixels it showed before.

#include <memory>

class ScreenFreeze {
public:
    ScreenFreeze();
    ~ScreenFreeze();
    ScreenFreeze(const ScreenFreeze&) = delete;
    ScreenFreeze& operator=(const ScreenFreeze&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};
