#pragma once
// Kinds and strengths of the device's haptic vibration, sent to the device as their
// numbers.
enum class EVibrateType { NONE = -1, SELECTION, NOTIFICATION, IMPACT, MAX_VALUE };
enum class EVibrateStyle { NONE = -1, LIGHT, MEDIUM, HEAVY, MAX_VALUE };
