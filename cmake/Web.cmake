# The web build: the common libraries, which Emscripten does not bring, and how a program is linked.

# Small counts for more than fast here: the programs are downloaded, and spend little of a frame in their own code.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
add_compile_options(-fwasm-exceptions)

# A library built from the source of its Debian package, which is fetched once.
function(library_from_source package source headers)
    set(folder ${PROJECT_SOURCE_DIR}/.cache/sources/${package})
    if(NOT EXISTS ${folder}/${source})
        message(STATUS "Fetching the source of ${package}")
        execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-source ${package} ${folder}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    add_library(${package} STATIC ${folder}/${source})
    target_compile_options(${package} PRIVATE -w)
    target_include_directories(${package} SYSTEM PUBLIC ${folder}/${headers})
endfunction()
library_from_source(fmtlib src/format.cc include)
library_from_source(pugixml src/pugixml.cpp src)

# Header-only libraries come through a folder of links: the rest of /usr/include must stay out of Emscripten's sight.
set(linked_headers ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${linked_headers})
foreach(library nlohmann stb)
    file(CREATE_LINK /usr/include/${library} ${linked_headers}/${library} SYMBOLIC)
endforeach()

add_library(common_libraries INTERFACE)
target_include_directories(common_libraries SYSTEM INTERFACE ${linked_headers})
target_link_libraries(common_libraries INTERFACE fmtlib pugixml)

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
