#pragma once
// The answers of the continue offer and of the two pause popups.
#include <cstdint>

enum class ERetryPopupCallbackType : std::int32_t { NONE = -1, ADS, COIN, CANCEL, MAX_VALUE };
enum class EPausePopupCallbackType : std::int32_t { NONE = -1, CONTINUE, RETRY, EXIT, MAX_VALUE };
