#pragma once
// Rendering quality levels; AUTO picks the lowest.
enum class EQualityLevel { NONE = -1, VERY_LOW, LOW, MEDIUM, HIGH, VERY_HIGH, ULTRA, AUTO, MAX_VALUE };
