#include "app/WindowStateFile.h"

#include "engine/base/JsonStrict.h"
#include "foundation/FuncNoFollow.h"
#include "foundation/FuncReplaceFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <system_error>

namespace kestrova {
namespace {

// Sizes a window can have and positions a desktop can put it at, in screen points.
constexpr int kMinSize = 64, kMaxSize = 16384, kMaxOffset = 65536;

} // namespace

WindowStateRead ParseWindowState(std::string_view a_oText) {
    WindowStateRead r;
    if (a_oText.size() > kMaxWindowStateBytes) {
        r.error = fmt::format("over {} bytes", kMaxWindowStateBytes);
        return r;
    }
    // Depth is bounded by the size; a non-object is refused before any field is read.
    const nlohmann::json o = nlohmann::json::parse(a_oText, nullptr, false);
    if (!o.is_object()) {
        r.error = "not a JSON object";
        return r;
    }
    eng::WindowPlacement p;
    if (!eng::json::ReadInt(o, "x", -kMaxOffset, kMaxOffset, p.x, r.error) ||
        !eng::json::ReadInt(o, "y", -kMaxOffset, kMaxOffset, p.y, r.error) ||
        !eng::json::ReadInt(o, "width", kMinSize, kMaxSize, p.width, r.error) ||
        !eng::json::ReadInt(o, "height", kMinSize, kMaxSize, p.height, r.error))
        return r;
    const auto full = o.find("fullScreen");
    if (full == o.end() || !full->is_boolean()) {
        r.error = "no true or false \"fullScreen\"";
        return r;
    }
    p.fullScreen = full->get<bool>();
    r.placement = p;
    return r;
}

std::string WindowStateText(const eng::WindowPlacement& a_oPlacement) {
    return fmt::format("{{\"x\": {}, \"y\": {}, \"width\": {}, \"height\": {}, \"fullScreen\": {}}}\n",
                       a_oPlacement.x, a_oPlacement.y, a_oPlacement.width, a_oPlacement.height,
                       a_oPlacement.fullScreen);
}

WindowStateRead LoadWindowState(const std::filesystem::path& a_oPath) {
    // A file of the data folder: never read through a symbolic link.
    using EResult = Func::STFileText::EResult;
    WindowStateRead r;
    try {
        const Func::STFileText read = Func::ReadFileNoFollow(a_oPath, kMaxWindowStateBytes);
        switch (read.m_eResult) {
        case EResult::MISSING:
            return {};
        case EResult::READ:
            if (r = ParseWindowState(read.m_oText); !r.error.empty())
                r.error = fmt::format("{}: {}", a_oPath.string(), r.error);
            break;
        case EResult::LINK:
            r.error = fmt::format("{} is a symbolic link", a_oPath.string());
            break;
        case EResult::NOT_FILE:
            r.error = fmt::format("{} is not a file", a_oPath.string());
            break;
        case EResult::TOO_LARGE:
            r.error = fmt::format("{} is longer than {} bytes", a_oPath.string(), kMaxWindowStateBytes);
            break;
        }
    } catch (const std::system_error& e) {
        r.error = e.what();
    }
    if (!r.error.empty()) {
        r.error = "cannot read the window state: " + r.error + "; the window opens at its default place";
        std::error_code ec;
        if (Func::GetPathKind(a_oPath) == Func::EPathKind::FILE) std::filesystem::remove(a_oPath, ec);
    }
    return r;
}

bool SaveWindowState(const std::filesystem::path& a_oPath, const eng::WindowPlacement& a_oPlacement) {
    try {
        Func::ReplaceFile(a_oPath, WindowStateText(a_oPlacement));
        return true;
    } catch (const std::system_error& e) {
        fmt::print(stderr, "kestrova: cannot keep the window's place in {}: {}\n", a_oPath.string(),
                   e.what());
        return false;
    }
}

} // namespace kestrova
