# SPDX-License-Identifier: GPL-3.0-or-later
# The three zelwick libraries as other programs use them: a versioned shared
# library each, the headers under include/zelwick/, a pkg-config file each
# and the CMake package "zelwick" (zelwick::util, zelwick::texture,
# zelwick::play). The libraries install in component "Runtime"; the headers,
# the link names, the pkg-config files and the CMake package in
# "Development".

# zelwick_add_library(<target> <folder> EXPORT_NAME <name> DESCRIPTION <text>
#                     [REQUIRES <zelwick targets>...] [PRIVATE_LINKS <targets>...])
# A library made of every .cpp in <folder>; linking it gives its headers.
# REQUIRES are the zelwick libraries its headers use, handed on to whoever
# links it (also in its pkg-config file); PRIVATE_LINKS are what only its
# code calls (SDL, OpenGL), which the headers do not name.
function(zelwick_add_library target folder)
  cmake_parse_arguments(ARG "" "EXPORT_NAME;DESCRIPTION" "REQUIRES;PRIVATE_LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  add_library(${target} SHARED ${sources} ${headers})
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME ${ARG_EXPORT_NAME})
  add_library(zelwick::${ARG_EXPORT_NAME} ALIAS ${target})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${folder}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zelwick>)
  target_link_libraries(${target} PUBLIC ${ARG_REQUIRES} PRIVATE ${ARG_PRIVATE_LINKS})
  # The headers need C++11 (deleted copies), which users of the package inherit.
  target_compile_features(${target} PUBLIC cxx_std_11)

  install(TARGETS ${target} EXPORT zelwickTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development)
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelwick COMPONENT Development)
  zelwick_install_pkg_config(${target} "${ARG_DESCRIPTION}" "${ARG_REQUIRES}")
endfunction()

# A folder for a pkg-config variable: under ${prefix} unless absolute.
function(zelwick_pkg_config_folder variable folder)
  if(IS_ABSOLUTE "${folder}")
    set(${variable} "${folder}" PARENT_SCOPE)
  else()
    set(${variable} "\${prefix}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

# <target>.pc. The prefix is filled in at install time, so that a tree
# installed with `cmake --install --prefix` names the folder it went to: the
# file is configured twice, and the first time leaves @prefix@ as it is.
# Only shared libraries are built, so there is nothing "private" to list.
function(zelwick_install_pkg_config target description requires)
  set(name ${target})
  set(prefix @prefix@)
  list(JOIN requires " " requires)
  zelwick_pkg_config_folder(libdir "${CMAKE_INSTALL_LIBDIR}")
  zelwick_pkg_config_folder(includedir "${CMAKE_INSTALL_INCLUDEDIR}")
  set(pc ${PROJECT_BINARY_DIR}/pkgconfig/${target}.pc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/zelwick.pc.in ${pc}.in @ONLY)
  install(CODE "set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
configure_file(\"${pc}.in\" \"${pc}\" @ONLY)" COMPONENT Development)
  install(FILES ${pc} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
endfunction()

# The CMake package, once every library is made: find_package(zelwick).
function(zelwick_install_cmake_package)
  include(CMakePackageConfigHelpers)
  set(folder ${CMAKE_INSTALL_LIBDIR}/cmake/zelwick)
  set(version ${PROJECT_BINARY_DIR}/zelwickConfigVersion.cmake)
  write_basic_package_version_file(${version} COMPATIBILITY SameMajorVersion)
  install(EXPORT zelwickTargets NAMESPACE zelwick:: DESTINATION ${folder} COMPONENT Development)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/zelwickConfig.cmake ${version}
    DESTINATION ${folder} COMPONENT Development)
endfunction()
