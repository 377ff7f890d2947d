// The report variables of the note's chapter of hypotheses: every law's constant, limit
// and factor the calculation uses, from the code's own values, so that the chapter states
// what was computed and nothing else.
#pragma once

class CProjectData;
class CTemplateProcessor;

// "Es", "Eb", "ftj", "Theta", "Eta", "SigmabcLimit", "SigmaAsLimit", "fbu", "fbuA",
// "EpsB2", "EpsBu", "EpsSu", "SigmaAfLimit", "TauLimit" and "AnchorageLength", in the
// current units, for the record's materials, cracking class, bar type and load duration.
void AddHypothesisVariables(const CProjectData& project, CTemplateProcessor& table);
