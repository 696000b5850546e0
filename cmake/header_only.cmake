# ravok_header_only(TARGET HEADER): an interface target for a header-only
# library of the build machine, found by one of its headers (HEADER, as
# the sources include it, e.g. fast_float/fast_float.h). The header's folder
# is copied into the build tree and the target's include path points there,
# so that a cross build (WebAssembly) takes the library's headers without
# the build machine's include folder, whose C library headers would replace
# the cross compiler's own. RAVOK_<FOLDER>_INCLUDE_DIR names another folder
# that holds HEADER.
function(ravok_header_only target header)
  get_filename_component(folder ${header} DIRECTORY)
  string(TOUPPER ${folder} id)
  string(MAKE_C_IDENTIFIER ${id} id)
  find_path(RAVOK_${id}_INCLUDE_DIR ${header} PATHS /usr/include /usr/local/include
            NO_CMAKE_FIND_ROOT_PATH)
  if(NOT RAVOK_${id}_INCLUDE_DIR)
    message(FATAL_ERROR "${header} not found (bash tools/setup.sh installs it); "
                        "RAVOK_${id}_INCLUDE_DIR names the folder that holds it")
  endif()
  set(copy ${PROJECT_BINARY_DIR}/header_only/include)
  file(COPY ${RAVOK_${id}_INCLUDE_DIR}/${folder} DESTINATION ${copy})
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${copy})
endfunction()
