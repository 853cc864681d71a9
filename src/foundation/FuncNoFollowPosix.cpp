#include "foundation/FuncNoFollow.h"
#include "foundation/FuncNoFollowShared.h"

#include <cerrno>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Func::NoFollow::Fail;

// Closes the descriptor when it goes.
struct STFd {
    int m_nFd;
    ~STFd() {
        if (m_nFd >= 0) ::close(m_nFd);
    }
};

int OpenFolder(const fs::path& a_oFolder) {
    const int nFd = ::open(a_oFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (nFd < 0) Fail("cannot open", a_oFolder, errno);
    return nFd;
}

} // namespace

Func::EPathKind Func::GetPathKind(const fs::path& a_oPath) noexcept {
    struct stat stStat {};
    if (::lstat(a_oPath.c_str(), &stStat) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EPathKind::NONE : EPathKind::OTHER;
    if (S_ISLNK(stStat.st_mode)) return EPathKind::LINK;
    if (S_ISREG(stStat.st_mode)) return EPathKind::FILE;
    if (S_ISDIR(stStat.st_mode)) return EPathKind::DIRECTORY;
    return EPathKind::OTHER;
}

Func::STFileText Func::ReadFileNoFollow(const fs::path& a_oPath, std::size_t a_nMaxSize) {
    using EResult = STFileText::EResult;
    STFileText stResult;
    // O_NONBLOCK: opening a pipe would otherwise wait for a writer; regular files ignore it.
    STFd stFd{::open(a_oPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (stFd.m_nFd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return stResult;
        if (errno == ELOOP) {
            stResult.m_eResult = EResult::LINK;
            return stResult;
        }
        Fail("cannot open", a_oPath, errno);
    }
    struct stat stStat {};
    if (::fstat(stFd.m_nFd, &stStat) != 0) Fail("cannot read", a_oPath, errno);
    if (!S_ISREG(stStat.st_mode)) {
        stResult.m_eResult = EResult::NOT_FILE;
        return stResult;
    }
    stResult.m_eResult = EResult::TOO_LARGE;
    if (stStat.st_size > 0 && static_cast<std::uintmax_t>(stStat.st_size) > a_nMaxSize) return stResult;

    std::string& oText = stResult.m_oText;
    if (stStat.st_size > 0) oText.reserve(static_cast<std::size_t>(stStat.st_size));
    char oBuffer[64 * 1024];
    while (true) {
        const ssize_t nRead = ::read(stFd.m_nFd, oBuffer, sizeof(oBuffer));
        if (nRead < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", a_oPath, errno);
        }
        if (nRead == 0) break;
        if (static_cast<std::size_t>(nRead) > a_nMaxSize - oText.size()) {
            oText.clear();
            return stResult;
        }
        oText.append(oBuffer, static_cast<std::size_t>(nRead));
    }
    stResult.m_eResult = EResult::READ;
    return stResult;
}

void Func::CreateFolderNoFollow(const fs::path& a_oFolder) {
    if (::mkdir(a_oFolder.c_str(), 0755) == 0) return;
    const int nError = errno;
    if (nError != EEXIST) Fail("cannot create folder", a_oFolder, nError);
    NoFollow::RequireFolderThere(a_oFolder);
}

std::vector<Func::STFolderFile> Func::ListFilesNoFollow(const fs::path& a_oFolder) {
    const int nFd = OpenFolder(a_oFolder);
    DIR* pDir = ::fdopendir(nFd);
    if (pDir == nullptr) {
        const int nError = errno;
        ::close(nFd);
        Fail("cannot list", a_oFolder, nError);
    }
    std::vector<STFolderFile> oFiles;
    int nError = 0;
    while (oFiles.size() < MAX_LISTED_FILES) {
        errno = 0;
        const dirent* pEntry = ::readdir(pDir);
        if (pEntry == nullptr) {
            nError = errno;
            break;
        }
        struct stat stStat {};
        if (::fstatat(nFd, pEntry->d_name, &stStat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(stStat.st_mode))
            continue;
        oFiles.push_back({pEntry->d_name, static_cast<std::uintmax_t>(stStat.st_size)});
    }
    ::closedir(pDir); // closes nFd too
    if (nError != 0) Fail("cannot list", a_oFolder, nError);
    return oFiles;
}

void Func::RemoveFileNoFollow(const fs::path& a_oFolder, const std::string& a_oName) {
    STFd stFd{OpenFolder(a_oFolder)};
    struct stat stStat {};
    if (::fstatat(stFd.m_nFd, a_oName.c_str(), &stStat, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        Fail("cannot remove", a_oFolder / a_oName, errno);
    }
    if (!S_ISREG(stStat.st_mode)) return;
    if (::unlinkat(stFd.m_nFd, a_oName.c_str(), 0) != 0 && errno != ENOENT)
        Fail("cannot remove", a_oFolder / a_oName, errno);
}
