// Leak checking of the platform tests: D-Bus, which SDL opens for its audio and video
// subsystems, keeps its allocations for the life of the process.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
