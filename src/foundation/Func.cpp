#include "foundation/Func.h"

#include "engine/core/Application.h"
#include "foundation/CExtension.h"

namespace Func {

using eng::Application;
using eng::RuntimePlatform;

bool IsEditorPlatform() {
    return false;
}
bool IsMacPlatform() {
    return false;
}
bool IsWindowsPlatform() {
    return Application::platform() == RuntimePlatform::WindowsPlayer;
}
bool IsDesktopPlatform() {
    return Application::platform() == RuntimePlatform::LinuxPlayer || IsWindowsPlatform();
}
bool IsStandalonePlatform() {
    return IsDesktopPlatform();
}
bool IsMobilePlatform() {
    return Application::platform() == RuntimePlatform::Android;
}
bool IsConsolePlatform() {
    return false;
}
bool IsHandheldConsolePlatform() {
    return false;
}
bool IsSupportHapticFeedback() {
    return true;
}

void DoShowLog(std::string_view a_oText, eng::LogType a_eType) {
    eng::Log::Write(a_oText, a_eType);
}

std::string FormatLog(std::string_view a_oFormat, fmt::format_args a_oArgs) {
    try {
        // Throws for a broken format and also for a missing argument: "{1}" with a single argument
        // comes back unchanged as "{1}".
        return fmt::vformat(a_oFormat, a_oArgs);
    } catch (const fmt::format_error&) {
        return std::string(a_oFormat);
    }
}

void DoShowLog(const eng::Color& a_oColor, eng::LogType a_eType, std::string_view a_oFormat,
               fmt::format_args a_oArgs) {
    // The colour is applied after formatting, so its markup is never parsed as part of the
    // caller's format.
    DoShowLog(CExtension::ExGetColorFormatString(FormatLog(a_oFormat, a_oArgs), a_oColor), a_eType);
}

void OpenURL(const std::string& a_oURL) {
    Application::OpenURL(a_oURL);
}

std::string EscapeURIData(std::string_view a_oText) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(a_oText.size());
    // The byte must be unsigned: as a negative char, c >> 4 would index before kHex. A space
    // (0x20) becomes %20, and the UTF-8 pair C3 A9 becomes %C3%A9.
    for (unsigned char c : a_oText) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::string MakeMailURL(std::string_view a_oRecipient, std::string_view a_oSubject,
                        std::string_view a_oBody) {
    return fmt::format(fmt::runtime(KDefine::B_MAIL_URL_FORMAT), a_oRecipient, EscapeURIData(a_oSubject),
                       EscapeURIData(a_oBody));
}

void SendMail(std::string_view a_oRecipient, std::string_view a_oSubject, std::string_view a_oBody) {
    OpenURL(MakeMailURL(a_oRecipient, a_oSubject, a_oBody));
}

} // namespace Func
