#pragma once
// Helpers of the start-up: the agreement test, table and record loading that never stops
// the start-up, and the choice of the agreement texts.
#include "foundation/Func.h"
#include "tables/CTableError.h"

#include <string>
#include <string_view>

namespace Func {

// The upper-case code is a member state of the European Union or Korea.
bool IsNeedAgreement(std::string_view a_oCountryCode);

// The resource paths of the (terms of service, privacy notice) pair to show. On a phone
// the country decides (Korea gets the Korean pair); on the desktop, whose country is
// always Korea, the chosen language does.
std::pair<std::string, std::string> AgreementTextPaths(bool a_bIsMobile, std::string_view a_oCountryCode,
                                                       std::string_view a_oLanguage);

// Loads a design-time table; a missing or malformed one is logged as an error (its
// every later use fails the same way) and the start-up goes on.
template <typename T>
void LoadTable(std::string_view a_oFilepath) {
    try {
        T::Create(std::string(a_oFilepath));
    } catch (const CTableError& e) {
        Func::ShowLogError("start-up: table {0}: {1}", a_oFilepath, e.what());
    }
}

} // namespace Func
