# A deliverable's loadable module: the binary named MORVANTE in `directory`, with
# the Windows version resource and extension `windows_suffix`, or on Linux a .so
# that exports only what `exports_map` lists.
function(morvante_plugin_module target directory windows_suffix exports_map)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME MORVANTE
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${directory}
  )
  if(WIN32)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/resources/VersionInfo.rc)
    set_target_properties(${target} PROPERTIES SUFFIX ${windows_suffix})
  else()
    set_target_properties(${target} PROPERTIES SUFFIX ".so")
    target_link_options(${target} PRIVATE -Wl,--version-script=${exports_map} -Wl,--no-undefined)
  endif()
endfunction()
