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

set(pack pack-assets ${STAGED_DIR} ${PROJECT_SOURCE_DIR}/assets/config)
add_custom_command(
    OUTPUT package.stamp
    COMMAND ${pack} --package ${PACKAGE_DIR}/tumblevex.apk
    COMMAND ${CMAKE_COMMAND} -E touch package.stamp
    DEPENDS staged.stamp pack-assets
    COMMENT "Packing the app")

add_custom_target(app_package ALL DEPENDS package.stamp)

# On request: adds the present assets to the folder that a resource server is to serve.
add_custom_target(update_set COMMAND ${pack} --update-set ${PROJECT_BINARY_DIR}/updates COMMENT "Packing the update")
add_dependencies(update_set app_package)
