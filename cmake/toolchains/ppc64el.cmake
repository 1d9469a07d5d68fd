# Debian's powerpc64le-linux-gnu cross compiler, run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(FOURFALL_CROSS_TRIPLE powerpc64le-linux-gnu)
set(FOURFALL_QEMU_NAME ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
