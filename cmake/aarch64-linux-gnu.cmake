# Cross build for 64-bit ARM Linux with Debian's cross compiler (crossbuild-essential-arm64) and the
# arm64 libraries installed beside the native ones (multiarch: /usr/lib/aarch64-linux-gnu).
# scripts/cross-arm64.sh installs them and uses this file. The build's own generators (the stage
# tables) run under qemu-user; the content pack comes from a native build (ZELLRUN_CONTENT_GEN off,
# ZELLRUN_CONTENT_PACK_DIR), and the parts only the desktop needs are left out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The ARM64 C library and loader, where qemu-user looks for what a program loads.
set(ZELLRUN_ARM64_SYSROOT /usr/aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${ZELLRUN_ARM64_SYSROOT})
# pkg-config reads the arm64 packages' files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
