#include "foundation/KDefine.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

namespace KDefine {

std::string B_DIR_PATH_WRITABLE() {
    // An unset data folder means the working folder, never the file-system root.
    const std::string& base = eng::Application::persistentDataPath();
    return fmt::format(fmt::runtime(B_DIR_PATH_FORMAT_WRITABLE), base.empty() ? std::string(".") : base,
                       B_DIR_NAME_WRITABLE);
}

std::string B_DATA_PATH_LOG() {
    return fmt::format(fmt::runtime(B_DATA_PATH_FORMAT_LOG), B_DIR_PATH_WRITABLE());
}

} // namespace KDefine
