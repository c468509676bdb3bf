# The help pages (help/*.htm, help/*.html and their style sheet): one page per topic that F1,
# the help buttons and the tutorial links open, copied to Data/help.
file(GLOB help_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help/*.htm ${CMAKE_CURRENT_LIST_DIR}/help/*.html
     ${CMAKE_CURRENT_LIST_DIR}/help/*.css)
set(help_outputs)
foreach(page ${help_pages})
  get_filename_component(name ${page} NAME)
  add_custom_command(OUTPUT ${GLIMMERSET_DATA_DIR}/help/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLIMMERSET_DATA_DIR}/help
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${GLIMMERSET_DATA_DIR}/help/${name}
    DEPENDS ${page})
  list(APPEND help_outputs ${GLIMMERSET_DATA_DIR}/help/${name})
endforeach()
add_custom_target(glimmerset_help ALL DEPENDS ${help_outputs})
add_dependencies(glimmerset_data glimmerset_help)
