# SPDX-FileCopyrightText: 2026 Veroravo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every asset into SALIDA and compares it byte for byte with ASSETS.
file(REMOVE_RECURSE ${SALIDA})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GENERADOR} ${SALIDA}
                RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "genassets failed: ${resultado}")
endif()
file(GLOB_RECURSE generados RELATIVE ${SALIDA} ${SALIDA}/*)
file(GLOB_RECURSE comprometidos RELATIVE ${ASSETS} ${ASSETS}/*)
list(SORT generados)
list(SORT comprometidos)
if(NOT generados STREQUAL comprometidos)
  message(FATAL_ERROR "generated files differ from assets/:\n${generados}\nvs\n${comprometidos}")
endif()
foreach(archivo IN LISTS generados)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SALIDA}/${archivo} ${ASSETS}/${archivo}
                  RESULT_VARIABLE distinto)
  if(distinto)
    message(FATAL_ERROR "${archivo} is not what genassets makes")
  endif()
endforeach()
list(LENGTH generados cuantos)
message(STATUS "all ${cuantos} assets reproduced")
