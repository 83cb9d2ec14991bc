# The libraries that game code uses on every host. A library that only one folder needs is found in that folder.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
# Normalisation, grapheme clusters and case; the bidirectional algorithm.
pkg_check_modules(UNICODE REQUIRED IMPORTED_TARGET libutf8proc fribidi)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json pugixml::pugixml PkgConfig::UNICODE)
