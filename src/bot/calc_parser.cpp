// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_parser.h"

#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "bot/calc_arithmetic.h"
#include "bot/calc_functions.h"
#include "bot/calc_lexer.h"
#include "bot/calc_real.h"

namespace plumora::bot::calc {

namespace {

// Evaluates an expression in a single pass over its tokens, with a stack of values and a stack of
// pending operators instead of recursion. The run loop alternates between operand, where a value
// must begin, and after_operand, where one has just ended. An arriving operator first applies the
// waiting ones that bind at least as tightly, save that powers group to the right; open
// parentheses and calls lie on the operator stack as markers where this stops. The order of these
// enumerators is the binding strength being compared. The read-only mode takes the same path but
// computes nothing.
enum class Precedence { sum = 1, product = 2, sign = 3, power = 4 };

// An operator or an open parenthesis waiting on the operator stack.
struct Pending {
    // Decides which other fields count: binary for an operator, unary for a sign, function and
    // first_arg for a call, none for a group.
    enum class Kind { binary, unary, group, call } kind;
    BinaryOp binary{};
    UnaryOp unary{};
    const Function* function = nullptr;
    std::size_t first_arg = 0;  // index on the value stack of a call's first argument
};

// Meant for operators only: a group or call marker would pass for an addition, so callers test
// is_operator first.
Precedence precedence(const Pending& p) {
    if (p.kind == Pending::Kind::unary) return Precedence::sign;
    switch (p.binary) {
    case BinaryOp::add:
    case BinaryOp::subtract: return Precedence::sum;
    case BinaryOp::power: return Precedence::power;
    default: return Precedence::product;
    }
}

// Leaves op untouched when the token is no binary operator.
bool binary_op_of(TokenKind kind, BinaryOp& op) {
    switch (kind) {
    case TokenKind::plus: op = BinaryOp::add; return true;
    case TokenKind::minus: op = BinaryOp::subtract; return true;
    case TokenKind::star: op = BinaryOp::multiply; return true;
    case TokenKind::slash: op = BinaryOp::divide; return true;
    case TokenKind::double_slash: op = BinaryOp::floor_divide; return true;
    case TokenKind::percent: op = BinaryOp::remainder; return true;
    case TokenKind::double_star: op = BinaryOp::power; return true;
    default: return false;
    }
}

Value literal(const Token& token) {
    if (token.kind == TokenKind::real) {
        if (const auto real = parse_decimal(token.text)) return *real;
        throw EvalError{};
    }
    unsigned long small = 0;
    const char* end = token.text.data() + token.text.size();
    const auto [ptr, error] = std::from_chars(token.text.data(), end, small);
    // The token is digits alone, so the only way past this line is a number too large for an
    // unsigned long.
    if (error == std::errc{} && ptr == end) return mpz_class(small);
    // Past an unsigned long, so some digit is not 0. Count the digits before
    // converting, so that a huge literal costs nothing.
    const auto first = token.text.find_first_not_of('0');
    // Leading zeros are not counted, so padding alone never makes a literal too long.
    if (token.text.size() - first > kMaxDigits) throw EvalError{};
    return mpz_class(std::string(token.text), 10);
}

// Either evaluates, or only reads the expression's shape: then every
// operation and call is taken on trust and gives a stand-in value.
class Evaluation {
public:
    enum class Mode { evaluate, read_only };

    Evaluation(std::string_view expression, Mode mode) : lexer_(expression), mode_(mode) {}

    Value run() {
        bool expect_operand = true;
        TokenKind previous = TokenKind::end;
        for (Token token = lexer_.next(); token.kind != TokenKind::end; token = lexer_.next()) {
            expect_operand = expect_operand ? operand(token, previous) : after_operand(token);
            previous = token.kind;
        }
        // Catches an empty expression as well as one that stops after an operator, such as "2 +".
        if (expect_operand) throw EvalError{};
        reduce_to_marker();
        // A marker still on the stack is a parenthesis that was never closed, as in "(2".
        if (!operators_.empty() || values_.size() != 1) throw EvalError{};
        const Value& result = values_.back();
        if (mode_ == Mode::read_only) return result;
        // Infinite and undefined values may occur on the way but not as the answer: atan(inf)
        // passes, inf alone fails. The read-only mode has returned by now, so it accepts both.
        if (const auto* real = std::get_if<double>(&result); real && !std::isfinite(*real)) throw EvalError{};
        return result;
    }

private:
    // Handles a token where an operand must begin; returns whether an
    // operand is still expected.
    bool operand(const Token& token, TokenKind previous) {
        switch (token.kind) {
        case TokenKind::integer:
        case TokenKind::real:
            // Read-only mode does not convert the literal, so one with too many digits still
            // counts as an expression.
            values_.push_back(mode_ == Mode::evaluate ? literal(token) : Value(mpz_class(0)));
            return false;
        case TokenKind::name: return name(token.text);
        case TokenKind::plus: push_sign(UnaryOp::plus); return true;
        case TokenKind::minus: push_sign(UnaryOp::minus); return true;
        case TokenKind::left_paren: open({Pending::Kind::group}); return true;
        case TokenKind::right_paren:
            // Only a call may close here: right after its name and
            // parenthesis (no argument), or after a trailing comma.
            if (operators_.empty() || operators_.back().kind != Pending::Kind::call ||
                (previous != TokenKind::name && previous != TokenKind::comma))
                throw EvalError{};
            close_call();
            return false;
        default: throw EvalError{};
        }
    }

    // Handles a token after a complete operand; returns whether an operand
    // is expected next.
    bool after_operand(const Token& token) {
        BinaryOp op{};
        if (binary_op_of(token.kind, op)) {
            const Pending pending{Pending::Kind::binary, op};
            const Precedence p = precedence(pending);
            const bool right_grouping = p == Precedence::power;
            while (!operators_.empty() && is_operator(operators_.back())) {
                const Precedence top = precedence(operators_.back());
                // Equal strength applies the waiting operator first: 8 - 3 - 2 is (8 - 3) - 2 = 3.
                // Powers wait instead: 2 ** 3 ** 2 is 2 ** 9 = 512. A sign binds less than a
                // power, so -2 ** 2 is -(2 ** 2) = -4.
                if (top < p || (top == p && right_grouping)) break;
                reduce_one();
            }
            operators_.push_back(pending);
            return true;
        }
        if (token.kind == TokenKind::right_paren) {
            reduce_to_marker();
            // No marker is left, so this parenthesis was never opened.
            if (operators_.empty()) throw EvalError{};
            if (operators_.back().kind == Pending::Kind::call) {
                close_call();
            } else {
                // The group's value already lies on top of the value stack; only the marker has to
                // go.
                operators_.pop_back();
                --depth_;
            }
            return false;
        }
        if (token.kind == TokenKind::comma) {
            // Finishes the argument, which simply stays on the value stack; the call later takes
            // everything from first_arg up. A comma in a plain group, as in "(1, 2)", fails.
            reduce_to_marker();
            if (operators_.empty() || operators_.back().kind != Pending::Kind::call) throw EvalError{};
            return true;
        }
        throw EvalError{};
    }

    bool name(std::string_view text) {
        // Reads ahead on a copy, so a constant leaves the next token unread. For a call the copy
        // is kept, which swallows the parenthesis: the run loop then still has the name as its
        // previous token, and operand uses that to recognise "f()".
        Lexer lookahead = lexer_;
        if (lookahead.next().kind == TokenKind::left_paren) {
            const Function* function = find_function(text);
            if (!function) throw EvalError{};
            lexer_ = lookahead;
            open({Pending::Kind::call, {}, {}, function, values_.size()});
            return true;
        }
        const auto constant = find_constant(text);
        if (!constant) throw EvalError{};
        values_.push_back(*constant);
        return false;
    }

    void push_sign(UnaryOp sign) { operators_.push_back({Pending::Kind::unary, {}, sign}); }

    void open(const Pending& marker) {
        // Counts groups and calls together; each way of closing one must lower depth_ again.
        if (++depth_ > kMaxNesting) throw EvalError{};
        operators_.push_back(marker);
    }

    void close_call() {
        // Copied, because the next line removes the original from the stack.
        const Pending marker = operators_.back();
        operators_.pop_back();
        --depth_;
        // A view straight into the value stack, so the call must finish before the resize below
        // destroys the arguments. For gcd(12, 18) with first_arg 0 it spans both values, which are
        // then replaced by 6.
        const std::span<const Value> args(values_.begin() + static_cast<std::ptrdiff_t>(marker.first_arg),
                                          values_.end());
        Value result = mode_ == Mode::evaluate ? call(*marker.function, args, meter_) : Value(mpz_class(0));
        values_.resize(marker.first_arg);
        values_.push_back(std::move(result));
    }

    static bool is_operator(const Pending& p) {
        return p.kind == Pending::Kind::binary || p.kind == Pending::Kind::unary;
    }

    void reduce_to_marker() {
        while (!operators_.empty() && is_operator(operators_.back())) reduce_one();
    }

    void reduce_one() {
        const Pending p = operators_.back();
        operators_.pop_back();
        if (mode_ == Mode::read_only) {
            if (p.kind == Pending::Kind::binary) values_.pop_back();
            return;
        }
        if (p.kind == Pending::Kind::unary) {
            values_.back() = apply(p.unary, values_.back());
            return;
        }
        // The right operand was pushed last and comes off first; the result then overwrites the
        // left one in place.
        Value right = std::move(values_.back());
        values_.pop_back();
        values_.back() = apply(p.binary, values_.back(), right, meter_);
    }

    Lexer lexer_;
    std::vector<Value> values_;
    std::vector<Pending> operators_;
    int depth_ = 0;
    // One meter serves the whole expression, shared by its operators and calls.
    WorkMeter meter_;
    Mode mode_;
};

}  // namespace

Value evaluate(std::string_view expression) {
    return Evaluation(expression, Evaluation::Mode::evaluate).run();
}

// Judges shape and names only: "1 / 0" is accepted, an unknown function is not. Exceptions other
// than EvalError pass through to the caller.
bool is_expression(std::string_view expression) {
    try {
        Evaluation(expression, Evaluation::Mode::read_only).run();
        return true;
    } catch (const EvalError&) {
        return false;
    }
}

}  // namespace plumora::bot::calc
