// A recorded picture as an RTF picture group, for the calculation note.
#pragma once

#include "DrawingPicture.h"

#include <string>

// The group {\pict\wmetafile8 ...} holding the picture's Windows metafile (see WmfWriter.h)
// in hexadecimal: \picw and \pich give its size in 0.01 mm, \picwgoal and \pichgoal the
// size it is shown at, widthTwips wide (1 mm = 56.7 twips) and as high as its proportions
// want. The hexadecimal is cut into lines, which RTF readers skip, with CR LF ends.
std::string PictureToRtf(const DrawingPicture& picture, int widthTwips);
