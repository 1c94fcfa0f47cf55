# xvfb-run -a takes the first display number without a lock file, so two
# entries starting at once can take the same one and the first to end closes
# the other's display mid-run: each entry searches from a number of its own.
set(xvfb_display 100)
macro(next_xvfb_display)
  math(EXPR xvfb_display "${xvfb_display} + 10")
endmacro()

# Tests of the sandpath executable itself.

# The real window under Xvfb with Mesa's software GL: save a frame and check
# it is the requested size and not blank; by then the first level shows.
# Skipped (77) without xvfb-run.
set(render_shot ${CMAKE_CURRENT_BINARY_DIR}/render_screenshot.png)
next_xvfb_display()
add_test(NAME render_screenshot_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
rm -f \"$2\"
xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x1024x24' \"$1\" --frames 30 --size 540x960 --screenshot \"$2\" || exit 1
\"$1\" --check-screenshot \"$2\" --size 540x960"
    sh $<TARGET_FILE:sandpath> ${render_shot})
set_tests_properties(render_screenshot_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 120
  # Mesa and SDL keep allocations until exit.
  ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-shot")

# Scripted touches in the window on a new player's first level: two taps read
# the tutorial dialog, then a stroke along the hand's path cuts the miner's way
# to the exit (the PNG stays for a look).
set(dig_shot ${CMAKE_CURRENT_BINARY_DIR}/render_dig_screenshot.png)
next_xvfb_display()
add_test(NAME render_dig_screenshot_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
rm -rf \"$2\" \"$3\"
xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x1024x24' \"$1\" --data-dir \"$3\" --frames 90 --size 540x960 --dig '20,50' --dig '20,50' --dig '20,43 38,43' --screenshot \"$2\" || exit 1
\"$1\" --check-screenshot \"$2\" --size 540x960 && test -f \"$3/PlayerDB.db\""
    sh $<TARGET_FILE:sandpath> ${dig_shot} ${CMAKE_CURRENT_BINARY_DIR}/dig-shot-data)
set_tests_properties(render_dig_screenshot_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 120
  ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0")

next_xvfb_display()
add_test(NAME render_app_help
  COMMAND sh -c "\"$1\" --help | grep -q -- '--screenshot FILE'" sh $<TARGET_FILE:sandpath>)

next_xvfb_display()
add_test(NAME render_app_headless_frames COMMAND sandpath --headless --frames 3)
# Frame times and draws at exit, one line; the null renderer draws the level too.
next_xvfb_display()
add_test(NAME render_app_frame_stats
  COMMAND sh -c "\"$1\" --headless --frames 40 --frame-stats | grep -Eq '^frames 40, frame ms p50 [0-9.]+ p95 [0-9.]+ p99 [0-9.]+, draws last [1-9][0-9]* max [1-9]'"
    sh $<TARGET_FILE:sandpath>)
set_tests_properties(render_app_frame_stats PROPERTIES
  ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-frame-stats")
# The game's files go to $XDG_DATA_HOME/sandpath when no --data-dir is given.
set_tests_properties(render_app_headless_frames PROPERTIES
  ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-frames")
next_xvfb_display()
add_test(NAME render_app_data_folder_from_xdg
  COMMAND sh -c "rm -rf \"$2\" && XDG_DATA_HOME=\"$2\" \"$1\" --headless --frames 30 && test -f \"$2/sandpath/LocalDB001.db\""
    sh $<TARGET_FILE:sandpath> ${CMAKE_CURRENT_BINARY_DIR}/xdg-check)
next_xvfb_display()
add_test(NAME render_app_no_data_folder
  COMMAND sh -c "out=$(env -u HOME -u XDG_DATA_HOME \"$1\" --headless --frames 1 2>&1); rc=$?; echo \"$out\"; test $rc -eq 1 && echo \"$out\" | grep -q -- '--data-dir'"
    sh $<TARGET_FILE:sandpath>)

# Usage errors exit with 2 and say what was wrong.
foreach(case "bogus;--bogus" "frames;--frames;-1" "size;--size;540by960" "missing_value;--screenshot"
    "screenshot_of_no_frame;--frames;0;--screenshot;x.png"
    "record_without_level;--headless;--record;r.txt"
    "solution_with_dig;--headless;--level;l.json;--solution;s.txt;--dig;1,1"
    "frame_stats_of_level_run;--headless;--level;l.json;--frame-stats")
  list(POP_FRONT case name)
  next_xvfb_display()
  add_test(NAME render_app_usage_${name}
    COMMAND sh -c "out=$(\"$@\" 2>&1); rc=$?; echo \"$out\"; test $rc -eq 2 && echo \"$out\" | grep -q 'see --help'"
      sh $<TARGET_FILE:sandpath> ${case})
endforeach()

# Some tests run the game itself as a process.
target_compile_definitions(app_tests PRIVATE SANDPATH_EXE="$<TARGET_FILE:sandpath>")
add_dependencies(app_tests sandpath)

# A solution file that is not there, or not a file: one line, exit 2.
foreach(case "missing;${CMAKE_CURRENT_BINARY_DIR}/no-such-solution.txt" "dev_zero;/dev/zero")
  list(POP_FRONT case name path)
  add_test(NAME runtime_app_solution_${name}
    COMMAND sh -c "out=$(\"$1\" --headless --level \"$2\" --solution \"$3\" 2>&1); rc=$?; echo \"$out\"; test $rc -eq 2 && test $(echo \"$out\" | wc -l) -eq 1 && echo \"$out\" | grep -q 'cannot be read'"
      sh $<TARGET_FILE:sandpath> ${PROJECT_SOURCE_DIR}/content/levels/1051.json ${path})
endforeach()
# The strokes of a won run, recorded to a file, win again when played back.
add_test(NAME runtime_app_record_and_replay
  COMMAND sh -c "rm -f \"$3\" && \"$1\" --headless --level \"$2\" --dig '8,23 32,23' --dig '8,27 32,27' --record \"$3\" && \"$1\" --headless --level \"$2\" --solution \"$3\" --json | grep -q '\"result\":\"won\"'"
    sh $<TARGET_FILE:sandpath> ${PROJECT_SOURCE_DIR}/content/levels/1051.json ${CMAKE_CURRENT_BINARY_DIR}/recorded-1051.txt)

# A level file played through the app's frame loop prints the same outcome
# line at any --fps; in the real window (under Xvfb) as well.
add_test(NAME runtime_app_level_same_outcome_at_any_fps
  COMMAND sh -c "set -e; for fps in 20 144; do \"$1\" --headless --level \"$2\" --dig '8,23 32,23' --dig '8,27 32,27' --fps $fps --json | tail -1; done > \"$3\"; sort -u \"$3\" | wc -l | grep -qx 1; grep -q '\"result\":\"won\"' \"$3\""
    sh $<TARGET_FILE:sandpath> ${PROJECT_SOURCE_DIR}/content/levels/1051.json ${CMAKE_CURRENT_BINARY_DIR}/level-fps-outcomes.txt)
next_xvfb_display()
add_test(NAME render_level_window_outcome_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
headless=$(\"$1\" --headless --level \"$2\" --dig '8,23 32,23' --dig '8,27 32,27' --json | tail -1)
window=$(xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x1024x24' \"$1\" --level \"$2\" --dig '8,23 32,23' --dig '8,27 32,27' --fps 30 --json 2>/dev/null | tail -1)
echo \"headless $headless\"; echo \"window   $window\"; test \"$headless\" = \"$window\""
    sh $<TARGET_FILE:sandpath> ${PROJECT_SOURCE_DIR}/content/levels/1051.json)
set_tests_properties(render_level_window_outcome_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 240
  ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0")

# The content build on a copy of content/ changed by `setup` (a shell
# command; $2 is the copy): it fails with exit 1, its message holds `expect`
# and it leaves no half-built file behind.
function(content_builder_test name setup expect)
  add_test(NAME content_builder_${name}
    COMMAND sh -c "rm -rf \"$2\" && cp -r \"$1\" \"$2\" && ${setup} && out=$(\"$3\" \"$2\" \"$2/out\" 2>&1); rc=$?; echo \"$out\"; test $rc -eq 1 && echo \"$out\" | grep -q \"${expect}\" && ! ls \"$2/out\" | grep -q building"
      sh ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/content-${name} $<TARGET_FILE:sandpath_content_builder>)
endfunction()
# What a player sees, screenshot by screenshot: every prop kind reads as what
# it is and every stage shows its own sand and rock (tests/app/LooksScreenshotTest).
next_xvfb_display()
add_test(NAME render_looks_screenshots_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x1024x24' \"$1\" --gtest_filter='*LooksShot*'"
    sh $<TARGET_FILE:app_tests>)
# The main menu and the stage picker on three phone shapes (tests/app/MenuScreenshotTest).
next_xvfb_display()
add_test(NAME render_menu_screenshots_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x1280x24' \"$1\" --gtest_filter='*MenuShot*'"
    sh $<TARGET_FILE:app_tests>)
# Their pictures go to this build's folder, not a /tmp another build's run shares.
set_tests_properties(render_menu_screenshots_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 300
  ENVIRONMENT "SANDPATH_WINDOW_SHOTS=1;LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0;SANDPATH_SOURCE_DIR=${PROJECT_SOURCE_DIR};TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")
set_tests_properties(render_looks_screenshots_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 300
  ENVIRONMENT "SANDPATH_WINDOW_SHOTS=1;LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0;SANDPATH_SOURCE_DIR=${PROJECT_SOURCE_DIR};TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")

# Every popup, alert, tooltip, advert placeholder and the consent dialog over
# the main menu on two screen shapes (tests/app/PopupScreenshotTest).
next_xvfb_display()
add_test(NAME render_popup_screenshots_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x2048x24' \"$1\" --gtest_filter='*PopupShot*'"
    sh $<TARGET_FILE:app_tests>)
set_tests_properties(render_popup_screenshots_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 300
  ENVIRONMENT "SANDPATH_WINDOW_SHOTS=1;LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0;SANDPATH_SOURCE_DIR=${PROJECT_SOURCE_DIR};TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")

# A faulty solution file names it.
content_builder_test(solution_unreadable "printf nope > \"$2/solutions/1051.txt\"" "solutions/1051.txt")
content_builder_test(solution_no_level "printf '{\"sectionList\":[{}]}' > \"$2/solutions/9999.txt\"" "solutions/9999.txt")
# A level field of the wrong type or out of range names the file and the field.
content_builder_test(level_stage_text "sed -i 's/\"stage_id\": [0-9]*/\"stage_id\": \"x\"/' \"$2/levels/1051.json\""
  "levels/1051.json: .stage_id. must be a whole number")
content_builder_test(level_id_huge "sed -i 's/\"id\": [0-9]*/\"id\": 1e38/' \"$2/levels/1051.json\""
  "levels/1051.json: .id. must be a whole number")

# An installed game whose packaged content is broken: the run says why and
# exits 1, not 0.
next_xvfb_display()
add_test(NAME render_app_content_not_installed
  COMMAND sh -c "rm -rf \"$2\" && mkdir -p \"$2/content\" && cp \"$1\" \"$2/sandpath\" && echo garbage > \"$2/content/LocalDB001.db\" && out=$(\"$2/sandpath\" --headless --data-dir \"$2/data\" --frames 60 2>&1); rc=$?; echo \"$out\"; test $rc -eq 1 && echo \"$out\" | grep -q \"the game's files cannot be read\""
    sh $<TARGET_FILE:sandpath> ${CMAKE_CURRENT_BINARY_DIR}/broken-install)

# A full disk during a win: the player is told, nothing is split (skipped
# where no small tmpfs can be mounted).
add_test(NAME runtime_app_full_disk
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/full-disk.sh $<TARGET_FILE:sandpath> ${CMAKE_CURRENT_BINARY_DIR}/full-disk)
set_tests_properties(runtime_app_full_disk PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# The in-level display on four screens, two with a notch's safe area: every
# part of it switched on and its laid-out rectangles checked (inside the screen
# and the safe area, no two texts or controls overlapping, the buttons the same
# share of the width); the PNGs stay for a look.
foreach(case "360x640;0,0,0,0" "540x960;0,24,0,40" "1080x1920;0,60,0,96" "768x1024;0,0,0,0")
  list(POP_FRONT case size insets)
  set(layout_shot ${CMAKE_CURRENT_BINARY_DIR}/layout_${size}.png)
  next_xvfb_display()
  add_test(NAME render_layout_${size}_xvfb
    COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
rm -rf \"$2\" \"$3\"
xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x2048x24' \"$1\" --data-dir \"$3\" --frames 45 --size $4 --safe-area $5 --layout-check --screenshot \"$2\" || exit 1
\"$1\" --check-screenshot \"$2\" --size $4"
      sh $<TARGET_FILE:sandpath> ${layout_shot} ${CMAKE_CURRENT_BINARY_DIR}/layout-data-${size} ${size} ${insets})
  set_tests_properties(render_layout_${size}_xvfb PROPERTIES
    SKIP_RETURN_CODE 77
    TIMEOUT 120
    ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0")
endforeach()
# The level-complete and game-over screens on three screen shapes (9:16, a
# notched 9:19.5 and 3:4): the first level played to each result, the screen's
# laid-out rectangles checked like the display's, on the frame the run ends
# with (--frames only bounds it); the PNGs stay for a look.
foreach(result won lost)
  foreach(case "540x960;0,0,0,0" "540x1170;0,34,0,44" "768x1024;0,0,0,0")
    list(POP_FRONT case size insets)
    set(result_shot ${CMAKE_CURRENT_BINARY_DIR}/result_${result}_${size}.png)
    next_xvfb_display()
    add_test(NAME render_result_${result}_${size}_xvfb
      COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
rm -rf \"$2\" \"$3\"
xvfb-run -a -n ${xvfb_display} -s '-screen 0 1280x2048x24' \"$1\" --data-dir \"$3\" --frames 900 --size $4 --safe-area $5 --result $6 --screenshot \"$2\" || { rc=$?; echo \"sandpath exited with $rc\"; exit 1; }
\"$1\" --check-screenshot \"$2\" --size $4"
        sh $<TARGET_FILE:sandpath> ${result_shot} ${CMAKE_CURRENT_BINARY_DIR}/result-data-${result}-${size} ${size} ${insets} ${result})
    set_tests_properties(render_result_${result}_${size}_xvfb PROPERTIES
      SKIP_RETURN_CODE 77
      TIMEOUT 120
      ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0")
  endforeach()
endforeach()
