# Debian's s390x-linux-gnu cross compiler, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(FOURFALL_CROSS_TRIPLE s390x-linux-gnu)
set(FOURFALL_QEMU_NAME s390x)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
