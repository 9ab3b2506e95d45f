# Precompiled headers, for the builds test.sh makes: the standard headers most
# sources include, with GoogleTest and Qt for the targets that use them. They
# stay off by default so that a source which forgets an include fails in a
# developer's build rather than passing on a header it never named.
option(TARNOWYN_PRECOMPILE_HEADERS "Precompile the standard, GoogleTest and Qt headers" OFF)

set(TARNOWYN_STD_HEADERS
  <algorithm> <array> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <functional>
  <map> <memory> <optional> <span> <string> <string_view> <utility> <vector>)
set(TARNOWYN_QT_HEADERS <QApplication> <QKeyEvent> <QLabel> <QLineEdit> <QPushButton> <QWidget>)

# The headless libraries share one precompiled header, compiled for the first
# of them. A library with other compile flags (the optimised sample-data
# libraries of a sanitizer build) must not join: the header would be refused.
function(tarnowyn_precompile_std_headers target)
  if(NOT TARNOWYN_PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(first GLOBAL PROPERTY TARNOWYN_STD_PCH_TARGET)
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${TARNOWYN_STD_HEADERS})
    set_property(GLOBAL PROPERTY TARNOWYN_STD_PCH_TARGET ${target})
  endif()
endfunction()

# A target of its own headers: the standard ones and those named after it.
function(tarnowyn_precompile_headers target)
  if(TARNOWYN_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${TARNOWYN_STD_HEADERS} ${ARGN})
  endif()
endfunction()
