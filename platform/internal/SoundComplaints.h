#pragma once
// Why a sound stays silent, told once on stderr in one plain line: a parent wondering why the game
// is quiet finds the reason there, and a game of many answers does not repeat it. The file's path
// and the reasons other libraries give are shown escaped, so that no byte of theirs can act on the
// terminal or break the line.

#include "platform/internal/TerminalText.h"

#include <cstdio>
#include <set>
#include <string>

class SoundComplaints {
public:
    void CannotPlay(const std::string& sound, const std::string& why)
    {
        const std::string line = ShownOnTerminal("Cannot play the sound " + sound + ": " + why);
        if (said_.insert(line).second)
            std::fprintf(stderr, "%s\n", line.c_str());
    }

private:
    std::set<std::string> said_;
};
