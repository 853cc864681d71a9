#pragma once
// The advertising SDKs the game knows (every call passes APP_LOVIN).
enum class EAdsType { NONE = -1, APP_LOVIN, MAX_VALUE };
