# Box2D 2.4.1, compiled as part of the project from Debian's source package of it, so that it takes the
# project's compile flags; above all -ffp-contract=off, which keeps the compiler from fusing a multiply
# and an add into one instruction that rounds once instead of twice. With it the same world steps to
# bit-identical bodies on every CPU; a distribution's prebuilt library may be fused on one and not on
# another (Debian's ARM64 library is), and replays then play to other outcomes there.
#
# ZELLRUN_BOX2D_SOURCE_DIR names the unpacked source folder. When it is not given, configuring runs
# scripts/deb-source.sh box2d, which fetches, checks and unpacks the package once into a cache outside
# the tree and prints its folder. The library is the target box2d::box2d, as an installed Box2D's.
# The build compiles a copy of the source in the build folder with cmake/box2d-rotation.patch applied:
# its rotations take box2d_trig's sine and cosine (box2d_trig/, beneath Box2D and so beneath every
# layer), whose bits are the same on every platform, where the C libraries' sinf and cosf are not.
# Include this after the project's compile options are set; it uses nothing host-specific, so a cross
# or WebAssembly toolchain builds it the same way.
set(ZELLRUN_BOX2D_SOURCE_DIR "" CACHE PATH
    "Box2D 2.4.1's unpacked source folder (empty: fetched by scripts/deb-source.sh box2d)")
if(NOT ZELLRUN_BOX2D_SOURCE_DIR)
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/deb-source.sh box2d
                  OUTPUT_VARIABLE fetched OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE fetch_result)
  if(NOT fetch_result EQUAL 0)
    message(FATAL_ERROR "scripts/deb-source.sh box2d failed (${fetch_result}); "
                        "pass -DZELLRUN_BOX2D_SOURCE_DIR=<Box2D 2.4.1 source folder>")
  endif()
  set(ZELLRUN_BOX2D_SOURCE_DIR ${fetched} CACHE PATH
      "Box2D 2.4.1's unpacked source folder (empty: fetched by scripts/deb-source.sh box2d)" FORCE)
endif()

set(box2d_dir ${ZELLRUN_BOX2D_SOURCE_DIR})
if(NOT EXISTS ${box2d_dir}/include/box2d/box2d.h OR NOT EXISTS ${box2d_dir}/CMakeLists.txt)
  message(FATAL_ERROR "ZELLRUN_BOX2D_SOURCE_DIR (${box2d_dir}) holds no Box2D source")
endif()
# The source's own version stamp (src/common/b2_settings.cpp still says 2.4.0 in this release).
file(STRINGS ${box2d_dir}/CMakeLists.txt box2d_project REGEX "^project\\(box2d VERSION")
if(NOT box2d_project MATCHES "VERSION 2\\.4\\.1\\)")
  message(FATAL_ERROR "ZELLRUN_BOX2D_SOURCE_DIR (${box2d_dir}) is not Box2D 2.4.1: ${box2d_project}")
endif()

# A fresh copy on every configure, so that the patch always meets the released files; configuring
# runs again when the patch changes.
set(box2d_patch ${PROJECT_SOURCE_DIR}/cmake/box2d-rotation.patch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${box2d_patch})
set(box2d_copy ${CMAKE_BINARY_DIR}/box2d-source)
file(REMOVE_RECURSE ${box2d_copy})
file(COPY ${box2d_dir}/include ${box2d_dir}/src DESTINATION ${box2d_copy})
execute_process(COMMAND patch -p1 --forward --batch --fuzz=0 --silent -i ${box2d_patch}
                WORKING_DIRECTORY ${box2d_copy} RESULT_VARIABLE patch_result)
if(NOT patch_result EQUAL 0)
  message(FATAL_ERROR "${box2d_patch} does not apply cleanly to ${box2d_dir} (patch: ${patch_result})")
endif()

file(GLOB_RECURSE box2d_sources ${box2d_copy}/src/*.cpp)
add_library(box2d STATIC ${box2d_sources})
# Box2D's headers are taken as system headers: our warnings are about our code.
target_include_directories(box2d SYSTEM PUBLIC ${box2d_copy}/include)
target_include_directories(box2d PRIVATE ${box2d_copy}/src)
# Its rotations call box2d_trig (the main CMakeLists.txt defines it; CMake resolves the name later).
target_link_libraries(box2d PUBLIC zellrun_box2d_trig)
# Its own sources are compiled as released, without our warnings (GCC finds three in them: an unused
# variable in each of two joints, a memset over a tree node), which are not ours to mend.
target_compile_options(box2d PRIVATE -w)
# b2Joint::Destroy reads the joint's type after running its destructor, which UBSan's dynamic type
# check (vptr) reports on every joint destroyed. The read is harmless with the block allocator Box2D
# frees into; every other check stays on for Box2D's sources in sanitizer and fuzzing builds (the
# flag changes nothing in a build without UBSan).
target_compile_options(box2d PRIVATE -fno-sanitize=vptr)
# The Android library and the Java harness take it into a shared library.
set_target_properties(box2d PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(box2d::box2d ALIAS box2d)
message(STATUS "Box2D 2.4.1 from ${box2d_dir}")
