# assets/ is rendered into a plain tree, and that tree becomes the app package.
set(STAGED_DIR ${PROJECT_BINARY_DIR}/staged)
set(PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT staged.stamp
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/render-assets ${PROJECT_SOURCE_DIR}/assets ${STAGED_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch staged.stamp
    DEPENDS ${asset_sources} ${PROJECT_SOURCE_DIR}/tools/render-assets
    COMMENT "Rendering the assets")

add_custom_command(
    OUTPUT package.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${STAGED_DIR} ${PACKAGE_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E chdir ${PACKAGE_DIR} ${CMAKE_COMMAND} -E tar cf tumblevex.apk --format=zip assets
    COMMAND ${CMAKE_COMMAND} -E touch package.stamp
    DEPENDS staged.stamp
    COMMENT "Packing the app")

add_custom_target(app_package ALL DEPENDS package.stamp)
