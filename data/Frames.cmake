# Frame pictures ("Frames/...") and the sample logo ("Sample.png"), drawn by our own generator
# from fixed seeds at build time.
add_executable(glimmerset-datagen
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/Masks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/Masks.h
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/Frames.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/Frames.h
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/SampleLogo.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/SampleLogo.h
  ${CMAKE_CURRENT_SOURCE_DIR}/generator/Noise.h)
target_include_directories(glimmerset-datagen PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(glimmerset-datagen PRIVATE Qt6::Gui PkgConfig::MAGICK)
# A build tool, not part of the program: keep it out of bin/.
set_target_properties(glimmerset-datagen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(_frame_files ${GLIMMERSET_DATA_DIR}/Sample.png)
foreach(i RANGE 1 6)
  list(APPEND _frame_files ${GLIMMERSET_DATA_DIR}/Frames/ShapeFrame${i}.jpg
                           ${GLIMMERSET_DATA_DIR}/Frames/ShapeFrame${i}b.jpg
                           ${GLIMMERSET_DATA_DIR}/Frames/GrungeFrame${i}.jpg)
endforeach()
foreach(i RANGE 1 4)
  list(APPEND _frame_files ${GLIMMERSET_DATA_DIR}/Frames/PictureFrame${i}.gif)
endforeach()
foreach(i RANGE 1 9)
  list(APPEND _frame_files ${GLIMMERSET_DATA_DIR}/Frames/VintageFrame${i}.gif)
endforeach()

# One ImageMagick thread: the palette reduction then gives the same bytes on every run.
add_custom_command(OUTPUT ${_frame_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen MAGICK_THREAD_LIMIT=1
          $<TARGET_FILE:glimmerset-datagen> ${GLIMMERSET_DATA_DIR}
  DEPENDS glimmerset-datagen
  COMMENT "Drawing the frame pictures and the sample logo"
  VERBATIM)
add_custom_target(glimmerset_frames DEPENDS ${_frame_files})
add_dependencies(glimmerset_data glimmerset_frames)
