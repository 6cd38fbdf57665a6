# The sixteen stroke fonts of the metafile interpreter, each from the nearest Hershey face.

find_path(VORN_HERSHEY_DIR rowmans.jhf PATH_SUFFIXES share/hershey-fonts REQUIRED)

function(vorn_stroke_font name face)
  set(font ${VORN_SHIPPED_APPL_DIR}/fonts/${name}.fon)
  add_custom_command(
    OUTPUT ${font}
    COMMAND make_stroke_font ${VORN_HERSHEY_DIR}/${face}.jhf ${font}
    DEPENDS make_stroke_font ${VORN_HERSHEY_DIR}/${face}.jhf)
  set(shipped ${shipped} ${font} PARENT_SCOPE)
endfunction()

vorn_stroke_font(romanp rowmans)
vorn_stroke_font(greekp greeks)
vorn_stroke_font(romans rowmans)
vorn_stroke_font(greeks greeks)
vorn_stroke_font(scripts scripts)
vorn_stroke_font(romanc timesr)
vorn_stroke_font(greekc greekc)
vorn_stroke_font(scriptc scriptc)
vorn_stroke_font(italicc timesi)
vorn_stroke_font(cyrilc cyrilc_1)
vorn_stroke_font(romand rowmand)
vorn_stroke_font(romant rowmant)
vorn_stroke_font(italict timesib)
vorn_stroke_font(gothgrt gothgrt)
vorn_stroke_font(gothgbt gothgbt)
vorn_stroke_font(gothitt gothitt)
