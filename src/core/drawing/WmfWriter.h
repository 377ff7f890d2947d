// Writing a recorded picture as a Windows metafile, the vector picture that RTF readers
// show (see RtfPicture.h).
#pragma once

#include "DrawingPicture.h"

#include <string>

// The bytes of a memory metafile (version 0x0300) for the MM_ANISOTROPIC mapping mode:
// the window is the picture, origin (0, 0) and extent (width, height), with the y axis
// flipped so that y points down as the metafile's does. Texts are Windows-1252 with
// ANSI fonts. Coordinates and sizes beyond the metafile's 16 bits are clamped.
std::string PictureToWmf(const DrawingPicture& picture);
