#include "foundation/FuncWriteGuard.h"

#include <memory>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::mutex g_oGuardMutex;
std::shared_ptr<const Func::WriteGuard> g_oGuard; // guarded by g_oGuardMutex

// The error code of a refused write: one kind of failure, whatever the path.
class CWriteRefusedCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "write guard"; }
    std::string message(int) const override { return "the data folder was moved away or replaced"; }
};

const std::error_category& WriteRefusedCategory() {
    static const CWriteRefusedCategory s_oCategory;
    return s_oCategory;
}

} // namespace

void Func::SetWriteGuard(WriteGuard a_oGuard) {
    auto oGuard = a_oGuard ? std::make_shared<const WriteGuard>(std::move(a_oGuard)) : nullptr;
    std::lock_guard oLock(g_oGuardMutex);
    g_oGuard = std::move(oGuard);
}

std::optional<std::string> Func::WriteRefusal(const fs::path& a_oPath) {
    std::shared_ptr<const WriteGuard> oGuard;
    {
        std::lock_guard oLock(g_oGuardMutex);
        oGuard = g_oGuard;
    }
    return oGuard ? (*oGuard)(a_oPath) : std::nullopt;
}

void Func::CheckWriteGuard(const fs::path& a_oPath) {
    if (std::optional<std::string> oReason = WriteRefusal(a_oPath))
        throw fs::filesystem_error(*oReason, a_oPath, std::error_code(1, WriteRefusedCategory()));
}
