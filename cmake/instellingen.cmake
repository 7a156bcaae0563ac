# Shared compile settings as an interface target instead of directory-wide options: warnings (as
# errors unless WP_WERROR is off) and Qt's strict string conversions. A target gets them by
# linking wp_instellingen; wp_instellingen_overal(), called once at the end of the top-level
# CMakeLists.txt, links it into every compiled target of the tree, so a new target cannot miss it.
add_library(wp_instellingen INTERFACE)
target_compile_options(wp_instellingen INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${WP_WERROR}>:-Werror>)
target_compile_definitions(wp_instellingen INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                           QT_NO_URL_CAST_FROM_STRING QT_NO_CAST_FROM_BYTEARRAY QT_NO_KEYWORDS)

function(wp_instellingen_in map)
  get_property(doelen DIRECTORY ${map} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(doel IN LISTS doelen)
    get_target_property(soort ${doel} TYPE)
    if(soort MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${doel} PRIVATE wp_instellingen)
    endif()
  endforeach()
  get_property(mappen DIRECTORY ${map} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS mappen)
    wp_instellingen_in(${sub})
  endforeach()
endfunction()

function(wp_instellingen_overal)
  wp_instellingen_in(${PROJECT_SOURCE_DIR})
endfunction()
