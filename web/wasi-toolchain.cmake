# Cross-compiling to WebAssembly: clang 14 for wasm32-wasi with Debian's wasi-libc, libc++ and
# compiler runtime for that target (packages wasi-libc, libc++-14-dev-wasm32,
# libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32) and lld-14's wasm-ld. Debian installs the
# target's headers under /usr/include/wasm32-wasi and its libraries under /usr/lib/wasm32-wasi,
# which clang finds with the sysroot /usr.
set(CMAKE_SYSTEM_NAME WASI)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})  # Platform/WASI.cmake
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(triple wasm32-wasi)

find_program(KARVESTO_WASM_CLANG NAMES clang-14 clang REQUIRED)
find_program(KARVESTO_WASM_CLANGXX NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_C_COMPILER ${KARVESTO_WASM_CLANG})
set(CMAKE_CXX_COMPILER ${KARVESTO_WASM_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_SYSROOT /usr)
# WebAssembly as clang 14 builds it has no exception handling (Debian's libc++abi for the target
# is built without it): a failed allocation aborts the instance.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)

# Search the target's directories, never the host's, for libraries and headers; programs run on
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
