/*
 * Evaluates the expressions between braces and splices their results into the surrounding text. A
 * recursive descent reader consumes the text from the front and calculates while it reads, from
 * conditionals through binary operators down to single values. Names are looked up in the scope
 * and calls go to callFunction, which may add definitions. A flag marks branches that are read
 * only to get past them. Errors gain the expression's text on their way out.
 */
#include "bake/svg/Expression.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace vuzido::bake {
namespace {

using Operand = const Value&;

// Numbers match within a tiny tolerance, so that 0.1 + 0.2 == 0.3 holds; if either side is no
// number, the texts are compared.
bool same(Operand a, Operand b) {
    return a.asNumber() && b.asNumber() ? std::abs(a.number() - b.number()) < 1e-9 : a.text() == b.text();
}

// Higher precedence binds tighter. Both operands are already evaluated when apply is called, so
// "and" and "or" do not skip their right side as a conditional skips a branch.
struct Operator {
    std::string_view symbol;
    int precedence;
    double (*apply)(Operand, Operand);
};

// Words stand in for && and || because XML makes ampersands awkward. Longer symbols come before their prefixes.
const Operator OPERATORS[] = {
    {"or ", 1, [](Operand a, Operand b) -> double { return a.isTrue() || b.isTrue(); }},
    {"and ", 2, [](Operand a, Operand b) -> double { return a.isTrue() && b.isTrue(); }},
    {"==", 3, [](Operand a, Operand b) -> double { return same(a, b); }},
    {"!=", 3, [](Operand a, Operand b) -> double { return !same(a, b); }},
    {"<=", 3, [](Operand a, Operand b) -> double { return a.number() <= b.number(); }},
    {">=", 3, [](Operand a, Operand b) -> double { return a.number() >= b.number(); }},
    {"<", 3, [](Operand a, Operand b) -> double { return a.number() < b.number(); }},
    {">", 3, [](Operand a, Operand b) -> double { return a.number() > b.number(); }},
    {"+", 4, [](Operand a, Operand b) { return a.number() + b.number(); }},
    {"-", 4, [](Operand a, Operand b) { return a.number() - b.number(); }},
    {"*", 5, [](Operand a, Operand b) { return a.number() * b.number(); }},
    {"/", 5, [](Operand a, Operand b) { return a.number() / b.number(); }},
    {"%", 5, [](Operand a, Operand b) { return a.number() - b.number() * std::floor(a.number() / b.number()); }},
};

/// Evaluates as it reads. The branch that a condition rules out is read too, but nothing in it is calculated.
class Reader final {
public:
    Reader(std::string_view text, const Scope& scope, Definitions& definitions)
        : _rest(text), _scope(scope), _definitions(definitions) {}

    // Anything left after a complete expression is an error, as in "1 2".
    Value whole() {
        Value value = conditional();
        skipBlanks();
        if (!_rest.empty())
            throw std::runtime_error(fmt::format("unexpected \"{}\"", _rest));
        return value;
    }

private:
    Value conditional() {
        // Starts at the lowest precedence, so a condition may hold any operator without
        // parentheses.
        Value condition = binary(1);
        if (!accept("?"))
            return condition;
        Value yes = branch(condition.isTrue());
        expect(":");
        Value no = branch(!condition.isTrue());
        return condition.isTrue() ? yes : no;
    }

    Value branch(bool taken) {
        // A branch within a dead branch stays dead even if its own condition holds, hence the
        // "and" with the previous state.
        const bool wasLive = _live;
        _live = wasLive && taken;
        Value value = conditional();
        _live = wasLive;
        return value;
    }

    // Reads operators of at least the given precedence. The right side asks for one level more,
    // which makes equal operators group to the left: in 10 - 4 - 3 it reads only the 4, so the
    // loop goes on with 6 - 3. In 1 + 2 * 3 it takes the whole product.
    Value binary(int lowest) {
        Value left = unary();
        while (const Operator* next = acceptOperator(lowest)) {
            const Value right = binary(next->precedence + 1);
            left = _live ? next->apply(left, right) : 0;
        }
        return left;
    }

    Value unary() {
        if (accept("-"))
            return -unary().number();
        if (accept("!"))
            return unary().isTrue() ? 0.0 : 1.0;
        Value value = primary();
        // In a dead branch every operand becomes 0, so an unknown name that variable() let through
        // never reaches a calculation as text.
        return _live ? value : Value(0.0);
    }

    Value primary() {
        if (accept("(")) {
            Value value = conditional();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Without a closing quote this takes the whole rest, and the expect below then fails.
            std::string text = take(_rest.find('\''));
            expect("'");
            return text;
        }
        // A word may mix letters, digits, points and "#", so numbers, names and hex colours are
        // all cut the same way and told apart afterwards.
        const std::string word =
            take(_rest.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.#"));
        if (word.empty())
            throw std::runtime_error(fmt::format("a value is missing before \"{}\"", _rest));
        if (word.front() == '#')
            return word;
        if (const auto number = parseNumber(word))
            return *number;
        return accept("(") ? call(word) : variable(word);
    }

    Value call(const std::string& name) {
        std::vector<Value> arguments;
        if (!accept(")")) {
            do
                arguments.push_back(conditional());
            while (accept(","));
            expect(")");
        }
        // A call in a dead branch is not run, so it leaves no definition behind.
        return _live ? callFunction(name, arguments, _definitions) : Value(0.0);
    }

    // The scope comes first, so a variable may even replace the two colour names.
    Value variable(const std::string& name) const {
        if (const Value* value = _scope.find(name))
            return *value;
        if (!_live || name == "white" || name == "black")
            return name;
        throw std::runtime_error(fmt::format("there is no variable \"{}\"", name));
    }

    const Operator* acceptOperator(int lowest) {
        // Precedence is tested before accept, because accept consumes the symbol. An operator that
        // binds too loosely must stay for the caller further out.
        for (const Operator& candidate : OPERATORS)
            if (candidate.precedence >= lowest && accept(candidate.symbol))
                return &candidate;
        return nullptr;
    }

    // Blanks are consumed even if the symbol does not follow, which is harmless between tokens.
    // The content of a quoted text is taken without this call and keeps its blanks.
    bool accept(std::string_view symbol) {
        skipBlanks();
        if (!_rest.starts_with(symbol))
            return false;
        _rest.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol))
            throw std::runtime_error(fmt::format("\"{}\" is missing", symbol));
    }

    void skipBlanks() { take(_rest.find_first_not_of(" \t\n")); }

    // A length of npos, as find gives when nothing is found, takes everything that is left.
    std::string take(std::size_t length) {
        std::string taken(_rest.substr(0, length));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view _rest;
    const Scope& _scope;
    Definitions& _definitions;
    bool _live = true;
};

} // namespace

Value evaluate(std::string_view expression, const Scope& scope, Definitions& definitions) {
    try {
        return Reader(expression, scope, definitions).whole();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} in {{{}}}", error.what(), expression));
    }
}

std::string interpolate(std::string_view text, const Scope& scope, Definitions& definitions) {
    std::string result;
    // The first closing brace ends the expression, so one cannot occur within it, not even in
    // quotes. Results are appended and not scanned again, so braces in a value stay as they are.
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error(fmt::format("a brace is left open in \"{}\"", text));
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), scope, definitions).text();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace vuzido::bake
