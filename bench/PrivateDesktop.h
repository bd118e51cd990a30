#pragma once
// A desktop of the bench's own, as a child's would have: an X server on a free display and a
// sound server, both in a private runtime folder. The bench's programs find them through the
// environment, which this sets.

#include "bench/ChildProcess.h"

#include <memory>
#include <string>

class PrivateDesktop {
public:
    PrivateDesktop();
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    const std::string& Display() const { return display_; }
    const std::string& RuntimeFolder() const { return runtime_; }

private:
    std::string runtime_;
    std::string display_;
    std::unique_ptr<ChildProcess> xServer_;
    std::unique_ptr<ChildProcess> soundServer_;
};
