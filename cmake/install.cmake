# Installation: the host (bin/ravok), the engine's shared library and its
# C header, and a CMake package, so that a program finds the engine with
#   find_package(ravok)  and links  ravok::ravok.
include(CMakePackageConfigHelpers)

install(TARGETS ravok_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ravok EXPORT ravokTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/engine/api/ravok.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(RAVOK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ravok)
install(EXPORT ravokTargets NAMESPACE ravok:: DESTINATION ${RAVOK_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ravokConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ravokConfig.cmake
                              INSTALL_DESTINATION ${RAVOK_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ravokConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ravokConfig.cmake ${PROJECT_BINARY_DIR}/ravokConfigVersion.cmake
        DESTINATION ${RAVOK_CMAKE_DIR})
