# The verification manual (verification/: one JSON file per problem and its
# README): copied into the build tree as build/share/ravok/verification at
# every build (afresh, so that a problem removed from the sources leaves the
# build too) and installed as share/ravok/verification, so that
# "ravok verify" finds it beside the program in both (cli/verify.cpp).
set(RAVOK_VERIFICATION_BUILD_DIR ${PROJECT_BINARY_DIR}/share/ravok/verification)
add_custom_target(ravok_verification ALL
                  COMMAND ${CMAKE_COMMAND} -E rm -rf ${RAVOK_VERIFICATION_BUILD_DIR}
                  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/verification
                          ${RAVOK_VERIFICATION_BUILD_DIR}
                  COMMENT "Verification manual into ${RAVOK_VERIFICATION_BUILD_DIR}")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/verification/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ravok/verification)
