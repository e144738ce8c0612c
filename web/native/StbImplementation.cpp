// The stb libraries' code for the web build (the desktop links Debian's shared libstb).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
// stb_vorbis holds its implementation unless told it is a header only (the game's Ogg reader is).
#include <stb_vorbis.h>
