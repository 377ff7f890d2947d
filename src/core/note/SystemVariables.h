// The report variables of the strengthening system: what it is, and the words the note
// calls it by, which follow its kind, so that one template speaks of fabric plies or of
// laminate strips.
#pragma once

class CProjectData;
class CTemplateProcessor;

// "SystemName", "SystemKind" (fabric in plies or laminate strips, in words),
// "SystemApproval" (a dash when the project gives none) and the flag "TypeRenfort", "1"
// for laminate strips. The words, language texts whose fabric forms carry the system's
// name: "SystemNoun" and "SystemNounCap" (the product alone, mid-sentence and at the start
// of one), "TheSystem", "TheSystemCap", "OfTheSystem", "ToTheSystem", "Plies" and "OnePly"
// (what the layer table counts), "BondedProduct" and "NamedProduct" (the product the
// section is strengthened with, without and with its name), "BondedSystemTitle",
// "SystemLaidCap", "TheSystemLaid" and "TheSystemBonded": whole phrases where French
// agrees the participle with the product; "LayerCount", what the layer table's count
// counts, in the words of its title.
void AddSystemVariables(const CProjectData& project, CTemplateProcessor& table);
