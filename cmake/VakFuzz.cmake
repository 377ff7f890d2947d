# VAK_FUZZ: the libFuzzer targets of fuzz/. Every object they run is instrumented for the
# fuzzer's coverage and checked by AddressSanitizer and UndefinedBehaviorSanitizer, which
# stop at the first finding. libFuzzer comes with Clang only.
set(VAK_LIBFUZZER OFF)
if(VAK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "VAK_FUZZ is ignored: libFuzzer needs Clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  else()
    set(VAK_LIBFUZZER ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()
