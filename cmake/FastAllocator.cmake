# The passes make and free many small strings per line, and the jobs do so on every core: the
# mimalloc allocator serves them at a fraction of the C library's cost, from a heap per thread.
# Linked into the programs and the benchmarks that measure them; sanitizer builds keep the
# allocator their runtime brings.
option(TIDEMARK_MIMALLOC "Link the programs with the mimalloc allocator" ON)

function(tidemark_use_fast_allocator target)
  if(NOT TIDEMARK_MIMALLOC OR TIDEMARK_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
  endif()
  find_package(mimalloc 2 CONFIG REQUIRED)
  target_link_libraries(${target} PRIVATE mimalloc)
endfunction()
