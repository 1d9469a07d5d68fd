# Debian's i686-linux-gnu cross compiler, run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(FOURFALL_CROSS_TRIPLE i686-linux-gnu)
set(FOURFALL_QEMU_NAME i386)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
