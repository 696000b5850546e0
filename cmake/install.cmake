# Installation: the host (bin/ravok), the engine's shared library and its
# C header, and a CMake package, so that a program finds the engine with
#   find_package(ravok)  and links  ravok::ravok.
include(CMakePackageConfigHelpers)

install(TARGETS ravok_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ravok EXPORT ravokTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/engine/api/ravok.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The documentation, with the user's guide that the host's messages point
# to (DOCDIR/docs/guide, cli/CMakeLists.txt), laid out as in the sources so
# that the guide's links to the other pages and to the examples hold.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(RAVOK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ravok)
install(EXPORT ravokTargets NAMESPACE ravok:: DESTINATION ${RAVOK_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ravokConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ravokConfig.cmake
                              INSTALL_DESTINATION ${RAVOK_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ravokConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ravokConfig.cmake ${PROJECT_BINARY_DIR}/ravokConfigVersion.cmake
        DESTINATION ${RAVOK_CMAKE_DIR})

# pkg-config: ravok.pc in LIBDIR/pkgconfig. Its prefix is found from the
# file's own place (relocatable with the tree), unless the folders are
# given as absolute paths.
set(RAVOK_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(RAVOK_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH RAVOK_PC_UP ${CMAKE_INSTALL_PREFIX}/${RAVOK_PKGCONFIG_DIR}
       ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" RAVOK_PC_UP "${RAVOK_PC_UP}")
  set(RAVOK_PC_PREFIX "\${pcfiledir}/${RAVOK_PC_UP}")
endif()
set(RAVOK_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
set(RAVOK_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
foreach(dir LIBDIR INCLUDEDIR)
  if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(RAVOK_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/ravok.pc.in ${PROJECT_BINARY_DIR}/ravok.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ravok.pc DESTINATION ${RAVOK_PKGCONFIG_DIR})
