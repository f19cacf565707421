#pragma once

#include "dInterface.h"

#include <ostream>

// Writes the answers of the number and text services, one call a line, for the seeded inputs
// of ServiceInputs: "service<TAB>input<TAB>answer", with every byte outside printable ASCII
// escaped. The inputs and their order are the same in every build, so the files of two builds
// can be compared line by line (AnswerComparison). `g_interface` must be `platform`.
void WriteServiceAnswers(dInterface& platform, std::ostream& out);
