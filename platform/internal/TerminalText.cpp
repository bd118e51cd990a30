/*
 * Renders arbitrary bytes as printable ASCII for a single terminal line.
 */
#include "platform/internal/TerminalText.h"

std::string ShownOnTerminal(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code <= 0x7e) {
            shown += byte;
            continue;
        }
        // For example, ESC (0x1b) becomes \x1b and byte 0xe3 becomes \xe3.
        shown += "\\x";
        shown += kHex[code >> 4];
        shown += kHex[code & 0xf];
    }
    return shown;
}
