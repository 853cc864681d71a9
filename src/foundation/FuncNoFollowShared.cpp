#include "foundation/FuncNoFollowShared.h"

#include "foundation/FuncNoFollow.h"

#include <cerrno>
#include <fmt/format.h>
#include <system_error>

namespace Func::NoFollow {

void Fail(std::string_view a_oWhat, const std::filesystem::path& a_oPath, int a_nErrno) {
    throw std::system_error(a_nErrno, std::generic_category(),
                            fmt::format("{0} {1}", a_oWhat, a_oPath.string()));
}

void RequireFolderThere(const std::filesystem::path& a_oFolder) {
    switch (GetPathKind(a_oFolder)) { // the creation does not follow a link there either
    case EPathKind::DIRECTORY:
        return;
    case EPathKind::LINK:
        Fail("refusing the symbolic link", a_oFolder, ELOOP);
    default:
        Fail("cannot create folder", a_oFolder, ENOTDIR);
    }
}

} // namespace Func::NoFollow
