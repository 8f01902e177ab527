# CMake has no platform file for WASI; this one tells it that the system exists. Everything the
# build needs to know about the target is in wasi-toolchain.cmake.
set(WASI 1)
