# The verification manual (verification/: one JSON file per problem and its
# README): copied into the build tree as build/share/ravok/verification and
# installed as share/ravok/verification, so that "ravok verify" finds it
# beside the program in both (cli/verify.cpp).
file(GLOB RAVOK_VERIFICATION_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/verification/*.json
     ${PROJECT_SOURCE_DIR}/verification/README.md)
set(RAVOK_VERIFICATION_BUILD_DIR ${PROJECT_BINARY_DIR}/share/ravok/verification)
set(RAVOK_VERIFICATION_COPIES)
foreach(source ${RAVOK_VERIFICATION_FILES})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${RAVOK_VERIFICATION_BUILD_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source}
                             ${RAVOK_VERIFICATION_BUILD_DIR}/${name}
                     DEPENDS ${source})
  list(APPEND RAVOK_VERIFICATION_COPIES ${RAVOK_VERIFICATION_BUILD_DIR}/${name})
endforeach()
add_custom_target(ravok_verification ALL DEPENDS ${RAVOK_VERIFICATION_COPIES})
install(FILES ${RAVOK_VERIFICATION_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/ravok/verification)
