#pragma once
// Bytes from files, the environment or other libraries shown in a line on a terminal. Such bytes
// may hold escape sequences that clear or rewrite the terminal, line breaks that forge a second
// line, or text that is not valid in the terminal's encoding; shown this way they are inert and
// the line stays one line.

#include <string>
#include <string_view>

// Printable ASCII as it is, every other byte as \xNN (two lower-case hex digits). A text that is
// already shown this way comes back unchanged.
std::string ShownOnTerminal(std::string_view bytes);
