#pragma once
// The user group sent with analytics; stored in the user record as its integer value.
enum class EUserType { NONE = -1, USER_A = 0, USER_B = 1, MAX_VALUE = 2 };
