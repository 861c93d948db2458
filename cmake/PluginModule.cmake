set(MORVANTE_EDITOR_FONT /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
    CACHE FILEPATH "Roboto Regular (Debian's fonts-roboto-unhinted): the editor's font and that of its images' texts")

# Embeds the editor's images and font in a Windows binary as module resources.
function(morvante_embed_editor_resources target)
  set(script ${PROJECT_SOURCE_DIR}/resources/EditorResources.rc)
  get_filename_component(font_directory ${MORVANTE_EDITOR_FONT} DIRECTORY)
  target_sources(${target} PRIVATE ${script})
  # windres looks for the files named in the script in the include directories.
  target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${PROJECT_SOURCE_DIR}/resources
                                               ${font_directory}>)
  set(images BG@2x.png KNOB@2x.png SWITCH@2x.png)
  list(TRANSFORM images PREPEND ${PROJECT_SOURCE_DIR}/resources/)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${images};${MORVANTE_EDITOR_FONT}")
endfunction()

# A deliverable's loadable module: the binary named MORVANTE in `directory`, with
# the Windows version resource, the editor's resources and extension
# `windows_suffix`, or on Linux a .so that exports only what `exports_map` lists.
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
    morvante_embed_editor_resources(${target})
    set_target_properties(${target} PROPERTIES SUFFIX ${windows_suffix})
  else()
    set_target_properties(${target} PROPERTIES SUFFIX ".so")
    target_link_options(${target} PRIVATE -Wl,--version-script=${exports_map} -Wl,--no-undefined)
  endif()
endfunction()
