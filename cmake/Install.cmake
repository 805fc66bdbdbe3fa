include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/battlescript)

install(TARGETS battlescript EXPORT battlescript)
install(EXPORT battlescript NAMESPACE battlescript:: DESTINATION ${package_dir} FILE battlescriptTargets.cmake)
write_basic_package_version_file(battlescriptConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/battlescriptConfig.cmake ${PROJECT_BINARY_DIR}/battlescriptConfigVersion.cmake
        DESTINATION ${package_dir})

# What a game includes: the runtime, the two host interfaces and the catalogue.
set(headers ${CMAKE_INSTALL_INCLUDEDIR}/battlescript)
install(FILES src/battlescript/catalogue.hpp DESTINATION ${headers})
foreach(folder core stage/host duel/host)
  install(DIRECTORY src/battlescript/${folder}/ DESTINATION ${headers}/${folder} FILES_MATCHING PATTERN "*.hpp")
endforeach()

# The headless hosts, for a game to try its first scripts on: the component "headless", which needs {fmt}.
if(TARGET battlescript_headless)
  install(TARGETS battlescript_headless EXPORT battlescript-headless)
  install(EXPORT battlescript-headless NAMESPACE battlescript:: DESTINATION ${package_dir}
          FILE battlescript-headless-targets.cmake)
  install(DIRECTORY src/battlescript/headless/ DESTINATION ${headers}/headless FILES_MATCHING PATTERN "*.hpp")
endif()

if(TARGET battlescript_program)
  install(TARGETS battlescript_program)
endif()
