# Renders one picture source; run with cmake -P.
#   SOURCE, MOTIFS   the SVG to render, and the SVG of shared shapes that it may refer to
#   OUTPUT           the picture to write: a JPEG when it ends in .jpg, else a PNG
#   SCRATCH          a path prefix for intermediate files
#   RSVG_CONVERT, PNGTOPNM, PNMTOJPEG   the tools

# rsvg-convert follows no reference out of a source's folder, so the shared shapes are pasted in.
file(READ "${SOURCE}" picture)
file(READ "${MOTIFS}" motifs)
string(REGEX MATCH "<defs>.*</defs>" shapes "${motifs}")
string(REPLACE "../motifs.svg#" "#" picture "${picture}")
string(REPLACE "</svg>" "${shapes}</svg>" picture "${picture}")
file(WRITE "${SCRATCH}.svg" "${picture}")

set(pipeline COMMAND "${RSVG_CONVERT}" "${SCRATCH}.svg")
if(OUTPUT MATCHES "\\.jpg$")
    # Without full colour resolution the flags' stripes would bleed.
    list(APPEND pipeline COMMAND "${PNGTOPNM}" COMMAND "${PNMTOJPEG}" -quality=93 -sample=1x1)
endif()
execute_process(${pipeline} OUTPUT_FILE "${SCRATCH}" COMMAND_ERROR_IS_FATAL ANY)

get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(RENAME "${SCRATCH}" "${OUTPUT}")
