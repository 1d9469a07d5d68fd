# Debian's aarch64-linux-gnu cross compiler, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(FOURFALL_CROSS_TRIPLE aarch64-linux-gnu)
set(FOURFALL_QEMU_NAME aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
