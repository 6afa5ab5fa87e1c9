# Turns each `name = value` line of the settings file into a constant of BuildSettings.h.
set(SETTINGS_FILE ${PROJECT_SOURCE_DIR}/settings.conf CACHE FILEPATH "The keys and hosts that are built in")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SETTINGS_FILE})

file(READ ${SETTINGS_FILE} constants)
string(REGEX REPLACE "\n#[^\n]*" "" constants "\n${constants}")
string(REGEX REPLACE "\n(k[A-Za-z0-9]+) *= *(\"[^\n]*)" "\ninline constexpr char \\1[] = \\2;" constants "${constants}")
string(REGEX REPLACE "\n(k[A-Za-z0-9]+) *= *([^\n]+)" "\ninline constexpr int \\1 = \\2;" constants "${constants}")
file(CONFIGURE OUTPUT generated/BuildSettings.h @ONLY CONTENT "#pragma once\n\nnamespace settings {\n@constants@\n}\n")

# What every source is compiled with: includes start at the project's root.
add_library(project_settings INTERFACE)
target_include_directories(project_settings INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(project_settings INTERFACE JNI::JNI)
