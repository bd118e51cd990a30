#pragma once
// The cookie the PulseAudio client library shows a sound server, handed to it as a private copy.
// The library opens its cookie file for reading and writing, creating it if it is missing, and
// rewrites one that is not exactly a cookie long, while the program writes no file. A local
// server knows its clients by their user id and needs no cookie; a remote one needs the user's,
// which is read here without being opened for writing. The copy lives in memory and is named to
// the library through /proc, so whatever the library does with it lands nowhere.

#include <string>

class PulseCookie {
public:
    // Reads the user's cookie where the library would look for it: the file PULSE_COOKIE names,
    // else the one in the user's PulseAudio configuration folder, else the older one in the home
    // folder. A file that is not a cookie is replaced by zeros, as the library would replace it
    // by a new cookie, which no server knows either. An explicit PULSE_COOKIE is pointed at the
    // copy; the library reads it when a context is made, so make the cookie before the context.
    PulseCookie();
    ~PulseCookie();
    PulseCookie(const PulseCookie&) = delete;
    PulseCookie& operator=(const PulseCookie&) = delete;

    // The file to give the library's pa_context_load_cookie_from_file.
    const std::string& Path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};
