set(MORVANTE_EDITOR_FONT /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
    CACHE FILEPATH "Roboto Regular (Debian's fonts-roboto-unhinted): the editor's font and that of its images' texts")

# Embeds the editor's images and font in a binary: on Windows as module resources
# through the resource script, elsewhere through the assembler into a table of the
# same stored names and types.
function(morvante_embed_editor_resources target)
  set(images BG@2x.png KNOB@2x.png SWITCH@2x.png)
  list(TRANSFORM images PREPEND ${PROJECT_SOURCE_DIR}/resources/)
  if(WIN32)
    set(script ${PROJECT_SOURCE_DIR}/resources/EditorResources.rc)
    get_filename_component(font_directory ${MORVANTE_EDITOR_FONT} DIRECTORY)
    target_sources(${target} PRIVATE ${script})
    # windres looks for the files named in the script in the include directories.
    target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${PROJECT_SOURCE_DIR}/resources
                                                 ${font_directory}>)
  else()
    set(script ${PROJECT_SOURCE_DIR}/resources/EditorResources.cpp)
    target_sources(${target} PRIVATE ${script})
    set_property(SOURCE ${script} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS
                 MORVANTE_RESOURCE_DIR="${PROJECT_SOURCE_DIR}/resources" MORVANTE_FONT_FILE="${MORVANTE_EDITOR_FONT}")
  endif()
  set_property(SOURCE ${script} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
               ${images} ${MORVANTE_EDITOR_FONT})
endfunction()

# The Windows version resource, its values from the effect's identity: the four
# numbers are the file version's three and a zero build number.
if(WIN32)
  string(REPLACE "." "," MORVANTE_FILE_VERSION_NUMBERS ${MORVANTE_FILE_VERSION}.0)
  set(MORVANTE_VERSION_RESOURCE ${PROJECT_BINARY_DIR}/resources/VersionInfo.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/VersionInfo.rc.in ${MORVANTE_VERSION_RESOURCE} @ONLY)
endif()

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
    target_sources(${target} PRIVATE ${MORVANTE_VERSION_RESOURCE})
    morvante_embed_editor_resources(${target})
    set_target_properties(${target} PROPERTIES SUFFIX ${windows_suffix})
  else()
    morvante_embed_editor_resources(${target})
    set_target_properties(${target} PROPERTIES SUFFIX ".so")
    target_link_options(${target} PRIVATE -Wl,--version-script=${exports_map} -Wl,--no-undefined)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports_map})
  endif()
endfunction()
