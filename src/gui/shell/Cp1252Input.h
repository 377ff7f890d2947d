// Text fields whose text goes into the project, which files keep in Windows-1252: a
// character that code page cannot hold is refused as it is typed (it would come back
// as "?" from the file), with a message next to the field.
#pragma once

class QLineEdit;

// Text 804, the reason given for a refused character.
constexpr long kCharacterRefusedText = 804;

void AcceptOnlyCp1252(QLineEdit* edit);
