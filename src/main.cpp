#include "app/App.h"

#if defined(__SANITIZE_ADDRESS__)
// Leak checking of a windowed run: D-Bus, which SDL opens for its audio and video subsystems,
// keeps its allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    return kestrova::RunApp(argc, argv);
}
