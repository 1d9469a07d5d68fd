# Debian's arm-linux-gnueabihf cross compiler, run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(FOURFALL_CROSS_TRIPLE arm-linux-gnueabihf)
set(FOURFALL_QEMU_NAME arm)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
