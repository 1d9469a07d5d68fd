# Debian's riscv64-linux-gnu cross compiler, run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(FOURFALL_CROSS_TRIPLE riscv64-linux-gnu)
set(FOURFALL_QEMU_NAME riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
