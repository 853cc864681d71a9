#pragma once
// The axis a paging scroll view pages along.
enum class EScrollDirection { NONE = -1, VERTICAL, HORIZONTAL, MAX_VALUE };
