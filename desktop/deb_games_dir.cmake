# Run by CPack after the install into its staging folder: Debian keeps games in /usr/games,
# so the packaged program moves there from bin/ (it still finds ../share/doubletake from
# it). A build configured with CMAKE_INSTALL_BINDIR=games has it there already.
set(top "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${top}/*/bin/doubletake" "${top}/bin/doubletake")
foreach(program ${staged})
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(prefix "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${prefix}/games")
  file(RENAME "${program}" "${prefix}/games/doubletake")
  file(GLOB rest "${bin}/*")
  if(NOT rest)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
file(GLOB_RECURSE placed LIST_DIRECTORIES false "${top}/*/games/doubletake" "${top}/games/doubletake")
if(NOT placed)
  message(FATAL_ERROR "no staged bin/doubletake or games/doubletake under ${top}")
endif()
