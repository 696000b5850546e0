# The release as the engine writes it, YYYY-NN.NNN (2026.1.0 is
# 2026-01.000): RAVOK_RELEASE_STRING, from the project's version.
function(ravok_zero_padded value width result)
  set(text "${value}")
  string(LENGTH "${text}" length)
  while(length LESS width)
    string(PREPEND text "0")
    math(EXPR length "${length} + 1")
  endwhile()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

if(NOT PROJECT_VERSION_PATCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "VERSION must hold year.release.correction, e.g. 2026.1.0")
endif()
ravok_zero_padded(${PROJECT_VERSION_MAJOR} 4 ravok_year)
ravok_zero_padded(${PROJECT_VERSION_MINOR} 2 ravok_release)
ravok_zero_padded(${PROJECT_VERSION_PATCH} 3 ravok_correction)
set(RAVOK_RELEASE_STRING "${ravok_year}-${ravok_release}.${ravok_correction}")
