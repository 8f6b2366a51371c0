# Who makes Discora and how it is known on the desktop: the one place where these are set. The
# About box, the desktop entry and the AppStream metainfo are all written from here; the
# copyright line is the one in LICENSE.
set(DISCORA_MAKER_NAME "Discora Workshop")
set(DISCORA_MAKER_WEB "https://discora.example.org/")
set(DISCORA_APP_ID "org.example.discora")
set(DISCORA_LICENSE_ID "MIT")
set(DISCORA_SUMMARY "Reversi against the computer or a friend")
# The saved games' (*.dsc) type for file managers, and its icon's name (the type with "-").
set(DISCORA_MIME_TYPE "application/x-discora-game")
set(DISCORA_MIME_ICON "application-x-discora-game")

file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE DISCORA_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT DISCORA_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no copyright line")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/maker.h.in ${CMAKE_BINARY_DIR}/generated/maker.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
