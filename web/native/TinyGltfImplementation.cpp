// tinygltf's code for the web build (the desktop links Debian's shared libtinygltf); stb's image
// code is compiled once, in StbImplementation.cpp.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <stb_image.h>
#include <stb_image_write.h>
#include <tiny_gltf.h>
