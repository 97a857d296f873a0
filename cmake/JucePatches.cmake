# The framework stays Debian's package. The few mends the product needs in the framework's own code
# live as patch files in patches/juce; at configure time they are applied to a private copy of the
# package's modules, and every framework target is pointed at that copy. The copy's folder is named
# by a digest of the package's version and the patches, so a changed patch set gets a fresh copy and
# a full rebuild of the framework, never a mix of old and new objects.
#
# Call once, right after find_package(JUCE).
function(corvane_use_patched_juce)
    set(original "${JUCE_MODULES_DIR}")
    if(original MATCHES "/juce-patched/" AND DEFINED CACHE{CORVANE_JUCE_ORIGINAL_MODULES_DIR})
        set(original "${CORVANE_JUCE_ORIGINAL_MODULES_DIR}")
    endif()
    set(CORVANE_JUCE_ORIGINAL_MODULES_DIR "${original}" CACHE INTERNAL "Debian's JUCE modules")

    # Glob characters in the checkout's path are taken literally.
    string(REGEX REPLACE "([][*?])" "[\\1]" patch_dir "${PROJECT_SOURCE_DIR}/patches/juce")
    file(GLOB patches CONFIGURE_DEPENDS "${patch_dir}/*.patch")
    list(SORT patches)
    # An edited patch re-runs the configure, as an added or removed one does.
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patches})

    set(fingerprint "JUCE ${JUCE_VERSION} at ${original}\n")
    # The package's files themselves: an update of the package under the same version and path
    # gets a fresh copy (and meets the patches again).
    file(GLOB_RECURSE originals "${original}/*")
    set(package_list "")
    foreach(f IN LISTS originals)
        file(TIMESTAMP "${f}" stamp "%s" UTC)
        string(APPEND package_list "${f} ${stamp}\n")
    endforeach()
    string(SHA256 package_digest "${package_list}")
    string(APPEND fingerprint "package ${package_digest}\n")
    foreach(patch IN LISTS patches)
        file(SHA256 "${patch}" digest)
        get_filename_component(name "${patch}" NAME)
        string(APPEND fingerprint "${name} ${digest}\n")
    endforeach()
    string(SHA256 key "${fingerprint}")
    string(SUBSTRING "${key}" 0 12 key)

    set(root "${CMAKE_BINARY_DIR}/juce-patched")
    set(copy "${root}/${key}/modules")
    # Two configures of one build folder at once (an IDE's and a terminal's) take turns here.
    file(LOCK "${CMAKE_BINARY_DIR}/juce-patched.lock" GUARD FUNCTION TIMEOUT 600)
    if(NOT EXISTS "${root}/${key}/applied")
        if(CORVANE_PATCH_PROGRAM AND NOT EXISTS "${CORVANE_PATCH_PROGRAM}")
            unset(CORVANE_PATCH_PROGRAM CACHE)
        endif()
        find_program(CORVANE_PATCH_PROGRAM patch)
        if(NOT CORVANE_PATCH_PROGRAM)
            message(FATAL_ERROR "The 'patch' program is needed to apply the framework's patches (apt-get install patch).")
        endif()
        file(REMOVE_RECURSE "${root}")
        file(COPY "${original}/" DESTINATION "${copy}")
        foreach(patch IN LISTS patches)
            get_filename_component(name "${patch}" NAME)
            # --dry-run first, so a patch that no longer applies leaves nothing half-applied behind.
            foreach(mode --dry-run "")
                execute_process(
                    COMMAND "${CORVANE_PATCH_PROGRAM}" -p1 --forward --batch --fuzz=0 --no-backup-if-mismatch
                            ${mode} -d "${copy}" -i "${patch}"
                    RESULT_VARIABLE result
                    OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
                # A patch file that changes nothing (empty, cut short) is as stale as one that fails.
                if(result EQUAL 0 AND NOT output MATCHES "(patching|checking) file")
                    set(result "no change")
                endif()
                if(NOT result EQUAL 0)
                    file(REMOVE_RECURSE "${root}")
                    message(FATAL_ERROR
                        "The framework patch '${name}' no longer applies to JUCE ${JUCE_VERSION} "
                        "(${original}). The framework package has changed: check whether it still has "
                        "the fault the patch guards against, then update or remove the patch.\n${output}")
                endif()
            endforeach()
            message(STATUS "Framework patch applied: ${name}")
        endforeach()
        file(WRITE "${root}/${key}/applied" "${fingerprint}")
    endif()

    # Point every framework target (module, wrapper and header targets alike) at the patched copy.
    get_property(targets DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        foreach(property INTERFACE_SOURCES INTERFACE_INCLUDE_DIRECTORIES INTERFACE_JUCE_MODULE_PATH
                         INTERFACE_JUCE_MODULE_SOURCES INTERFACE_JUCE_MODULE_HEADERS)
            get_target_property(value "${target}" ${property})
            if(value)
                string(REPLACE "${original}" "${copy}" patched "${value}")
                if(NOT patched STREQUAL value)
                    set_property(TARGET "${target}" PROPERTY ${property} "${patched}")
                endif()
            endif()
        endforeach()
    endforeach()
    set(JUCE_MODULES_DIR "${copy}" CACHE INTERNAL "The path to JUCE modules (patched copy)")
    set(JUCE_MODULES_DIR "${copy}" PARENT_SCOPE)
endfunction()
