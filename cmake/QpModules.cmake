# qp_add_module(TARGET target NAME file-name SOURCES file... LIBS lib...)
# A module the program loads with QLibrary when it first needs it, so a
# start never loads the libraries it brings: file-name.so, built beside the
# program (build/app, where the program looks when run from the build) and
# installed in lib/quillpad/modules (app/model/ProgramFolder), a folder of
# its own that the dynamic linker's cache never lists. Only the entries
# marked Q_DECL_EXPORT are visible.
function(qp_add_module)
  cmake_parse_arguments(QM "" "TARGET;NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${QM_TARGET} MODULE ${QM_SOURCES})
  set_target_properties(${QM_TARGET} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${QM_NAME}
    CXX_VISIBILITY_PRESET hidden
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
  target_include_directories(${QM_TARGET} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${QM_TARGET} PRIVATE ${QM_LIBS})
  # A module may call nothing in libc itself, but every shared object of a
  # package names the C library it was built against.
  target_link_options(${QM_TARGET} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
  install(TARGETS ${QM_TARGET} LIBRARY DESTINATION lib/quillpad/modules)
endfunction()
