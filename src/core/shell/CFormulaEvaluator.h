// Evaluator of the arithmetic formulas typed in numeric fields, such as "2*SQRT3+PI/4":
// compiled to postfix form with syntax checks, then run with domain checks. Failures
// are numbered errors whose messages are language texts 900 + code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CFormulaEvaluator {
public:
    enum Error {
        kNoError = 0,
        kSyntax = 3,
        kDivisionByZero = 5,
        kBadPower = 6,
        kBadTangent = 7,
        kBadLogarithm = 8,
        kBadSquareRoot = 9,
        kVariable = 10,
        kBadArcSine = 11,
        kBadArcCosine = 12,
        kHyperbolicOverflow = 13,
        kUnbalancedParentheses = 15,
        kProductOverflow = 16,
        kBadArgSinh = 17,
        kBadArgCosh = 18,
        kBadArgTanh = 19,
        kTooLong = 20,       // more than 255 characters
        kNotFinite = 21,     // a value beyond the largest double, or not a number
    };
    // Error codes have messages 900 to 900 + kMessageCount - 1.
    static constexpr int kMessageCount = 22;

    // True and the value when the text compiles and runs; otherwise false and, when message
    // is given, the message of the error.
    bool Evaluate(const std::string& text, double& value, std::string* message = nullptr);
    // The two steps; each stores its error code.
    bool Compile(const std::string& text);
    bool Run(double& value);
    int LastError() const { return m_error; }

private:
    int m_error = kNoError;
    std::vector<std::uint8_t> m_postfix;
    std::vector<double> m_constants;
};

// The program-wide messages of the formula errors, filled from texts 900 to 921 whenever
// the main window refreshes its captions; a code outside the table gives "???".
void SetFormulaMessages(std::vector<std::string> messages);
std::string FormulaMessage(int code);
