# Coverage-guided fuzz targets, one per file format the game reads (VG_FUZZ=ON, clang only).
# Every layer is built with AddressSanitizer and UndefinedBehaviorSanitizer and with libFuzzer's
# coverage counters, so a target sees into the loaders it drives.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VG_FUZZ needs clang's libFuzzer: configure with CC=clang CXX=clang++")
endif()

# clang 14 cannot place coverage counters in coroutine bodies under UBSan ("Cannot represent a
# difference across sections"), so files holding a coroutine go uncounted; no loader has one.
function(vg_fuzz_instrument)
  foreach(source ${ARGN})
    file(READ ${source} text)
    if(NOT text MATCHES "co_(await|yield|return)")
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()
vg_fuzz_instrument(${VG_ENGINE_SOURCES} ${VG_GAME_SOURCES} ${VG_SCENE_SOURCES} ${VG_APP_SOURCES}
  ${VG_BACKEND_SOURCES})

file(GLOB VG_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/targets/*Fuzz.cpp)
add_library(vg_fuzz_support STATIC ${CMAKE_SOURCE_DIR}/fuzz/FuzzSupport.cpp)
target_include_directories(vg_fuzz_support PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vg_fuzz_support PUBLIC vg_engine)
set(VG_FUZZ_NAMES "")
foreach(source ${VG_FUZZ_TARGETS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source} ${VG_APP_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VG_WARNINGS} -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE vg_fuzz_support vg_scenes vg_backends PkgConfig::SQLITE3)
  list(APPEND VG_FUZZ_NAMES ${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${VG_FUZZ_NAMES})
