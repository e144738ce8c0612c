# The game as a web page: lanternvale.html, .js, .wasm and .data (the content, the font and the
# page's own scripts), built with emscripten from the same src/ tree as the desktop game.
#
# The desktop dependencies are stood in for here: header-only ones from the host's include folder,
# Bullet compiled from its Debian source (scripts/setup-web.sh fetches it), OpenAL and WebGL 2 from
# emscripten itself. Targets that need SDL (the desktop window, its input and its main) stay out of
# the build; the web back-ends in src/platform/*/web/ take their place.
set(LV_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
set(LV_WEB_SRC_DIR ${PROJECT_SOURCE_DIR}/third_party/web-src CACHE PATH "Debian sources fetched by setup-web.sh")
set(LV_WEB_FONT /usr/share/fonts/truetype/nanum/NanumGothic.ttf CACHE FILEPATH "The font packed with the page")
set(LV_HOST_INCLUDE /usr/include CACHE PATH "Where the header-only libraries are installed")

# The game throws and catches (bad content, failed loads): emscripten leaves exceptions off unless
# told. WebAssembly's own exceptions cost nothing until thrown, unlike the JavaScript-based kind.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# This clang reads std:: coroutines through its experimental names (web/include/coroutine).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Clang alone warns of '&' between checks that are meant to run both (each reports its own problem).
add_compile_options(-Wno-bitwise-instead-of-logical)
# Before the toolchain's own headers: the few standard headers this emscripten lacks (web/include).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/include)

# Only the headers of these, never the host's whole include folder (its libc is not emscripten's).
set(lv_web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${lv_web_include})
foreach(entry glm nlohmann stb tiny_gltf.h)
  if(NOT EXISTS ${lv_web_include}/${entry})
    file(CREATE_LINK ${LV_HOST_INCLUDE}/${entry} ${lv_web_include}/${entry} SYMBOLIC)
  endif()
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${lv_web_include})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${lv_web_include})
add_library(Threads::Threads INTERFACE IMPORTED)

# stb and tinygltf: Debian ships them as shared libraries; here their implementations are compiled in.
add_library(lv_web_stb STATIC ${LV_WEB_DIR}/native/StbImplementation.cpp)
target_include_directories(lv_web_stb SYSTEM PUBLIC ${lv_web_include} ${lv_web_include}/stb)
add_library(PkgConfig::STB ALIAS lv_web_stb)
add_library(lv_web_tinygltf STATIC ${LV_WEB_DIR}/native/TinyGltfImplementation.cpp)
target_link_libraries(lv_web_tinygltf PUBLIC lv_web_stb glm::glm)
add_library(TinyGLTF::TinyGLTF ALIAS lv_web_tinygltf)

# Bullet: the three libraries the game uses, from the Debian source tree.
file(GLOB bullet_dir ${LV_WEB_SRC_DIR}/bullet-*/src)
if(NOT bullet_dir)
  message(FATAL_ERROR "Bullet's source is missing from ${LV_WEB_SRC_DIR}: run scripts/setup-web.sh")
endif()
file(GLOB_RECURSE bullet_srcs ${bullet_dir}/LinearMath/*.cpp ${bullet_dir}/BulletCollision/*.cpp
     ${bullet_dir}/BulletDynamics/*.cpp)
list(FILTER bullet_srcs EXCLUDE REGEX "TaskScheduler/|btThreads|MLCPSolvers/btDantzig|btLemke")
add_library(lv_web_bullet STATIC ${bullet_srcs} ${bullet_dir}/LinearMath/btThreads.cpp)
target_include_directories(lv_web_bullet SYSTEM PUBLIC ${bullet_dir})
target_compile_options(lv_web_bullet PRIVATE -w -O3)
add_library(PkgConfig::BULLET ALIAS lv_web_bullet)

add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::OPENAL INTERFACE "-lopenal")
foreach(stub SDL2::SDL2 SDL2_ttf::SDL2_ttf PkgConfig::EPOXY PkgConfig::FONTCONFIG OpenGL::GL)
  add_library(${stub} INTERFACE IMPORTED)
endforeach()
# WebGL 2 behind the desktop renderer's GL header.
target_include_directories(PkgConfig::EPOXY INTERFACE ${LV_WEB_DIR}/include)

# The packages above are provided; every other lookup is a mistake in this build.
macro(find_package name)
endmacro()
function(pkg_check_modules prefix)
endfunction()

function(lv_library name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

add_subdirectory(src)

# The desktop-only parts: SDL's window, input and main, and the SDL_ttf / fontconfig text.
set_target_properties(lv_input_sdl lv_window lanternvale PROPERTIES EXCLUDE_FROM_ALL ON)
get_target_property(gl_srcs lv_render_gl SOURCES)
list(FILTER gl_srcs EXCLUDE REGEX "/(TtfFonts|FontFinder)\\.cpp$")
file(GLOB web_render_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/render/web/*.cpp)
set_target_properties(lv_render_gl PROPERTIES SOURCES "${gl_srcs};${web_render_srcs}")
target_link_libraries(lv_render_gl PRIVATE lv_web_stb)

file(GLOB web_input_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/input/web/*.cpp)
add_library(lv_input_web STATIC ${web_input_srcs})
target_link_libraries(lv_input_web PUBLIC lv_input)

file(GLOB web_app_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/app/web/*.cpp)
add_library(lv_app_web STATIC ${web_app_srcs})
target_link_libraries(lv_app_web PUBLIC lv_app lv_render_gl lv_input_web lv_audio_openal)

add_executable(lanternvale_web ${PROJECT_SOURCE_DIR}/src/WebMain.cpp)
target_link_libraries(lanternvale_web PRIVATE lv_game lv_app_web)
set(lv_web_data
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${LV_WEB_FONT}@/fonts/NanumGothic.ttf")
target_link_options(lanternvale_web PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS -sEXIT_RUNTIME=0
  -sMINIFY_HTML=0 -lidbfs.js -lopenal
  --shell-file ${LV_WEB_DIR}/shell.html --pre-js ${LV_WEB_DIR}/pre.js
  ${lv_web_data})
set_target_properties(lanternvale_web PROPERTIES OUTPUT_NAME lanternvale SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
  LINK_DEPENDS "${LV_WEB_DIR}/shell.html;${LV_WEB_DIR}/pre.js")
