# Every flag that holds the code to a standard, in one place, so code added anywhere later is
# built with the same warnings and, in the checked build, the same sanitizers:
#   QUORVA_WERROR    warnings are errors (CI turns it on; off for builds from source with other
#                    compilers, whose warnings we have not seen)
#   QUORVA_SANITIZE  AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer on
#                    everything; scripts/test.sh builds it in build-sanitize/ with clang
#   QUORVA_FUZZ      the libFuzzer targets of tests/fuzz (clang, on top of QUORVA_SANITIZE)
# Included before any target is made; quorva_finish_compiler_checks() runs after the last one.

option(QUORVA_WERROR "Treat compiler warnings as errors" OFF)
option(QUORVA_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
       OFF)
option(QUORVA_FUZZ "Build the libFuzzer targets (needs clang and QUORVA_SANITIZE)" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
if(QUORVA_WERROR)
  add_compile_options(-Werror)
endif()

if(QUORVA_FUZZ AND NOT (QUORVA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  message(FATAL_ERROR "QUORVA_FUZZ needs clang (CXX=clang++-14) and QUORVA_SANITIZE=ON")
endif()

# The sanitizer build checks the programs' code; the files that only describe the programs to a
# desktop (menu entries, icons, metainfo, the loan file type, man pages, the Debian package), the
# help pages' links and the benchmark are built and checked by the normal build, and the
# sanitizer build leaves them out rather than do that work twice.
if(QUORVA_SANITIZE)
  set(QUORVA_DESKTOP_FILES OFF)
else()
  set(QUORVA_DESKTOP_FILES ON)
endif()

if(QUORVA_SANITIZE)
  # A recovered report is only a line in a log that passes: every finding stops the program.
  set(QUORVA_SANITIZER_FLAGS
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # This build exists to run the tests under the sanitizers, not to ship: no optimisation and
  # only line tables for the reports' stack traces make it compile about twice as fast as the
  # normal build. These come after the build type's own -O and -g, so they win.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(debug_lines -gline-tables-only)
  else()
    set(debug_lines -g1)
  endif()
  add_compile_options(${QUORVA_SANITIZER_FLAGS} -O0 ${debug_lines})
  add_link_options(${QUORVA_SANITIZER_FLAGS})
endif()

# After every target exists: what the checked build adds to targets made anywhere in the tree.
function(quorva_finish_compiler_checks)
  if(NOT QUORVA_SANITIZE)
    return()
  endif()
  # The core is what the fuzzers run millions of times: optimised, it runs several times more
  # inputs in the same minute, and it is small enough to cost little to build so.
  target_compile_options(quorva_core PRIVATE -O1)
  if(QUORVA_FUZZ)
    # Coverage for the fuzzers; the same objects serve the tests, where it only counts.
    target_compile_options(quorva_core PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  # Every program and test gets the sanitizers' settings built in (leak checks, Qt's own leaks
  # suppressed, stack traces), so it runs checked however it is started: by ctest, by a test
  # that starts another program, by hand.
  set(QUORVA_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/cmake/sanitizers/lsan-suppressions.txt)
  set(options ${PROJECT_BINARY_DIR}/generated/SanitizerOptions.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/sanitizers/SanitizerOptions.cpp.in ${options} @ONLY)
  quorva_executables(${PROJECT_SOURCE_DIR} programs)
  foreach(program IN LISTS programs)
    target_sources(${program} PRIVATE ${options})
  endforeach()
endfunction()

# The executables made in `dir` and the folders below it.
function(quorva_executables dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quorva_executables(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
