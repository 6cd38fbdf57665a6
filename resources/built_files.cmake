# The style sheets, the entity table and the pictures, each built from its source by a program of tools/.

# vorn_ship(<tool> <source> <file>...): makes the files, named from the install directory, from the source.
function(vorn_ship tool source)
  # A source may include others of its kind.
  cmake_path(GET source EXTENSION kind)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *${kind})
  foreach(file IN LISTS ARGN)
    # The font libraries keep memory to the end, which must not fail a sanitized build.
    add_custom_command(
      OUTPUT ${VORN_SHIPPED_APPL_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:${tool}> ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${VORN_SHIPPED_APPL_DIR}/${file}
      DEPENDS ${tool} ${sources})
    list(APPEND shipped ${VORN_SHIPPED_APPL_DIR}/${file})
  endforeach()
  set(shipped ${shipped} PARENT_SCOPE)
endfunction()

vorn_ship(make_entity_table styles/characters.entities fonts/charactr.dat)
vorn_ship(make_style_sheet styles/default.styles styles/default.sty)

foreach(button help index back prev next book note print report srch exit)
  vorn_ship(make_picture icons/${button}.draw icons/${button}.bmp)
endforeach()

vorn_ship(make_style_sheet notice/notice.styles styles/notice.sty)
vorn_ship(make_picture notice/notice.draw etc/notice.bmp etc/notice.pic)

vorn_ship(make_picture guide/title.draw help/reader.bmp help/reader.pic)
vorn_ship(make_picture guide/panel.draw help/panel.bmp help/panel.pic)

vorn_ship(make_style_sheet sample/pump.styles sample/pump.sty)
vorn_ship(make_picture sample/title.draw sample/title.bmp sample/title.pic)
vorn_ship(make_picture sample/cutaway.draw sample/cutaway.bmp sample/cutaway.pic)
vorn_ship(make_picture sample/seal.draw sample/seal.bmp sample/seal.pic)
vorn_ship(make_picture sample/curve.draw sample/curve.cgm)
vorn_ship(make_picture sample/sheet.draw sample/sheet.cal sample/sheet.pic)
