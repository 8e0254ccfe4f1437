# The compiler's cross-reference index of the sources the program embeds,
# which makes each name in the code window a link to its declaration. libclang
# parses each file with its own compile command: the index needs only
# compile_commands.json, written at configure time, so it is made while the
# build compiles. TABLORAMA_CROSS_REFERENCES_FILE names it.
#
# Another build tree of the same sources can copy the index that one has made
# (TABLORAMA_CROSS_REFERENCES): the paths in it are relative to the sources.

set(TABLORAMA_CROSS_REFERENCES "" CACHE FILEPATH
    "An index made by another build tree of the same sources, copied instead of running libclang")

function(tablorama_cross_references)
    set(index ${PROJECT_BINARY_DIR}/introspection/cross-references.txt)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/introspection)
    if(TABLORAMA_CROSS_REFERENCES)
        if(NOT EXISTS "${TABLORAMA_CROSS_REFERENCES}")
            message(FATAL_ERROR "TABLORAMA_CROSS_REFERENCES names no file: ${TABLORAMA_CROSS_REFERENCES}")
        endif()
        add_custom_command(OUTPUT ${index}
            COMMAND ${CMAKE_COMMAND} -E copy ${TABLORAMA_CROSS_REFERENCES} ${index}
            DEPENDS ${TABLORAMA_CROSS_REFERENCES}
            COMMENT "Copying the cross-references from ${TABLORAMA_CROSS_REFERENCES}"
            VERBATIM)
        message(STATUS "Cross-references: reused from ${TABLORAMA_CROSS_REFERENCES}")
    else()
        # Debian's module belongs to its own Python: a pyenv or venv one on
        # PATH does not have it.
        find_program(TABLORAMA_PATH_PYTHON3 python3)
        foreach(candidate IN ITEMS ${TABLORAMA_CLANG_PYTHON} /usr/bin/python3 ${TABLORAMA_PATH_PYTHON3})
            execute_process(COMMAND ${candidate} -c "import clang.cindex; clang.cindex.conf.lib"
                            RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
            if(failed STREQUAL "0")
                set(python ${candidate})
                break()
            endif()
        endforeach()
        if(NOT python)
            message(FATAL_ERROR "The code window's links need libclang's Python module: install python3-clang-14")
        endif()
        set(TABLORAMA_CLANG_PYTHON ${python} CACHE FILEPATH "A Python 3 that can import clang.cindex" FORCE)

        set(folders platform app program introspection)
        file(GLOB windows LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/U*)
        set(patterns)
        # Not on compile_commands.json, which every configure writes again:
        # the flags come from these lists.
        set(lists ${PROJECT_SOURCE_DIR}/CMakeLists.txt)
        foreach(folder IN LISTS folders windows)
            list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
            if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
                list(APPEND lists ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            endif()
        endforeach()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
        set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_cross_references.py)
        add_custom_command(OUTPUT ${index}
            COMMAND ${python} -B ${script} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/compile_commands.json ${index}
            DEPENDS ${script} ${sources} ${lists}
            COMMENT "Indexing the embedded sources' names with libclang"
            VERBATIM)
        message(STATUS "Cross-references: made by libclang (${python})")
    endif()
    add_custom_target(tablorama_cross_references ALL DEPENDS ${index})
    set(TABLORAMA_CROSS_REFERENCES_FILE ${index} PARENT_SCOPE)
endfunction()

tablorama_cross_references()
