#include "platform/internal/PulseCookie.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kCookieLength = 256;
using Cookie = std::array<std::uint8_t, kCookieLength>;

// Where the library finds the home folder: HOME, else the user's account.
std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

std::string ConfigFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/pulse";
    return HomeFolder() + "/.config/pulse";
}

// The file's cookie when it is a regular file exactly a cookie long; read without ever waiting
// on a FIFO or a device.
std::optional<Cookie> CookieIn(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    Cookie cookie{};
    struct stat info {};
    const bool readWhole = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                           info.st_size == static_cast<off_t>(kCookieLength) &&
                           read(fd, cookie.data(), cookie.size()) == static_cast<ssize_t>(cookie.size());
    close(fd);
    return readWhole ? std::optional(cookie) : std::nullopt;
}

Cookie UsersCookie()
{
    if (const char* named = std::getenv("PULSE_COOKIE"); named && *named) {
        // A relative name is taken from the configuration folder, as the library takes it.
        const std::string path = named[0] == '/' ? named : ConfigFolder() + "/" + named;
        return CookieIn(path).value_or(Cookie{});
    }
    for (const std::string& path : {ConfigFolder() + "/cookie", HomeFolder() + "/.pulse-cookie"}) {
        if (auto cookie = CookieIn(path))
            return *cookie;
    }
    return Cookie{};
}

}  // namespace

PulseCookie::PulseCookie()
{
    const Cookie cookie = UsersCookie();
    fd_ = memfd_create("pulse-cookie", MFD_CLOEXEC);
    if (fd_ >= 0 && write(fd_, cookie.data(), cookie.size()) == static_cast<ssize_t>(cookie.size()))
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    // Without a copy in memory (an old kernel, no /proc) the library is given zeros to read, which
    // it takes without writing anything; only a remote server then turns the program away.
    if (path_.empty() || access(path_.c_str(), R_OK) != 0)
        path_ = "/dev/zero";
    // The variable's value is replaced where it stands, never added, so the environment's table
    // is not moved under another thread reading it.
    if (const char* named = std::getenv("PULSE_COOKIE"); named && *named)
        setenv("PULSE_COOKIE", path_.c_str(), 1);
}

PulseCookie::~PulseCookie()
{
    if (fd_ >= 0)
        close(fd_);
}
