# Shared part of the cross toolchains beside it: Debian's cross compiler for
# FOURFALL_CROSS_TRIPLE, its libraries under /usr/<triple>, and qemu-user to
# run what is built (also for GoogleTest's test discovery). Each
# toolchain file sets the triple and the processor, then includes this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${FOURFALL_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${FOURFALL_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${FOURFALL_QEMU_NAME};-L;/usr/${FOURFALL_CROSS_TRIPLE})
