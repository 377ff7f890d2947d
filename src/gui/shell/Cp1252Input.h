// Text fields whose text goes into the project, which files keep in Windows-1252: a
// character that code page cannot hold is refused as it is typed (it would come back
// as "?" from the file), and what goes beyond the field's length is left out, each with
// a message next to the field.
#pragma once

#include <QString>

class QLineEdit;

// Text 804, the reason given for a refused character.
constexpr long kCharacterRefusedText = 804;

void AcceptOnlyCp1252(QLineEdit* edit);
// Why the field has just refused input: a character, or its length ("Projet: 45
// characters at most; ..."), naming its record field after its object name "text_Projet".
QString InputRejectedMessage(const QLineEdit* edit);
