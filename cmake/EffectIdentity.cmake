# The effect's identity as C++ states it in effect/EffectIdentity.h, read for the
# project's version and the Windows version resource, so that no value is written
# twice. A change to the header configures the build again.
set(MORVANTE_IDENTITY_HEADER ${CMAKE_CURRENT_SOURCE_DIR}/effect/EffectIdentity.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORVANTE_IDENTITY_HEADER})

# Sets `variable` to the text of the header's constant `name`.
function(morvante_identity_text variable name)
  file(STRINGS ${MORVANTE_IDENTITY_HEADER} line REGEX "constexpr char ${name}\\[\\] = \"")
  if(NOT line MATCHES "constexpr char ${name}\\[\\] = \"([^\"]*)\"")
    message(FATAL_ERROR "${MORVANTE_IDENTITY_HEADER} defines no text ${name} on one line")
  endif()
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

morvante_identity_text(MORVANTE_NAME kName)
morvante_identity_text(MORVANTE_MAKER_NAME kMakerName)
morvante_identity_text(MORVANTE_VERSION kVersion)
morvante_identity_text(MORVANTE_FILE_VERSION kFileVersion)
