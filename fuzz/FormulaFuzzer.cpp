// The formula evaluator: a formula gives a finite value or a numbered error with its message.
#include "FuzzSupport.h"

#include "shell/CFormulaEvaluator.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFormulaEvaluator evaluator;
    double value = 0.0;
    std::string message;
    if (evaluator.Evaluate(fuzz::Bytes(data, size), value, &message))
        fuzz::Check(std::isfinite(value), "a formula's value is finite");
    else
        fuzz::Check(evaluator.LastError() != CFormulaEvaluator::kNoError && !message.empty(),
                    "a refused formula has its error and message");
    return 0;
}
