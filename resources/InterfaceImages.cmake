# The interface images: drawn at build time by resources/generator (QPainter, fixed shapes and
# seeds) and compiled into gs_gui as resources named ":/<file>". Included by gui/CMakeLists.txt.
set(_gen ${CMAKE_SOURCE_DIR}/resources/generator)
add_executable(glimmerset-icongen
  ${_gen}/main.cpp ${_gen}/Canvas.cpp ${_gen}/Canvas.h ${_gen}/Strip.cpp ${_gen}/Strip.h
  ${_gen}/FilterIcons.cpp ${_gen}/FilterIcons.h ${_gen}/FormatIcons.cpp ${_gen}/FormatIcons.h
  ${_gen}/FrameIcons.cpp ${_gen}/FrameIcons.h ${_gen}/ShellImages.cpp ${_gen}/ShellImages.h
  ${_gen}/IcoFile.cpp ${_gen}/IcoFile.h)
# Noise.h (fixed-seed randomness) is shared with the data generator.
target_include_directories(glimmerset-icongen PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/data/generator)
target_link_libraries(glimmerset-icongen PRIVATE Qt6::Gui)
set_target_properties(glimmerset-icongen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(_images_dir ${CMAKE_CURRENT_BINARY_DIR}/interface-images)
set(_image_names Glimmerset.ico WizardStart-Wizard.png Settings.png)
foreach(base Icons-WizardSteps Icons-Minimal-Light Icons-Minimal-Dark Icons-Filters-32
        Icons-Filters-48 Icons-Filters-64 Icons-Formats-32 Icons-Formats-64 Icons-Output
        Icons-Frames Icons-Social DialogTip-Banner AppIcon-128 Mail Add
        Preview-Placeholder Preview-Placeholder-Light Preview-Placeholder-Dark
        Cursor-Rotate Cursor-Rotate-Light Cursor-Rotate-Dark
        Overlay-Symbol Overlay-Symbol-Light Overlay-Symbol-Dark)
  list(APPEND _image_names ${base}.png ${base}@2x.png)
endforeach()
set(_image_files)
foreach(name ${_image_names})
  list(APPEND _image_files ${_images_dir}/${name})
endforeach()

# The frame style icons are made from the frame pictures the data generator draws.
set(_frames_dir ${GLIMMERSET_DATA_DIR}/Frames)
set(_frame_inputs)
foreach(i RANGE 1 6)
  list(APPEND _frame_inputs ${_frames_dir}/ShapeFrame${i}.jpg ${_frames_dir}/GrungeFrame${i}.jpg)
endforeach()
foreach(i RANGE 1 4)
  list(APPEND _frame_inputs ${_frames_dir}/PictureFrame${i}.gif)
endforeach()
foreach(i RANGE 1 9)
  list(APPEND _frame_inputs ${_frames_dir}/VintageFrame${i}.gif)
endforeach()
add_custom_command(OUTPUT ${_image_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:glimmerset-icongen> ${_images_dir} ${_frames_dir}
  DEPENDS glimmerset-icongen glimmerset_frames ${_frame_inputs}
  COMMENT "Drawing the interface images"
  VERBATIM)
add_custom_target(glimmerset_interface_images DEPENDS ${_image_files})
qt_add_resources(gs_gui interface_images PREFIX "/" BASE ${_images_dir} FILES ${_image_files})
add_dependencies(gs_gui glimmerset_interface_images)
