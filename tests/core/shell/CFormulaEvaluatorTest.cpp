// The formula evaluator: precedence, every function, every error code, the messages.
// Expected values are closed-form results computed with <cmath>.
#include "shell/CFormulaEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

struct ValueCase {
    const char* text;
    double expected;
};

struct ErrorCase {
    const char* text;
    int error;
};

// The error code of a text, or 0 with value set.
int ErrorOf(const std::string& text, double* value = nullptr)
{
    CFormulaEvaluator evaluator;
    double result = 0.0;
    const bool ok = evaluator.Evaluate(text, result);
    // Evaluate's return value must agree with LastError, so every case also checks that the two
    // report the same outcome.
    EXPECT_EQ(ok, evaluator.LastError() == CFormulaEvaluator::kNoError);
    if (value)
        *value = result;
    return evaluator.LastError();
}

void ExpectValues(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 0.0;
        ASSERT_EQ(ErrorOf(c.text, &value), CFormulaEvaluator::kNoError);
        EXPECT_DOUBLE_EQ(value, c.expected);
    }
}

void ExpectErrors(const std::vector<ErrorCase>& cases)
{
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text), c.error);
    }
}

// Restores an empty message table, whatever the test did.
class FormulaMessages : public ::testing::Test {
protected:
    void TearDown() override { SetFormulaMessages({}); }
};

} // namespace

TEST(CFormulaEvaluator, EdgeCasesOfThePart)
{
    // ^ groups from the right, so 2^(3^2) = 512, and it binds tighter than unary minus, so -2^2 =
    // -(2^2). SQRT4*2 is SQRT(4)*2 = 4 because a function's operand stops at *.
    ExpectValues({
        {"3*3.14", 3 * 3.14},
        {"2^3^2", 512},
        {"-2^2", -4},
        {"SQRT4*2", 4},
        {"sqrt(16)", 4},
        {"0^2", 0},
        {"1E200+1E200", 2e200},
        {"2*-3", -6},
    });
    // Blanks are refused. A divisor with a magnitude below 1e-11 counts as zero. A negative base
    // is refused even with a whole exponent, and so is 0^0. A product can overflow where the sum
    // of the same numbers does not. A minus may follow * but not +.
    ExpectErrors({
        {"2 + 3", CFormulaEvaluator::kSyntax},
        {"2x", CFormulaEvaluator::kVariable},
        {"(2+3", CFormulaEvaluator::kUnbalancedParentheses},
        {"2+", CFormulaEvaluator::kSyntax},
        {"1/1E-12", CFormulaEvaluator::kDivisionByZero},
        {"(-2)^2", CFormulaEvaluator::kBadPower},
        {"0^0", CFormulaEvaluator::kBadPower},
        {"LN0", CFormulaEvaluator::kBadLogarithm},
        {"1E200*1E200", CFormulaEvaluator::kProductOverflow},
        {"2+-3", CFormulaEvaluator::kSyntax},
        {"2)+(3", CFormulaEvaluator::kUnbalancedParentheses},
    });
    double value = 0.0;
    ASSERT_EQ(ErrorOf("ASIN(-1)", &value), 0);
    // ASIN(-1) must give -pi/2 exactly, bit for bit.
    EXPECT_EQ(value, -1.5707963267948966);
    // ACOSH of -2 is ln(2 + sqrt 3) = 1.3169578969248166 with its sign turned, while ACOSH(-0.5)
    // is refused, so the argument's magnitude must be at least 1.
    ASSERT_EQ(ErrorOf("ACOSH(-2)", &value), 0);
    EXPECT_DOUBLE_EQ(value, -1.3169578969248166);
}

TEST(CFormulaEvaluator, PrecedenceAndGrouping)
{
    // - and / group from the left: 10-2-3 is (10-2)-3 = 5 and 8/2/2 is 2. A unary minus may open a
    // function's operand or follow another minus.
    ExpectValues({
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"10-2-3", 5},
        {"8/2/2", 2},
        {"2*3^2", 18},
        {"2^3*2", 16},
        {"2^-2", 0.25},
        {"-(2+3)", -5},
        {"-2*3", -6},
        {"-2+5", 3},
        {"SIN2^2", std::sin(4.0)},       // a function reaches up to the next * / + - )
        {"SIN2*2", 2 * std::sin(2.0)},
        {"SQRT2", std::sqrt(2.0)},      // no parentheses needed around one operand
        {"2*SQRT3+PI/4", 2 * std::sqrt(3.0) + kPi / 4},
        {"SQRT(SQRT16)", 2},
        {"ABS-3", 3},
        {"--2", 2},
        {"((2))", 2},
        {"2-(-3)", 5},
        {"2^(1+1)", 4},
    });
}

TEST(CFormulaEvaluator, NumbersNamesAndCase)
{
    // Names match in any case. A number may end in a point and carry leading zeros, and its
    // exponent takes an optional sign.
    ExpectValues({
        {"1.5E+2", 150},
        {"2e-3", 0.002},
        {"25E1", 250},
        {"5.", 5},
        {"007", 7},
        {"PI", kPi},
        {"pi", kPi},
        {"Sqrt9", 3},
        {"2*pI", 2 * kPi},
    });
    // A name is taken whole: E alone is an unknown name, and PIE is not PI followed by E, so both
    // are variable errors.
    ExpectErrors({
        {"1.2.3", CFormulaEvaluator::kSyntax},    // two decimal points
        {"1E", CFormulaEvaluator::kSyntax},       // ends in its exponent letter
        {"1E+", CFormulaEvaluator::kSyntax},
        {"2EXP1", CFormulaEvaluator::kSyntax},    // the number "2E" swallows the E
        {".5", CFormulaEvaluator::kSyntax},       // a number starts with a digit
        {"2,5", CFormulaEvaluator::kSyntax},
        {"", CFormulaEvaluator::kSyntax},
        {"E", CFormulaEvaluator::kVariable},
        {"PIE", CFormulaEvaluator::kVariable},
        {"x 2", CFormulaEvaluator::kSyntax},      // the blank is found while scanning
        {"2\xB2", CFormulaEvaluator::kSyntax},    // Windows-1252 superscript two
    });
}

TEST(CFormulaEvaluator, MisplacedTokens)
{
    // An operand next to a parenthesis, a number before a name and two operators in a row are
    // syntax errors. A ')' that closes nothing is unbalanced even where the overall counts match,
    // as in )( and (2))+((3).
    ExpectErrors({
        {"2(3)", CFormulaEvaluator::kSyntax},     // operand before "("
        {"(2)3", CFormulaEvaluator::kSyntax},     // operand after ")"
        {"(2)(3)", CFormulaEvaluator::kSyntax},   // two operands, no operator
        {"2PI", CFormulaEvaluator::kSyntax},
        {"2SIN3", CFormulaEvaluator::kSyntax},    // operand before a function
        {"2**3", CFormulaEvaluator::kSyntax},
        {"(*2)", CFormulaEvaluator::kSyntax},
        {"SIN*2", CFormulaEvaluator::kSyntax},
        {"(2+)", CFormulaEvaluator::kSyntax},
        {"+2", CFormulaEvaluator::kSyntax},       // a leading "+" is binary
        {"-", CFormulaEvaluator::kSyntax},
        {"SIN", CFormulaEvaluator::kSyntax},
        {"()", CFormulaEvaluator::kSyntax},
        {"2+3)", CFormulaEvaluator::kUnbalancedParentheses},
        {")(", CFormulaEvaluator::kUnbalancedParentheses},
        {"(2))+((3)", CFormulaEvaluator::kUnbalancedParentheses},
        {"2++3)", CFormulaEvaluator::kSyntax},    // a neighbour error comes first
    });
}

TEST(CFormulaEvaluator, Functions)
{
    // SIGNE gives -1, 0 or 1. LOG is base 10 (LOG1000 = 3) and SQR squares (SQR3 = 9). The inverse
    // hyperbolic functions are checked against their logarithm forms, such as ATANH0.5 = ln(1.5 /
    // 0.5) / 2 = ln(3) / 2.
    ExpectValues({
        {"SIN1", std::sin(1.0)},
        {"COS1", std::cos(1.0)},
        {"TAN1", std::tan(1.0)},
        {"EXP1", std::exp(1.0)},
        {"LN10", std::log(10.0)},
        {"LOG1000", 3},
        {"ABS(-2.5)", 2.5},
        {"SQR3", 9},
        {"ATAN1", kPi / 4},
        {"SIGNE(-3)", -1},
        {"SIGNE3", 1},
        {"SIGNE0", 0},
        {"ASIN1", kPi / 2},
        {"ASIN0.5", std::asin(0.5)},
        {"ACOS0", kPi / 2},
        {"ACOS(-1)", kPi},
        {"SINH1", std::sinh(1.0)},
        {"COSH1", std::cosh(1.0)},
        {"TANH1", std::tanh(1.0)},
        {"COSH(-100)", std::cosh(-100.0)},  // only large positive arguments are refused
        {"ASINH1", std::log(1 + std::sqrt(2.0))},
        {"ASINH(-1)", -std::log(1 + std::sqrt(2.0))},
        {"ACOSH2", std::log(2 + std::sqrt(3.0))},
        {"ACOSH1", 0},
        {"ATANH0.5", 0.5 * std::log(3.0)},
        {"ATANH(-0.5)", -0.5 * std::log(3.0)},
    });
}

TEST(CFormulaEvaluator, DomainErrors)
{
    // SINH89 fails while SINH88 passes, and COSH fails already at 88.03. TANH and ASINH are
    // refused on large arguments although their results would be finite. 1E154*1E154 is 1e308,
    // below the largest double, yet the product is refused.
    ExpectErrors({
        {"2/0", CFormulaEvaluator::kDivisionByZero},
        {"2/(-1E-12)", CFormulaEvaluator::kDivisionByZero},
        {"0^(-1)", CFormulaEvaluator::kBadPower},
        {"(-8)^(1/3)", CFormulaEvaluator::kBadPower},
        {"LN(-1)", CFormulaEvaluator::kBadLogarithm},
        {"LOG0", CFormulaEvaluator::kBadLogarithm},
        {"SQRT-1", CFormulaEvaluator::kBadSquareRoot},
        {"ASIN1.5", CFormulaEvaluator::kBadArcSine},
        {"ASIN(-1.5)", CFormulaEvaluator::kBadArcSine},
        {"ACOS2", CFormulaEvaluator::kBadArcCosine},
        {"SINH89", CFormulaEvaluator::kHyperbolicOverflow},
        {"COSH88.03", CFormulaEvaluator::kHyperbolicOverflow},
        {"TANH100", CFormulaEvaluator::kHyperbolicOverflow},
        {"ASINH1E200", CFormulaEvaluator::kBadArgSinh},
        {"ACOSH0.5", CFormulaEvaluator::kBadArgCosh},
        {"ACOSH(-0.5)", CFormulaEvaluator::kBadArgCosh},
        {"ATANH1", CFormulaEvaluator::kBadArgTanh},
        {"ATANH(-2)", CFormulaEvaluator::kBadArgTanh},
        {"1E154*1E154", CFormulaEvaluator::kProductOverflow},
    });
    ExpectValues({
        {"1/1E-11", 1e11},            // exactly 1e-11 is still a divisor
        {"0*1E300", 0},               // a zero factor skips the overflow test
        {"1E150*1E150", 1e300},
        {"SINH88", std::sinh(88.0)},
    });
}

TEST(CFormulaEvaluator, CompileAndRunSeparately)
{
    CFormulaEvaluator evaluator;
    // Compile only reads the text, so this division by zero is found by Run.
    ASSERT_TRUE(evaluator.Compile("1/(2-2)"));
    EXPECT_EQ(evaluator.LastError(), CFormulaEvaluator::kNoError);
    double value = 7.0;
    EXPECT_FALSE(evaluator.Run(value));
    EXPECT_EQ(evaluator.LastError(), CFormulaEvaluator::kDivisionByZero);
    EXPECT_EQ(value, 7.0) << "no partial value";

    ASSERT_TRUE(evaluator.Compile("3*(1+1)"));
    ASSERT_TRUE(evaluator.Run(value));
    EXPECT_EQ(value, 6.0);
    ASSERT_TRUE(evaluator.Run(value)) << "the compiled form can run again";
    EXPECT_EQ(value, 6.0);

    EXPECT_FALSE(evaluator.Compile("2x"));
    EXPECT_EQ(evaluator.LastError(), CFormulaEvaluator::kVariable);
}

TEST(CFormulaEvaluator, FormulasOver255CharactersAreRefusedNotCut)
{
    std::string text;
    // 127 copies of "1+" and a final 1 make exactly 255 characters that sum to 128, and "+5" takes
    // the text to 257.
    for (int i = 0; i < 127; ++i)
        text += "1+";
    text += "1";
    ASSERT_EQ(text.size(), 255u);
    double value = 0.0;
    ASSERT_EQ(ErrorOf(text, &value), CFormulaEvaluator::kNoError);
    EXPECT_EQ(value, 128.0);
    // Cut at 255 characters this would read 128 instead of 133.
    EXPECT_EQ(ErrorOf(text + "+5"), CFormulaEvaluator::kTooLong);
}

TEST(CFormulaEvaluator, ResultsThatAreNotFiniteNumbersAreErrors)
{
    // EXP(1000) and 10^400 overflow the double range, and 1E400 is refused as a literal; EXP(700)
    // and 10^300 stay finite.
    ExpectErrors({
        {"EXP(1000)", CFormulaEvaluator::kNotFinite},
        {"10^400", CFormulaEvaluator::kNotFinite},
        {"1E400", CFormulaEvaluator::kNotFinite},
        {"1/EXP1000", CFormulaEvaluator::kNotFinite}, // no value passes through infinity
        {"1E308+1E308", CFormulaEvaluator::kNotFinite},
        {"-1E400", CFormulaEvaluator::kNotFinite},
    });
    ExpectValues({{"EXP(700)", std::exp(700.0)}, {"10^300", std::pow(10.0, 300.0)}});
}

TEST_F(FormulaMessages, MessagesComeFromTheTable)
{
    CFormulaEvaluator evaluator;
    double value = 0.0;
    std::string message;
    EXPECT_FALSE(evaluator.Evaluate("2x", value, &message));
    EXPECT_EQ(message, "???") << "an empty table";

    std::vector<std::string> texts;
    // Message number 900 + code makes each text show its code: kVariable gives 910 and
    // kUnbalancedParentheses gives 915.
    for (int code = 0; code < CFormulaEvaluator::kMessageCount; ++code)
        texts.push_back("message " + std::to_string(900 + code));
    SetFormulaMessages(texts);
    EXPECT_FALSE(evaluator.Evaluate("2x", value, &message));
    EXPECT_EQ(message, "message 910");
    EXPECT_FALSE(evaluator.Evaluate("(2", value, &message));
    EXPECT_EQ(message, "message 915");
    EXPECT_EQ(FormulaMessage(0), "message 900");
    EXPECT_EQ(FormulaMessage(21), "message 921");
    EXPECT_EQ(FormulaMessage(22), "???");
    EXPECT_EQ(FormulaMessage(-1), "???");

    // A successful Evaluate leaves message untouched.
    message = "unchanged";
    EXPECT_TRUE(evaluator.Evaluate("1+1", value, &message));
    EXPECT_EQ(message, "unchanged");
    EXPECT_EQ(value, 2.0);
}
