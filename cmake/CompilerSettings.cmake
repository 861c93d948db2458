# Project-wide compiler settings, set once for every target that follows.

add_compile_options(-Wall -Wextra -Werror -Wsuggest-override -Werror=return-type)

# Floating point: optimised, but every result bit as written. No -ffast-math and
# no contraction into fused multiply-adds; errno is never read, so the math
# functions may be treated as pure and shared between identical calls.
add_compile_options(-fno-math-errno -ffp-contract=off)

if(MORVANTE_SANITIZERS)
  # Line tables only, and no optimisation for the test builds: instrumented code
  # then compiles in about a third of the time of -O2 -g, and reports still name
  # every frame's line. The fuzz targets keep -O1 for their rate of runs.
  if(MORVANTE_FUZZ)
    add_compile_options(-O1 -g1)
  else()
    add_compile_options(-O0 -g1)
  endif()
  add_compile_options(-fsanitize=${MORVANTE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MORVANTE_SANITIZERS})
endif()
