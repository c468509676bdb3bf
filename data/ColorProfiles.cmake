# Colour profiles and ImageMagick policy beside the program (Data/).
#  - sRGB.icm: lcms2's built-in sRGB profile, written by a small tool built here.
#  - RSWOP.ICM: the "Artifex CMYK SWOP Profile" of Ghostscript's ICC set (Debian libgs-common).
#  - magick/policy.xml and magick/delegates.xml: the program's own ImageMagick policy and
#    Ghostscript commands.
add_executable(glimmerset_make_srgb ${CMAKE_CURRENT_LIST_DIR}/icc/MakeSrgbProfile.c)
target_link_libraries(glimmerset_make_srgb PRIVATE PkgConfig::LCMS2)
set_target_properties(glimmerset_make_srgb PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

add_custom_command(OUTPUT ${GLIMMERSET_DATA_DIR}/sRGB.icm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLIMMERSET_DATA_DIR}
  COMMAND glimmerset_make_srgb ${GLIMMERSET_DATA_DIR}/sRGB.icm
  DEPENDS glimmerset_make_srgb
  COMMENT "Writing sRGB.icm")

set(GLIMMERSET_CMYK_PROFILE /usr/share/color/icc/ghostscript/default_cmyk.icc
    CACHE FILEPATH "CMYK press profile installed as Data/RSWOP.ICM")
if(NOT EXISTS ${GLIMMERSET_CMYK_PROFILE})
  message(FATAL_ERROR "CMYK profile ${GLIMMERSET_CMYK_PROFILE} not found: install libgs-common")
endif()
add_custom_command(OUTPUT ${GLIMMERSET_DATA_DIR}/RSWOP.ICM
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLIMMERSET_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${GLIMMERSET_CMYK_PROFILE} ${GLIMMERSET_DATA_DIR}/RSWOP.ICM
  DEPENDS ${GLIMMERSET_CMYK_PROFILE}
  COMMENT "Installing RSWOP.ICM")

foreach(name policy.xml delegates.xml)
  add_custom_command(OUTPUT ${GLIMMERSET_DATA_DIR}/magick/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLIMMERSET_DATA_DIR}/magick
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/magick/${name}
            ${GLIMMERSET_DATA_DIR}/magick/${name}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/magick/${name}
    COMMENT "Installing the ImageMagick ${name}")
endforeach()

add_custom_target(glimmerset_color_profiles ALL DEPENDS
  ${GLIMMERSET_DATA_DIR}/sRGB.icm ${GLIMMERSET_DATA_DIR}/RSWOP.ICM
  ${GLIMMERSET_DATA_DIR}/magick/policy.xml ${GLIMMERSET_DATA_DIR}/magick/delegates.xml)
add_dependencies(glimmerset_data glimmerset_color_profiles)
