# The web build: the common libraries, which Emscripten does not bring, and how a program is linked.

# Small counts for more than fast here: the programs are downloaded, and spend little of a frame in their own code.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
add_compile_options(-fwasm-exceptions)

# A library built from the source of its Debian package, which is fetched once: its first source, the folder of its
# headers, and any further sources.
function(library_from_source package source headers)
    set(folder ${PROJECT_SOURCE_DIR}/.cache/sources/${package})
    if(NOT EXISTS ${folder}/${source})
        message(STATUS "Fetching the source of ${package}")
        execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-source ${package} ${folder}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE more)
    add_library(${package} STATIC ${folder}/${source} ${more})
    target_compile_options(${package} PRIVATE -w)
    target_include_directories(${package} SYSTEM PUBLIC ${folder}/${headers})
endfunction()
library_from_source(fmtlib src/format.cc include)
library_from_source(pugixml src/pugixml.cpp src)
# Two of them are written in C.
enable_language(C)
# Normalisation, grapheme clusters and case.
library_from_source(utf8proc utf8proc.c .)
target_compile_definitions(utf8proc PUBLIC UTF8PROC_STATIC)
# The bidirectional algorithm. Its tables come generated in the source; the one header that a build writes is here.
library_from_source(fribidi lib/fribidi-bidi.c lib
    lib/fribidi.c lib/fribidi-bidi-types.c lib/fribidi-brackets.c lib/fribidi-mirroring.c lib/fribidi-run.c
    lib/fribidi-joining-types.c lib/fribidi-char-sets.c lib/fribidi-char-sets-utf8.c lib/fribidi-char-sets-cap-rtl.c
    lib/fribidi-char-sets-cp1255.c lib/fribidi-char-sets-cp1256.c lib/fribidi-char-sets-iso8859-6.c
    lib/fribidi-char-sets-iso8859-8.c lib/fribidi-deprecated.c lib/fribidi-joining.c lib/fribidi-arabic.c
    lib/fribidi-shape.c)
set(fribidi_config ${CMAKE_BINARY_DIR}/fribidi-config)
file(MAKE_DIRECTORY ${fribidi_config})
file(WRITE ${fribidi_config}/fribidi-config.h [=[
#ifndef FRIBIDI_CONFIG_H
#define FRIBIDI_CONFIG_H
#define FRIBIDI "fribidi"
#define FRIBIDI_NAME "GNU FriBidi"
#define FRIBIDI_BUGREPORT ""
#define FRIBIDI_VERSION "1.0.8"
#define FRIBIDI_MAJOR_VERSION 1
#define FRIBIDI_MINOR_VERSION 0
#define FRIBIDI_MICRO_VERSION 8
#define FRIBIDI_INTERFACE_VERSION 4
#define FRIBIDI_INTERFACE_VERSION_STRING "4"
#define FRIBIDI_SIZEOF_INT 4
#endif
]=])
target_include_directories(fribidi SYSTEM PUBLIC ${fribidi_config})
target_compile_definitions(fribidi PRIVATE HAVE_STDLIB_H=1 HAVE_STRING_H=1 STDC_HEADERS=1 HAVE_STRINGIZE=1)

# Header-only libraries come through a folder of links: the rest of /usr/include must stay out of Emscripten's sight.
set(linked_headers ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${linked_headers})
foreach(library nlohmann stb)
    file(CREATE_LINK /usr/include/${library} ${linked_headers}/${library} SYMBOLIC)
endforeach()

add_library(common_libraries INTERFACE)
target_include_directories(common_libraries SYSTEM INTERFACE ${linked_headers})
target_link_libraries(common_libraries INTERFACE fmtlib pugixml utf8proc fribidi)

# vuzido_web_program(<name> <source> [<library>...])
# bin/<name>.js and bin/<name>.wasm, for Vuzido.start({program: "<name>"}) of web/host.js.
function(vuzido_web_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE host_web ${ARGN})
    target_link_options(${name} PRIVATE
        -fwasm-exceptions --bind
        -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=createProgram -sINVOKE_RUN=0
        -sEXPORTED_RUNTIME_METHODS=callMain,GL
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0)
endfunction()
