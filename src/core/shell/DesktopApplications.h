// What the desktop offers for the files the program writes.
#pragma once

#include <string>

// Whether the desktop has a program that opens files of this extension ("rtf" or ".rtf").
bool IsExtensionRegistered(const std::string& extension);
