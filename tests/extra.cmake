# Tests of the sandpath executable itself.

# The real window under Xvfb with Mesa's software GL: save a frame and check
# it is the requested size and not blank. Skipped (77) without xvfb-run.
set(render_shot ${CMAKE_CURRENT_BINARY_DIR}/render_screenshot.png)
add_test(NAME render_screenshot_xvfb
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed'; exit 77; }
rm -f \"$2\"
xvfb-run -a -s '-screen 0 1280x1024x24' \"$1\" --frames 5 --size 540x960 --screenshot \"$2\" || exit 1
\"$1\" --check-screenshot \"$2\" --size 540x960"
    sh $<TARGET_FILE:sandpath> ${render_shot})
set_tests_properties(render_screenshot_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 120
  # Mesa and SDL keep allocations until exit.
  ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0")

add_test(NAME render_app_help
  COMMAND sh -c "\"$1\" --help | grep -q -- '--screenshot FILE'" sh $<TARGET_FILE:sandpath>)

add_test(NAME render_app_headless_frames COMMAND sandpath --headless --frames 3)

# Usage errors exit with 2 and say what was wrong.
foreach(case "bogus;--bogus" "frames;--frames;-1" "size;--size;540by960" "missing_value;--screenshot"
    "screenshot_of_no_frame;--frames;0;--screenshot;x.png")
  list(POP_FRONT case name)
  add_test(NAME render_app_usage_${name}
    COMMAND sh -c "out=$(\"$@\" 2>&1); rc=$?; echo \"$out\"; test $rc -eq 2 && echo \"$out\" | grep -q 'see --help'"
      sh $<TARGET_FILE:sandpath> ${case})
endforeach()

# Whole levels played headless (needs every game library).
set(runtime_app_libs sandpath_engine)
foreach(dir core miners objects store screens meta editor monetisation)
  if(TARGET sandpath_${dir})
    list(APPEND runtime_app_libs sandpath_${dir})
  endif()
endforeach()
sandpath_tests(app DEPS ${runtime_app_libs})
