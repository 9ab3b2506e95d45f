#pragma once

#include <string>

class CBitmap;

// Reads a BMP file (a real path) into bitmap: uncompressed 1-, 8-, 16- and
// 24-bit pictures and run-length encoded 8-bit ones, rows stored bottom-up.
// 8-, 16- and 1-bit rows are copied as stored; 24-bit pixels become 16-bit
// pixels of the display's format. Answers an empty string when the picture
// was read; otherwise why the file was refused, and the bitmap is left 0 x 0.
// Sizes from the file are checked before anything is allocated or written.
std::string ReadBmpFile(const char* path, CBitmap& bitmap);
