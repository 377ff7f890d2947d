// Writing a recorded picture as a standalone SVG 1.1 document.
#pragma once

#include "DrawingPicture.h"

#include <string>

// A UTF-8 SVG document of the picture's physical size (logical units are 0.1 mm) with
// the view box 0 0 width height; the y axis is flipped so that the picture appears the
// right way up. Numbers never depend on the C locale.
std::string PictureToSvg(const DrawingPicture& picture);
