include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ZUPRA)

install(TARGETS ZUPRA vorn EXPORT ZUPRA INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/zupra TYPE INCLUDE)
install(FILES vorn/runtime.h vorn/exceptions.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorn)

install(EXPORT ZUPRA NAMESPACE ZUPRA:: FILE ZUPRAConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(ZUPRAConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZUPRAConfigVersion.cmake DESTINATION ${package_dir})

# The pkg-config file finds the tree from its own place, so any --prefix works.
file(RELATIVE_PATH libdir_to_includedir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zupra.pc.in zupra.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zupra.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
