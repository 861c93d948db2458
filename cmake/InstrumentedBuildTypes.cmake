# The build types of the sanitizer and fuzz builds. Set before any target, so that
# GoogleTest is built the same way. Both keep line tables only (reports still name
# every frame's line) and NDEBUG, as the optimised builds do.
#   Sanitize: no optimisation, so that the instrumented test builds compile in
#             about a third of the time of -O2 -g.
#   Fuzz:     -O1, for the fuzz targets' rate of runs.
foreach(language C CXX)
  set(CMAKE_${language}_FLAGS_SANITIZE "-O0 -g1 -DNDEBUG")
  set(CMAKE_${language}_FLAGS_FUZZ "-O1 -g1 -DNDEBUG")
endforeach()
