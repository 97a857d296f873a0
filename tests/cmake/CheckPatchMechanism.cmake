# Runs the framework-patch step of the configure on a small project of its own: a patch that
# applies is applied to the private copy, and one that no longer applies stops the configure with
# a message that names it, leaving no half-patched copy behind.
#
# cmake -DCORVANE_SOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P CheckPatchMechanism.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
set(project "${WORK_DIR}/project")
file(MAKE_DIRECTORY "${project}/modules/juce_core" "${project}/patches/juce")
file(WRITE "${project}/modules/juce_core/guarded.h" "one\ntwo\nthree\n")
file(WRITE "${project}/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.22)
project(PatchMechanismCheck NONE)
set(JUCE_MODULES_DIR \"\${CMAKE_CURRENT_SOURCE_DIR}/modules\")
set(JUCE_VERSION 7.0.5)
include(\"${CORVANE_SOURCE_DIR}/cmake/JucePatches.cmake\")
corvane_use_patched_juce()
file(WRITE \"\${CMAKE_BINARY_DIR}/patched-at\" \"\${JUCE_MODULES_DIR}\")
")

function(configure_check name expect_success)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${WORK_DIR}/build-${name}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expect_success AND NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: the configure failed:\n${output}")
    elseif(NOT expect_success AND result EQUAL 0)
        message(FATAL_ERROR "${name}: the configure went on with a patch that does not apply:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# A patch that applies.
file(WRITE "${project}/patches/juce/01-applies.patch"
"--- a/juce_core/guarded.h
+++ b/juce_core/guarded.h
@@ -1,3 +1,3 @@
 one
-two
+TWO
 three
")
configure_check(applies TRUE)
file(READ "${WORK_DIR}/build-applies/patched-at" copy)
file(READ "${copy}/juce_core/guarded.h" patched)
if(NOT patched STREQUAL "one\nTWO\nthree\n")
    message(FATAL_ERROR "The patch was not applied to the copy at ${copy}: ${patched}")
endif()
file(READ "${project}/modules/juce_core/guarded.h" original)
if(NOT original STREQUAL "one\ntwo\nthree\n")
    message(FATAL_ERROR "The framework's own files were changed")
endif()

# The same patch set with one patch whose lines the framework no longer has.
file(WRITE "${project}/patches/juce/02-stale.patch"
"--- a/juce_core/guarded.h
+++ b/juce_core/guarded.h
@@ -1,3 +1,3 @@
 one
-four
+FOUR
 three
")
configure_check(stale FALSE)
if(NOT output MATCHES "02-stale.patch' no longer applies")
    message(FATAL_ERROR "The configure stopped without naming the patch:\n${output}")
endif()
file(GLOB left "${WORK_DIR}/build-stale/juce-patched/*")
if(left)
    message(FATAL_ERROR "A half-patched copy was left behind: ${left}")
endif()
file(REMOVE "${project}/patches/juce/02-stale.patch")

# A patch file with nothing in it (empty, or cut short) applies nothing: as stale as one that fails.
file(WRITE "${project}/patches/juce/03-empty.patch" "")
configure_check(empty FALSE)
if(NOT output MATCHES "03-empty.patch' no longer applies")
    message(FATAL_ERROR "The configure took an empty patch as applied:\n${output}")
endif()
file(REMOVE "${project}/patches/juce/03-empty.patch")

# The package updated in place under the same version: the build that already has a copy meets the
# new files, and a patch whose context the package changed is refused, never applied with fuzz.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(WRITE "${project}/modules/juce_core/guarded.h" "ONE\ntwo\nthree\n")
configure_check(applies FALSE)
if(NOT output MATCHES "01-applies.patch' no longer applies")
    message(FATAL_ERROR "A patch whose context changed was applied or the old copy kept:\n${output}")
endif()

message(STATUS "The patch that applies was applied; stale, empty and out-of-context ones stopped the configure.")
