# tintora_headers(target): makes the headers among a library's sources includable by their path
# from the source folder ("model/placement.h") for the library and whoever links it, and no other
# header of the tree. Each is linked into a folder of the library's own in the build folder, which
# goes on the include path in place of the source folder: an include of a library that a target
# does not link then fails the build. A header left out of the sources is not found either.
function(tintora_headers target)
  set(root "${PROJECT_BINARY_DIR}/headers/${target}")
  # Made afresh on each configure, so that a header taken out of the sources goes too.
  file(REMOVE_RECURSE "${root}")
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.h$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}" OUTPUT_VARIABLE header)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${header}" "${root}/${name}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
