# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix-thread compilers,
# whose libstdc++ has std::thread). Used by scripts/windows-libs and scripts/build windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Libraries and headers from the cross compiler's own folder, or from the folder of the
# libraries built for Windows (given with CMAKE_PREFIX_PATH, searched as it is).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Programs run under Wine (the test discovery, try_run).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
