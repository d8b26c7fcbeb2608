# Copies the sample data beside the executable without overwriting: a file
# already there may hold the user's own changes (current robot, saved views).
file(GLOB_RECURSE fichiers RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(f ${fichiers})
  if(NOT EXISTS ${DEST}/${f})
    get_filename_component(dossier ${DEST}/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${dossier})
    file(COPY_FILE ${SOURCE}/${f} ${DEST}/${f})
  endif()
endforeach()
