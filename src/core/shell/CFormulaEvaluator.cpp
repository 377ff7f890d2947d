// The formula evaluator of the numeric fields: see CFormulaEvaluator.h. Compiling scans
// the text into one-byte tokens, checks them against their neighbours and converts them
// to postfix form; running evaluates the postfix form on a value stack.
#include "CFormulaEvaluator.h"

#include "TypedNumber.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Token codes of the compiled form.
enum Token : std::uint8_t {
    kNumber = 0,
    kPlus = 1,
    kMinus = 2,
    kTimes = 3,
    kDivide = 4,
    kPower = 5,
    kNegate = 6,
    kOpen = 7,
    kSin = 100, kCos, kTan, kExp, kLn, kLog, kAbs, kSqrt, kSqr, kAtan, kSigne,
    kAsin, kAcos, kSinh, kCosh, kTanh,
    kAsinh = 119, kAcosh, kAtanh,
    kClose = 199,
    kFirstLetter = 200,
    kLastLetter = 225,
    kPi = 226,
    kInvalid = 255,
};

constexpr std::size_t kMaxFormulaLength = 255;
constexpr std::size_t kLongestName = 7;
constexpr double kPiValue = 3.141592653589793;
constexpr double kSmallestDivisor = 1e-11;
constexpr double kLargestProductExponent = 307;
// Above this argument (127 ln 2) SINH, COSH and TANH are refused.
constexpr double kLargestHyperbolicArgument = 88.029691931;

struct Name {
    std::string_view text;
    std::uint8_t code;
};

constexpr Name kNames[] = {
    {"SIN", kSin}, {"COS", kCos}, {"TAN", kTan}, {"EXP", kExp}, {"LN", kLn}, {"LOG", kLog},
    {"ABS", kAbs}, {"SQRT", kSqrt}, {"SQR", kSqr}, {"ATAN", kAtan}, {"SIGNE", kSigne},
    {"ASIN", kAsin}, {"ACOS", kAcos}, {"SINH", kSinh}, {"COSH", kCosh}, {"TANH", kTanh},
    {"ASINH", kAsinh}, {"ACOSH", kAcosh}, {"ATANH", kAtanh}, {"PI", kPi},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsFunction(int t) { return (t >= kSin && t <= kTanh) || (t >= kAsinh && t <= kAtanh); }
bool IsLetter(int t) { return t >= kFirstLetter && t <= kLastLetter; }
bool IsOperand(int t) { return t == kNumber || IsLetter(t) || t == kPi; }
bool IsBinary(int t) { return t >= kPlus && t <= kPower; }

bool SameNameIgnoringCase(std::string_view text, std::string_view name)
{
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ToUpper(text[i]) != name[i])
            return false;
    return true;
}

// The longest function name or "PI" starting at pos (lengths 7 down to 1); 0 when none.
std::size_t MatchName(std::string_view text, std::size_t pos, std::uint8_t& code)
{
    for (std::size_t length = kLongestName; length >= 1; --length) {
        if (pos + length > text.size())
            continue;
        for (const Name& name : kNames) {
            if (SameNameIgnoringCase(text.substr(pos, length), name.text)) {
                code = name.code;
                return length;
            }
        }
    }
    return 0;
}

// A digit followed by digits, ".", "E", "e" and a sign right after an exponent letter;
// the run must be one whole decimal number. Returns the length read, 0 when malformed.
std::size_t ReadNumber(std::string_view text, std::size_t pos, double& value)
{
    std::size_t end = pos + 1;
    while (end < text.size()) {
        const char c = text[end];
        const char before = text[end - 1];
        const bool exponentSign = (c == '+' || c == '-') && (before == 'E' || before == 'e');
        if (!IsDigit(c) && c != '.' && c != 'E' && c != 'e' && !exponentSign)
            break;
        ++end;
    }
    const std::string run(text.substr(pos, end - pos));
    return ReadPlainNumber(run, value) ? end - pos : 0;
}

// A "-" is the unary minus at the start and after "*", "/", "^", a unary minus, "(" or a
// function; after "+", "-", ")", an operand it is the binary minus.
bool MinusIsUnary(const std::vector<std::uint8_t>& tokens)
{
    if (tokens.empty())
        return true;
    const int before = tokens.back();
    return before == kTimes || before == kDivide || before == kPower || before == kNegate
           || before == kOpen || IsFunction(before);
}

// The token of a single character that is neither a name nor a number.
std::uint8_t ClassifyCharacter(char c, const std::vector<std::uint8_t>& tokens)
{
    switch (c) {
    case '+': return kPlus;
    case '-': return MinusIsUnary(tokens) ? kNegate : kMinus;
    case '*': return kTimes;
    case '/': return kDivide;
    case '^': return kPower;
    case '(': return kOpen;
    case ')': return kClose;
    default: break;
    }
    if (IsAsciiLetter(c))
        return static_cast<std::uint8_t>(kFirstLetter + (ToUpper(c) - 'A'));
    return kInvalid;
}

// Step 1 and 2 of the compilation: text to tokens and constants.
int Tokenize(std::string_view text, std::vector<std::uint8_t>& tokens, std::vector<double>& constants)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::uint8_t code = kInvalid;
        if (const std::size_t nameLength = MatchName(text, pos, code)) {
            tokens.push_back(code);
            pos += nameLength;
        } else if (IsDigit(text[pos])) {
            double value = 0.0;
            const std::size_t length = ReadNumber(text, pos, value);
            if (length == 0)
                return CFormulaEvaluator::kSyntax;
            tokens.push_back(kNumber);
            constants.push_back(value);
            pos += length;
        } else {
            code = ClassifyCharacter(text[pos], tokens);
            if (code == kInvalid)
                return CFormulaEvaluator::kSyntax;
            tokens.push_back(code);
            ++pos;
        }
    }
    return CFormulaEvaluator::kNoError;
}

bool NeighboursFit(int before, int token, int after)
{
    if (IsOperand(token))
        return !IsOperand(before) && before != kClose && !IsOperand(after) && after != kOpen
               && !IsFunction(after);
    if (IsBinary(token))
        return !IsBinary(before) && before != kOpen && !IsFunction(before) && !IsBinary(after)
               && after != kClose;
    return true;
}

// Steps 3 and 4: no variables, every token fits its neighbours, the parentheses balance.
// A ")" before its "(" leaves the count below zero on the way and is refused too.
int CheckTokens(const std::vector<std::uint8_t>& tokens)
{
    for (const std::uint8_t token : tokens)
        if (IsLetter(token))
            return CFormulaEvaluator::kVariable;
    constexpr int kNone = -1;
    int depth = 0;
    bool closedTooEarly = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const int before = i > 0 ? tokens[i - 1] : kNone;
        const int after = i + 1 < tokens.size() ? tokens[i + 1] : kNone;
        if (!NeighboursFit(before, tokens[i], after))
            return CFormulaEvaluator::kSyntax;
        depth += tokens[i] == kOpen ? 1 : tokens[i] == kClose ? -1 : 0;
        closedTooEarly = closedTooEarly || depth < 0;
    }
    if (depth != 0 || closedTooEarly)
        return CFormulaEvaluator::kUnbalancedParentheses;
    return CFormulaEvaluator::kNoError;
}

void MoveOperatorsUntil(std::vector<std::uint8_t>& stack, std::vector<std::uint8_t>& output,
                        bool (*stopsAt)(int top))
{
    while (!stack.empty() && !stopsAt(stack.back())) {
        output.push_back(stack.back());
        stack.pop_back();
    }
}

// Step 5: the operator stack conversion. "+" and "-" unstack down to "("; "*" and "/"
// down to "+", "-" or "("; "^", unary minus, "(" and functions unstack nothing, which
// makes "^" group from the right and functions reach up to the next "*", "/", "+", "-".
std::vector<std::uint8_t> ToPostfix(const std::vector<std::uint8_t>& tokens)
{
    std::vector<std::uint8_t> output;
    std::vector<std::uint8_t> stack;
    for (const std::uint8_t token : tokens) {
        if (IsOperand(token)) {
            output.push_back(token);
        } else if (token == kPlus || token == kMinus) {
            MoveOperatorsUntil(stack, output, [](int top) { return top == kOpen; });
            stack.push_back(token);
        } else if (token == kTimes || token == kDivide) {
            MoveOperatorsUntil(stack, output,
                               [](int top) { return top == kPlus || top == kMinus || top == kOpen; });
            stack.push_back(token);
        } else if (token == kClose) {
            MoveOperatorsUntil(stack, output, [](int top) { return top == kOpen; });
            stack.pop_back(); // the "(": CheckTokens made sure there is one
        } else {
            stack.push_back(token);
        }
    }
    output.insert(output.end(), stack.rbegin(), stack.rend());
    return output;
}

// Step 6: exactly one operand more than binary operators.
bool OperandsMatchOperators(const std::vector<std::uint8_t>& postfix)
{
    long balance = 0;
    for (const std::uint8_t token : postfix)
        balance += IsOperand(token) ? 1 : IsBinary(token) ? -1 : 0;
    return balance == 1;
}

int ApplyBinary(int op, double a, double b, double& result)
{
    switch (op) {
    case kPlus: result = a + b; return CFormulaEvaluator::kNoError;
    case kMinus: result = a - b; return CFormulaEvaluator::kNoError;
    case kTimes:
        if (a != 0.0 && b != 0.0
            && std::log10(std::fabs(a)) + std::log10(std::fabs(b)) > kLargestProductExponent)
            return CFormulaEvaluator::kProductOverflow;
        result = a * b;
        return CFormulaEvaluator::kNoError;
    case kDivide:
        if (std::fabs(b) < kSmallestDivisor)
            return CFormulaEvaluator::kDivisionByZero;
        result = a / b;
        return CFormulaEvaluator::kNoError;
    default: // kPower
        if (a < 0.0 || (a == 0.0 && !(b > 0.0)))
            return CFormulaEvaluator::kBadPower;
        result = a == 0.0 ? 0.0 : std::pow(a, b);
        return CFormulaEvaluator::kNoError;
    }
}

double SignOf(double x) { return x < 0.0 ? -1.0 : 1.0; }

int ApplyInverseHyperbolic(int function, double x, double& result)
{
    const double y = std::fabs(x);
    switch (function) {
    case kAsinh:
        // s × ln(|x| + √(x² + 1)); beyond the doubles (x² overflows) it cannot be computed.
        result = SignOf(x) * std::log(y + std::sqrt(x * x + 1.0));
        return std::isfinite(result) ? CFormulaEvaluator::kNoError : CFormulaEvaluator::kBadArgSinh;
    case kAcosh:
        if (y * y - 1.0 < 0.0)
            return CFormulaEvaluator::kBadArgCosh;
        result = SignOf(x) * std::log(y + std::sqrt(y * y - 1.0));
        return CFormulaEvaluator::kNoError;
    default: // kAtanh
        if (1.0 - y == 0.0 || (1.0 + y) / (1.0 - y) <= 0.0)
            return CFormulaEvaluator::kBadArgTanh;
        result = SignOf(x) * 0.5 * std::log((1.0 + y) / (1.0 - y));
        return CFormulaEvaluator::kNoError;
    }
}

int ApplyCircularOrHyperbolic(int function, double x, double& result)
{
    switch (function) {
    case kTan:
        if (std::cos(x) == 0.0)
            return CFormulaEvaluator::kBadTangent;
        result = std::tan(x);
        return CFormulaEvaluator::kNoError;
    case kAsin:
        if (x > 1.0 || x < -1.0)
            return CFormulaEvaluator::kBadArcSine;
        result = x == 1.0 ? kPiValue / 2 : x == -1.0 ? -kPiValue / 2 : std::asin(x);
        return CFormulaEvaluator::kNoError;
    case kAcos:
        if (x > 1.0 || x < -1.0)
            return CFormulaEvaluator::kBadArcCosine;
        result = x == 0.0 ? kPiValue / 2 : std::acos(x);
        return CFormulaEvaluator::kNoError;
    default: // kSinh, kCosh, kTanh
        if (x > kLargestHyperbolicArgument)
            return CFormulaEvaluator::kHyperbolicOverflow;
        result = function == kSinh ? std::sinh(x) : function == kCosh ? std::cosh(x) : std::tanh(x);
        return CFormulaEvaluator::kNoError;
    }
}

int ApplyFunction(int function, double x, double& result)
{
    switch (function) {
    case kSin: result = std::sin(x); break;
    case kCos: result = std::cos(x); break;
    case kExp: result = std::exp(x); break;
    case kLn:
    case kLog:
        if (x <= 0.0)
            return CFormulaEvaluator::kBadLogarithm;
        result = function == kLn ? std::log(x) : std::log10(x);
        break;
    case kAbs: result = std::fabs(x); break;
    case kSqrt:
        if (x < 0.0)
            return CFormulaEvaluator::kBadSquareRoot;
        result = std::sqrt(x);
        break;
    case kSqr: result = x * x; break;
    case kAtan: result = std::atan(x); break;
    case kSigne: result = x > 0.0 ? 1.0 : x < 0.0 ? -1.0 : x; break;
    case kAsinh:
    case kAcosh:
    case kAtanh: return ApplyInverseHyperbolic(function, x, result);
    default: return ApplyCircularOrHyperbolic(function, x, result);
    }
    return CFormulaEvaluator::kNoError;
}

// One postfix token on the value stack. A missing operand cannot follow a successful
// compilation; it is still refused as a syntax error rather than trusted.
int Execute(int token, std::vector<double>& stack, const std::vector<double>& constants,
            std::size_t& nextConstant)
{
    if (token == kNumber || token == kPi) {
        if (token == kNumber && nextConstant >= constants.size())
            return CFormulaEvaluator::kSyntax;
        stack.push_back(token == kPi ? kPiValue : constants[nextConstant++]);
        return CFormulaEvaluator::kNoError;
    }
    const std::size_t needed = IsBinary(token) ? 2 : 1;
    if (stack.size() < needed)
        return CFormulaEvaluator::kSyntax;
    if (token == kNegate) {
        stack.back() = -stack.back();
        return CFormulaEvaluator::kNoError;
    }
    if (!IsBinary(token))
        return ApplyFunction(token, stack.back(), stack.back());
    const double b = stack.back();
    stack.pop_back();
    return ApplyBinary(token, stack.back(), b, stack.back());
}

std::vector<std::string>& MessageTable()
{
    static std::vector<std::string> table;
    return table;
}

} // namespace

bool CFormulaEvaluator::Compile(const std::string& text)
{
    m_postfix.clear();
    m_constants.clear();
    // Reading only the first characters would evaluate another formula than the one typed.
    if (text.size() > kMaxFormulaLength) {
        m_error = kTooLong;
        return false;
    }
    std::vector<std::uint8_t> tokens;
    m_error = Tokenize(text, tokens, m_constants);
    if (m_error == kNoError)
        m_error = CheckTokens(tokens);
    if (m_error == kNoError) {
        m_postfix = ToPostfix(tokens);
        if (!OperandsMatchOperators(m_postfix))
            m_error = kSyntax;
    }
    if (m_error != kNoError) {
        m_postfix.clear();
        m_constants.clear();
    }
    return m_error == kNoError;
}

bool CFormulaEvaluator::Run(double& value)
{
    std::vector<double> stack;
    std::size_t nextConstant = 0;
    m_error = kNoError;
    for (const std::uint8_t token : m_postfix) {
        m_error = Execute(token, stack, m_constants, nextConstant);
        if (m_error == kNoError && !stack.empty() && !std::isfinite(stack.back()))
            m_error = kNotFinite; // EXP(1000), 10^400, 1E400: no value to store
        if (m_error != kNoError)
            return false;
    }
    if (stack.empty()) {
        m_error = kSyntax;
        return false;
    }
    value = stack.back();
    return true;
}

bool CFormulaEvaluator::Evaluate(const std::string& text, double& value, std::string* message)
{
    double result = 0.0;
    if (Compile(text) && Run(result)) {
        value = result;
        return true;
    }
    if (message)
        *message = FormulaMessage(m_error);
    return false;
}

void SetFormulaMessages(std::vector<std::string> messages)
{
    MessageTable() = std::move(messages);
}

std::string FormulaMessage(int code)
{
    const std::vector<std::string>& table = MessageTable();
    if (code < 0 || static_cast<std::size_t>(code) >= table.size())
        return "???";
    return table[static_cast<std::size_t>(code)];
}
