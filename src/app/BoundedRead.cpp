/*
 * Reads a file in 64 KiB chunks until end of file, and returns either the whole text or an error
 * with no text.
 */
#include "app/BoundedRead.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

namespace kestrova {

BoundedReadResult ReadFileUpTo(const std::filesystem::path& a_oPath, std::size_t a_nMaxBytes,
                               const char* a_pWhat) {
    BoundedReadResult r;
    auto fail = [&](const std::string& a_oWhy) {
        r.error = fmt::format("cannot read {} {}: {}", a_pWhat, a_oPath.string(), a_oWhy);
        r.text.clear();
        return r;
    };
    const int fd = ::open(a_oPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return fail(std::strerror(error)); // a directory ends here
        }
        if (n == 0) break;
        // The text never exceeds the bound, so the subtraction can't wrap. With a bound of 10 and
        // 8 bytes held, a chunk of 4 is refused.
        if (static_cast<std::size_t>(n) > a_nMaxBytes - r.text.size()) {
            ::close(fd);
            return fail(fmt::format("longer than {} bytes", a_nMaxBytes));
        }
        r.text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return r;
}

} // namespace kestrova
