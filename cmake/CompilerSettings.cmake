# Project-wide compiler settings, set once for every target that follows.

add_compile_options(-Wall -Wextra -Werror -Wsuggest-override -Werror=return-type)

# Floating point: optimised, but every result bit as written. No -ffast-math and
# no contraction into fused multiply-adds; errno is never read, so the math
# functions may be treated as pure and shared between identical calls.
add_compile_options(-fno-math-errno -ffp-contract=off)

if(MORVANTE_SANITIZERS)
  add_compile_options(-fsanitize=${MORVANTE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MORVANTE_SANITIZERS})
endif()
