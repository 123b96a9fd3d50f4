# Build helpers shared by every folder.

set(MM_PROGRAMS_DIR ${CMAKE_BINARY_DIR}/programs)
# Installed layout: the program folders, the launchers on the PATH.
set(MM_INSTALL_PROGRAMS lib/multiply-meadow)
set(MM_INSTALL_LAUNCHERS games)
set(MM_APP_ID "org.multiplymeadow" CACHE STRING
  "Reverse-DNS prefix of the desktop entries, icons and AppStream component of the suite")

# mm_add_program(<deliverable> SOURCES ... [LIBS ...])
# Builds the executable <deliverable> into its own program folder build/programs/<deliverable>/.
# `cmake --install` copies the folder unchanged to <prefix>/lib/multiply-meadow/<deliverable>/ and puts
# the launcher <prefix>/games/<deliverable> beside the others: a symbolic link, since every program
# finds its folder from its own real path.
function(mm_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  qt_add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # The libraries of the project are static: the built program needs no run path into the build tree
  # (nor one of its own) and is installed byte for byte as built.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MM_PROGRAMS_DIR}/${name}
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "")
  install(DIRECTORY ${MM_PROGRAMS_DIR}/${name} DESTINATION ${MM_INSTALL_PROGRAMS} USE_SOURCE_PERMISSIONS
    REGEX "/${name}/${name}$" EXCLUDE)
  # The executable as a target, so that `cmake --install --strip` and the package strip it.
  install(TARGETS ${name} DESTINATION ${MM_INSTALL_PROGRAMS}/${name})
  set(launcher ${CMAKE_BINARY_DIR}/launchers/${name})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launchers)
  file(CREATE_LINK ../${MM_INSTALL_PROGRAMS}/${name}/${name} ${launcher} SYMBOLIC)
  install(FILES ${launcher} DESTINATION ${MM_INSTALL_LAUNCHERS})
  set_property(GLOBAL APPEND PROPERTY MM_DELIVERABLES ${name})
endfunction()

# mm_add_menu_entry(<deliverable>
#   ICON <name>                          an icon made with mm_add_icon
#   CATEGORIES <main> <additional>...    freedesktop menu categories
#   NAME <English> <Afrikaans>           the menu names
#   COMMENT <English> <Afrikaans>)       the one-line descriptions
# Installs the desktop entry <MM_APP_ID>.<deliverable>.desktop that starts the deliverable's launcher.
function(mm_add_menu_entry deliverable)
  cmake_parse_arguments(ARG "" "ICON" "CATEGORIES;NAME;COMMENT" ${ARGN})
  foreach(pair NAME COMMENT)
    list(LENGTH ARG_${pair} n)
    if(NOT n EQUAL 2)
      message(FATAL_ERROR "mm_add_menu_entry(${deliverable}): ${pair} takes the English and the Afrikaans text")
    endif()
  endforeach()
  if(NOT ARG_ICON OR NOT ARG_CATEGORIES)
    message(FATAL_ERROR "mm_add_menu_entry(${deliverable}): ICON and CATEGORIES are required")
  endif()
  list(GET ARG_NAME 0 MENU_NAME)
  list(GET ARG_NAME 1 MENU_NAME_AF)
  list(GET ARG_COMMENT 0 MENU_COMMENT)
  list(GET ARG_COMMENT 1 MENU_COMMENT_AF)
  set(MENU_ICON ${ARG_ICON})
  list(JOIN ARG_CATEGORIES ";" MENU_CATEGORIES)
  set(MENU_DELIVERABLE ${deliverable})
  set(LAUNCHERS "@LAUNCHERS@")
  set(id ${MM_APP_ID}.${deliverable})
  # The launcher's absolute path is known only when installing (the package installs under /usr).
  set(template ${CMAKE_BINARY_DIR}/menu/${id}.desktop.in)
  set(entry ${CMAKE_BINARY_DIR}/menu/installed/${id}.desktop)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/menu-entry.desktop.in ${template} @ONLY)
  install(CODE "
    file(READ \"${template}\" text)
    string(REPLACE \"@LAUNCHERS@\" \"\${CMAKE_INSTALL_PREFIX}/${MM_INSTALL_LAUNCHERS}\" text \"\${text}\")
    file(WRITE \"${entry}\" \"\${text}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"${entry}\")")
  set_property(GLOBAL APPEND PROPERTY MM_MENU_ENTRIES ${id}.desktop)
endfunction()

# mm_add_icon(<name> <svg>): installs the SVG art as the hicolor theme's icon <name>, with PNG renderings
# of 48 and 256 pixels. An icon shared by several programs is made once.
function(mm_add_icon name svg)
  get_property(made GLOBAL PROPERTY MM_ICONS)
  if(name IN_LIST made)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY MM_ICONS ${name})
  get_filename_component(svg ${svg} ABSOLUTE)
  install(FILES ${svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${name}.svg)
  set(pngs)
  foreach(size 48 256)
    set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    _mm_render_pictures(${dir} png ${svg}:${size}x${size}:${name}.png)
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(icon_${name} ALL DEPENDS ${pngs})
endfunction()

# mm_program_files(<deliverable> [DEST <subfolder>] FILES ...)
# Copies data files (sources or generated files) into the deliverable's program folder at build time;
# part of the default build whether or not the deliverable's executable is defined yet.
function(mm_program_files name)
  cmake_parse_arguments(ARG "" "DEST" "FILES" ${ARGN})
  set(dir ${MM_PROGRAMS_DIR}/${name})
  if(ARG_DEST)
    set(dir ${dir}/${ARG_DEST})
  endif()
  set(outputs)
  foreach(f IN LISTS ARG_FILES)
    get_filename_component(fname ${f} NAME)
    get_filename_component(fabs ${f} ABSOLUTE)
    add_custom_command(OUTPUT ${dir}/${fname}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fabs} ${dir}/${fname}
      DEPENDS ${fabs} VERBATIM)
    list(APPEND outputs ${dir}/${fname})
  endforeach()
  string(MAKE_C_IDENTIFIER "${name}_${ARG_DEST}_${ARG_FILES}" tag)
  string(MD5 tag "${tag}")
  add_custom_target(${name}_files_${tag} ALL DEPENDS ${outputs})
endfunction()

# mm_add_gtest(<target> SOURCES ... [LIBS ...])
# A GoogleTest executable whose cases run headless (the test main picks the offscreen platform and silent
# audio), each with its own MM_SHARED_DIR and TMPDIR; in the sanitizer build the leak checker skips the
# system libraries' leaks listed in testsupport/lsan-suppressions.txt. The discovered tests' properties
# are one flat list of names and values, so ENVIRONMENT holds a single variable.
function(mm_add_gtest target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE mm_testmain ${ARG_LIBS})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testsupport/lsan-suppressions.txt"
      TIMEOUT 300)
endfunction()

# mm_add_benchmark(<target> [WINDOWS] SOURCES ... [LIBS ...]): a Google Benchmark executable in
# build/bench/; WINDOWS gives it the shared main of benchmarks that build windows.
function(mm_add_benchmark target)
  if(NOT MM_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE benchmark::benchmark ${ARG_LIBS})
  if(ARG_WINDOWS)
    # Benchmarks that build windows share one main: headless, silent, with fresh data folders.
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport/GuiBenchMain.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# mm_add_programs_target(): the target `programs`, every executable built into a program folder with the
# data and pictures of the program folders, and none of the tests, benchmarks and fuzz targets (what
# `make run` builds). Call it once, after every folder is added: it collects the default build's targets.
function(mm_add_programs_target)
  set(parts)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
      if(type STREQUAL "UTILITY" AND NOT excluded AND NOT target MATCHES "(_autogen|fuzz)")
        list(APPEND parts ${target})
      elseif(type STREQUAL "EXECUTABLE")
        get_target_property(out ${target} RUNTIME_OUTPUT_DIRECTORY)
        if(out MATCHES "^${MM_PROGRAMS_DIR}/")
          list(APPEND parts ${target})
        endif()
      endif()
    endforeach()
  endwhile()
  add_custom_target(programs)
  add_dependencies(programs ${parts})
endfunction()

# mm_add_game_list(): the library mm_allgames, the parameters entries of every game made with
# mm_add_game (testsupport/AllGames.h), for the tests, benchmarks and fuzz targets that go over all
# games. Call it once, after every game is added.
function(mm_add_game_list)
  get_property(games GLOBAL PROPERTY MM_GAMES)
  set(MM_GAME_INCLUDES "")
  set(MM_GAME_IDENTITIES "")
  set(libs)
  foreach(game IN LISTS games)
    string(APPEND MM_GAME_INCLUDES "#include \"games/${game}/GameIdentity.h\"\n")
    string(APPEND MM_GAME_IDENTITIES "${game}::identities(), ")
    list(APPEND libs ${game}_identity)
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/testsupport/AllGames.cpp.in ${CMAKE_BINARY_DIR}/allgames/AllGames.cpp
    @ONLY)
  add_library(mm_allgames STATIC ${CMAKE_BINARY_DIR}/allgames/AllGames.cpp
    ${PROJECT_SOURCE_DIR}/testsupport/AllGames.h)
  target_include_directories(mm_allgames PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(mm_allgames PUBLIC ${libs})
endfunction()

# format-check: fails when a C++ file of the project differs from .clang-format's layout.
function(mm_add_format_check)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/common/*.cpp ${CMAKE_SOURCE_DIR}/common/*.h
    ${CMAKE_SOURCE_DIR}/gameshell/*.cpp ${CMAKE_SOURCE_DIR}/gameshell/*.h
    ${CMAKE_SOURCE_DIR}/trainer/*.cpp ${CMAKE_SOURCE_DIR}/trainer/*.h
    ${CMAKE_SOURCE_DIR}/games/*.cpp ${CMAKE_SOURCE_DIR}/games/*.h
    ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h
    ${CMAKE_SOURCE_DIR}/testsupport/*.cpp ${CMAKE_SOURCE_DIR}/testsupport/*.h
    ${CMAKE_SOURCE_DIR}/outside/*.cpp ${CMAKE_SOURCE_DIR}/outside/*.h)
  find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
  if(CLANG_FORMAT)
    add_custom_target(format-check
      COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Checking the formatting" VERBATIM)
    add_custom_target(format
      COMMAND ${CLANG_FORMAT} -i ${sources}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
  endif()
endfunction()

# Renders SVG art at build time. Each picture is "<source.svg>:<width>x<height>[:<output name>]"; the
# output name defaults to the source's base name + .png (give a .jpg name for JPEG).
function(_mm_render_pictures out_dir out_var)
  set(outputs)
  foreach(spec IN LISTS ARGN)
    string(REPLACE ":" ";" parts "${spec}")
    list(LENGTH parts n)
    list(GET parts 0 src)
    list(GET parts 1 size)
    string(REPLACE "x" ";" wh "${size}")
    list(GET wh 0 w)
    list(GET wh 1 h)
    get_filename_component(src ${src} ABSOLUTE)
    if(n GREATER 2)
      list(GET parts 2 outname)
    else()
      get_filename_component(base ${src} NAME_WE)
      set(outname ${base}.png)
    endif()
    add_custom_command(OUTPUT ${out_dir}/${outname}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND mm_assetrender ${src} ${out_dir}/${outname} ${w} ${h}
      DEPENDS ${src} mm_assetrender VERBATIM)
    list(APPEND outputs ${out_dir}/${outname})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

# mm_add_pictures(<target> PREFIX <resource prefix> PICTURES <spec> ...)
# Renders the pictures and compiles them into <target> as Qt resources ":<prefix>/<output name>".
function(mm_add_pictures target)
  cmake_parse_arguments(ARG "" "PREFIX" "PICTURES" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/pictures${ARG_PREFIX})
  _mm_render_pictures(${dir} outputs ${ARG_PICTURES})
  set_source_files_properties(${outputs} PROPERTIES GENERATED TRUE)
  string(MAKE_C_IDENTIFIER "${target}${ARG_PREFIX}" rcname)
  qt_add_resources(${target} ${rcname} PREFIX ${ARG_PREFIX} BASE ${dir} FILES ${outputs})
endfunction()

# mm_program_pictures(<deliverable> [DEST <subfolder>] [TARGET <target>] PICTURES <spec> ...)
# Renders the pictures into the deliverable's program folder; TARGET names the target that makes them,
# so that programs and tests can depend on it.
function(mm_program_pictures name)
  cmake_parse_arguments(ARG "" "DEST;TARGET" "PICTURES" ${ARGN})
  set(dir ${MM_PROGRAMS_DIR}/${name})
  if(ARG_DEST)
    set(dir ${dir}/${ARG_DEST})
  endif()
  _mm_render_pictures(${dir} outputs ${ARG_PICTURES})
  string(MD5 tag "${name}${ARG_DEST}${ARG_PICTURES}")
  if(ARG_TARGET)
    set(tag_target ${ARG_TARGET})
  else()
    set(tag_target ${name}_pictures_${tag})
  endif()
  add_custom_target(${tag_target} ALL DEPENDS ${outputs})
endfunction()

# mm_add_translations(<target> TS_FILES <name>_<language code>.ts ... [SOURCES ...])
# Compiles the Qt Linguist catalogues at build time and embeds them in <target> as the resources
# ":/i18n/<name>_<language code>.qm" (see common/Language.h). The target `update_translations` refreshes
# the .ts files from the tr() texts of the sources. With SOURCES, a test <target>_catalogue_complete
# fails while a catalogue lacks a text of the sources, holds one they lost, or leaves one untranslated.
function(mm_add_translations target)
  cmake_parse_arguments(ARG "" "" "TS_FILES;SOURCES" ${ARGN})
  set(sources)
  if(ARG_SOURCES)
    set(sources SOURCES ${ARG_SOURCES})
  endif()
  qt_add_translations(${target} TS_FILES ${ARG_TS_FILES} ${sources} RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -locations none)
  if(NOT ARG_SOURCES OR NOT MM_BUILD_TESTS)
    return()
  endif()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_catalogue_sources.txt)
  set(absolute)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND absolute ${source})
  endforeach()
  list(JOIN absolute "\n" lines)
  file(GENERATE OUTPUT ${list_file} CONTENT "${lines}\n")
  foreach(ts IN LISTS ARG_TS_FILES)
    get_filename_component(ts ${ts} ABSOLUTE)
    get_filename_component(ts_name ${ts} NAME_WE)
    add_test(NAME ${target}_catalogue_complete_${ts_name}
      COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DTS=${ts} -DSOURCES_LIST=${list_file}
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/catalogue_check_${ts_name}
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake)
  endforeach()
endfunction()

# mm_add_program_credits(<target> <Debian package>...)
# Compiles the list of the work of others the target's program ships, by the Debian packages of
# credits.tsv, into the target as ":/program/ships.txt": its About box credits those (gameshell/SuiteInfo.h).
function(mm_add_program_credits target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_ships)
  list(JOIN ARGN "\n" lines)
  file(CONFIGURE OUTPUT ${dir}/ships.txt CONTENT "${lines}\n")
  qt_add_resources(${target} ${target}_ships PREFIX /program BASE ${dir} FILES ${dir}/ships.txt)
endfunction()

# mm_add_no_display_test(<program>)
# Started where no display answers, the program says so in one line and ends; and it answers --help and
# --version there (scripts/check-command-line.sh; the usage in English or Afrikaans).
function(mm_add_no_display_test program)
  add_test(NAME ${program}_command_line
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-command-line.sh $<TARGET_FILE:${program}> ${program} "(Usage|Gebruik)")
  set_tests_properties(${program}_command_line PROPERTIES TIMEOUT 120)
  add_test(NAME ${program}_without_display
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY DISPLAY=:64999
            $<TARGET_FILE:${program}>)
  set_tests_properties(${program}_without_display PROPERTIES
    PASS_REGULAR_EXPRESSION "^${program}: no display is reachable; start it from a desktop session.\n$"
    TIMEOUT 30)
endfunction()

# mm_add_game(<game>
#   DELIVERABLES <deliverable>...  the programs built from the game, each with its parameters entry
#                                  in the folder's GameIdentity.cpp (<game>::identities())
#   MODEL <source>...              rules, generation, scoring: <game>_model (QtCore only)
#   VIEW <source>...               the form on the game frame: <game>_view
#   ICON <svg>                     the program's icon, compiled in as ":/<game>/icon.png" and
#                                  installed in the icon theme for the menu
#   CATALOGUE <game>_af.ts         the Afrikaans texts of the game's tr() texts (English in the code)
#   [MENU COMMENT <English> <Afrikaans>          the menu entries: what the game is, in one line,
#         <deliverable> <English> <Afrikaans>...] and each deliverable's name in the menu; without
#                                  them a game is listed by its deliverable's name as a puzzle game
#   [PICTURES <svg>:<w>x<h>[:<name>]...]  rendered and compiled in as ":/<game>/<name>"
#   [PROGRAM_FILES <file>...])     copied into the program folder of every deliverable
# Each deliverable's About box credits the fonts and the dictionaries of its word lists (mm_add_program_credits).
# The one place where a game program is defined. Each deliverable is built from the game folder's
# main.cpp with MM_DELIVERABLE naming it, into build/programs/<deliverable>/, and gets the test
# <deliverable>_without_display, its install rules, launcher and menu entry. The folder's tests/ and
# fuzz/ (its fuzz targets, cmake/Fuzzing.cmake) are added when they exist; the game's start-up
# benchmark <game>_start_bench always.
function(mm_add_game game)
  cmake_parse_arguments(ARG "" "ICON;CATALOGUE" "DELIVERABLES;MODEL;VIEW;PICTURES;PROGRAM_FILES;MENU" ${ARGN})
  foreach(required DELIVERABLES MODEL VIEW ICON CATALOGUE)
    if(NOT ARG_${required})
      message(FATAL_ERROR "mm_add_game(${game}): ${required} is missing (see docs/adding-a-game.md)")
    endif()
  endforeach()
  cmake_parse_arguments(MENU "" "" "COMMENT;${ARG_DELIVERABLES}" ${ARG_MENU})
  if(NOT MENU_COMMENT)
    set(MENU_COMMENT "A puzzle game of Multiply Meadow" "'n Raaiselspeletjie van Multiply Meadow")
  endif()

  add_library(${game}_model STATIC ${ARG_MODEL})
  target_include_directories(${game}_model PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${game}_model PUBLIC mm_core)

  # The programs' parameters entries, apart from the form, for the tests that go over every game.
  add_library(${game}_identity STATIC GameIdentity.cpp GameIdentity.h)
  target_link_libraries(${game}_identity PUBLIC gameshell_model)
  set_property(GLOBAL APPEND PROPERTY MM_GAMES ${game})

  add_library(${game}_view STATIC ${ARG_VIEW})
  target_link_libraries(${game}_view PUBLIC ${game}_model ${game}_identity gameshell)
  mm_add_pictures(${game}_view PREFIX /${game} PICTURES ${ARG_PICTURES} ${ARG_ICON}:256x256:icon.png)
  mm_add_translations(${game}_view TS_FILES ${ARG_CATALOGUE} SOURCES ${ARG_MODEL} ${ARG_VIEW})

  foreach(deliverable IN LISTS ARG_DELIVERABLES)
    mm_add_program(${deliverable} SOURCES main.cpp LIBS ${game}_view)
    target_compile_definitions(${deliverable} PRIVATE MM_DELIVERABLE="${deliverable}")
    # Every game draws with the fonts; the word games' lists come from dictionaries (MM_SHIPS_<deliverable>,
    # set where the lists are made).
    get_property(ships GLOBAL PROPERTY MM_SHIPS_${deliverable})
    mm_add_program_credits(${deliverable} fonts-dejavu-core fonts-liberation2 ${ships})
    if(ARG_PROGRAM_FILES)
      mm_program_files(${deliverable} FILES ${ARG_PROGRAM_FILES})
    endif()
    if(NOT MENU_${deliverable})
      message(AUTHOR_WARNING "mm_add_game(${game}): MENU gives no menu names for ${deliverable}; "
        "the menu lists it by its program name (see docs/adding-a-game.md)")
      set(MENU_${deliverable} ${deliverable} ${deliverable})
    endif()
    mm_add_icon(${MM_APP_ID}.${game} ${ARG_ICON})
    mm_add_menu_entry(${deliverable} ICON ${MM_APP_ID}.${game} CATEGORIES Game LogicGame
      NAME ${MENU_${deliverable}} COMMENT ${MENU_COMMENT})
    if(MM_BUILD_TESTS)
      mm_add_no_display_test(${deliverable})
    endif()
  endforeach()

  if(MM_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/CMakeLists.txt)
    add_subdirectory(fuzz)
  endif()
  mm_add_start_benchmark(${game})
endfunction()

# mm_add_start_benchmark(<game>): the benchmark <game>_start_bench, each of the game's programs from
# the start of its process to its first frame beside a bare window (testsupport/StartBench.h).
function(mm_add_start_benchmark game)
  if(NOT MM_BUILD_BENCH)
    return()
  endif()
  set(MM_GAME ${game})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${game}_start_bench.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/gameshell/bench/GameStartBench.cpp.in ${source} @ONLY)
  mm_add_benchmark(${game}_start_bench WINDOWS SOURCES ${source} LIBS ${game}_view mm_benchsupport)
endfunction()
