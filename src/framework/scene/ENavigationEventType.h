#pragma once
// Events the navigation stack sends to the components on it.
enum class ENavigationEventType {
    NONE = -1,
    TOP,           // the component became the top of the stack
    REMOVE,        // the component was removed from the stack
    BACK_KEY_DOWN, // the back key was pressed while the component was on top
    MAX_VALUE
};
