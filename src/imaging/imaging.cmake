# The imaging layer's libraries; only src/imaging includes their headers.
pkg_check_modules(IMAGING_LIBS REQUIRED IMPORTED_TARGET vips-cpp libturbojpeg libpng libraw_r exiv2 libheif)
pkg_check_modules(SECCOMP REQUIRED IMPORTED_TARGET libseccomp)

find_path(JXRLIB_INCLUDE_DIR JXRGlue.h PATH_SUFFIXES jxrlib REQUIRED)
find_library(JXRGLUE_LIBRARY jxrglue REQUIRED)
find_library(JPEGXR_LIBRARY jpegxr REQUIRED)
find_path(EMF2SVG_INCLUDE_DIR emf2svg.h REQUIRED)
find_path(GDCM_INCLUDE_DIR gdcmImageReader.h PATH_SUFFIXES gdcm-3.0 REQUIRED)
find_library(GDCM_MSFF_LIBRARY gdcmMSFF REQUIRED)
find_library(GDCM_DSED_LIBRARY gdcmDSED REQUIRED)
find_library(GDCM_COMMON_LIBRARY gdcmCommon REQUIRED)

target_include_directories(pelorix_imaging SYSTEM PRIVATE ${JXRLIB_INCLUDE_DIR} ${EMF2SVG_INCLUDE_DIR} ${GDCM_INCLUDE_DIR})
# jxrlib's headers need to be told they are built for a non-Windows ANSI system.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/imaging/jxrcodec.cpp PROPERTIES COMPILE_DEFINITIONS "__ANSI__;DISABLE_PERF_MEASUREMENT")
# QtGui for its image readers only (qtcodec.cpp); widgets stay out of the core.
target_link_libraries(pelorix_imaging PRIVATE Qt6::Gui)
target_link_libraries(pelorix_imaging PRIVATE PkgConfig::IMAGING_LIBS PkgConfig::SECCOMP ${JXRGLUE_LIBRARY} ${JPEGXR_LIBRARY}
  ${CMAKE_DL_LIBS} ${GDCM_MSFF_LIBRARY} ${GDCM_DSED_LIBRARY} ${GDCM_COMMON_LIBRARY})

# A libFuzzer target of the reader entry point, built only on demand (clang).
option(PELORIX_BUILD_FUZZ "Build the libFuzzer target of the image reader (needs clang)" OFF)
if(PELORIX_BUILD_FUZZ)
  target_compile_options(pelorix_imaging PRIVATE -fsanitize=fuzzer-no-link,address)
  add_executable(imagereader_fuzz ${CMAKE_SOURCE_DIR}/tests/fuzz/imagereader_fuzz.cpp)
  target_compile_options(imagereader_fuzz PRIVATE -fsanitize=fuzzer,address)
  target_link_options(imagereader_fuzz PRIVATE -fsanitize=fuzzer,address)
  target_link_libraries(imagereader_fuzz PRIVATE pelorix_imaging)
endif()
