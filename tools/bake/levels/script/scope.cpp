/*
 * Evaluates the small expression language of numbers, colours and paints against nested variable
 * scopes. Evaluate runs a one-off Evaluator, which computes while it reads: Sum calls Product,
 * Product calls Term, and Term goes back into Sum for parentheses and arguments. No syntax tree is
 * kept, so random draws happen in reading order. A scope shares its generator by reference with
 * its inner scopes, which means that even the const methods here can advance it. PaintOf cuts its
 * text into colour expressions and has each evaluated by itself.
 */
#include "bake/levels/script/scope.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "bake/levels/script/statement.h"

namespace Glimmet::Bake {
namespace {

/// The accent colours are the variables p1 to p6.
constexpr int kAccentCount = 6;

double AsNumber(const Value& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  throw ScriptError("a colour stands where a number is needed");
}

Color AsColor(const Value& value) {
  if (const Color* color = std::get_if<Color>(&value)) return *color;
  throw ScriptError("a number stands where a colour is needed");
}

// Rounding down makes the result follow the period's sign, not the value's: -1 with period 6 gives
// -1 - 6 * -1 = 5, where std::fmod would give -1. Accent and `pick` need this for negative
// indexes.
double Wrapped(double value, double period) {
  return value - period * std::floor(value / period);
}

/// Evaluates one expression by recursive descent.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope, Random& random)
      : text(text), rest(text), scope(scope), random(random) {}

  Value Whole() {
    const Value value = Sum();
    if (!rest.empty()) throw Unreadable();
    // Floating-point division by zero yields infinity or NaN instead of throwing, so the finished
    // number is tested here.
    if (value.index() == 0 && !std::isfinite(AsNumber(value)))
      throw ScriptError(fmt::format("'{}' divides by zero", text));
    return value;
  }

 private:
  ScriptError Unreadable() const { return ScriptError(fmt::format("cannot read '{}'", text)); }

  bool Take(char symbol) {
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Letters, digits and dots form one word, so `2.5` and `ff8800` come out whole. An empty word
  // means that an operand is absent, as after the `*` in `2*`.
  std::string_view TakeWord() {
    const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '.'; });
    const std::string_view word(rest.begin(), end);
    if (word.empty()) throw Unreadable();
    rest.remove_prefix(word.size());
    return word;
  }

  static Value Plus(const Value& value, double amount) {
    if (const Color* color = std::get_if<Color>(&value)) return color->Shaded(amount);
    return AsNumber(value) + amount;
  }

  // All three operators share the lowest precedence and group to the left: `p1+10%50` shades p1 by
  // 10, then fades that colour by 50 / 100 = 0.5. A colour may stand only on the left, so `10+p1`
  // throws.
  Value Sum() {
    Value value = Product();
    while (true) {
      if (Take('+')) {
        value = Plus(value, AsNumber(Product()));
      } else if (Take('-')) {
        value = Plus(value, -AsNumber(Product()));
      } else if (Take('%')) {
        value = AsColor(value).Faded(AsNumber(Product()) / 100);
      } else {
        return value;
      }
    }
  }

  Value Product() {
    Value value = Term();
    while (true) {
      if (Take('*')) {
        value = AsNumber(value) * AsNumber(Term());
      } else if (Take('/')) {
        value = AsNumber(value) / AsNumber(Term());
      } else {
        return value;
      }
    }
  }

  Value Term() {
    if (Take('-')) return -AsNumber(Term());
    if (Take('#')) return HexColor(TakeWord());
    if (Take('(')) {
      const Value value = Sum();
      if (!Take(')')) throw Unreadable();
      return value;
    }
    const std::string_view word = TakeWord();
    if (!std::isalpha(static_cast<unsigned char>(word.front()))) return Literal(word);
    if (Take('(')) return Call(word, Arguments());
    // `any` makes a new draw each time it is read, and is tested before the scope, so it hides a
    // variable of that name.
    return word == "any" ? Accent(static_cast<double>(random.Below(kAccentCount))) : scope.Get(word);
  }

  double Literal(std::string_view word) const {
    double number = 0;
    // from_chars stops at the first character it cannot use. Comparing that position with the
    // word's end rejects `1.2.3`, which would otherwise pass as 1.2.
    if (std::from_chars(word.begin(), word.end(), number).ptr != word.end()) throw Unreadable();
    return number;
  }

  Color HexColor(std::string_view digits) const {
    uint32_t rgb = 0;
    if (digits.size() != 6 || std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr != digits.end()) {
      throw Unreadable();
    }
    return Color::FromHex(rgb);
  }

  std::vector<Value> Arguments() {
    std::vector<Value> arguments{Sum()};
    while (Take(',')) arguments.push_back(Sum());
    if (!Take(')')) throw Unreadable();
    return arguments;
  }

  // Indexes start at 0 and go round: 0 is p1, 5 is p6, 6 is p1 again and -1 is p6. The cast drops
  // a fraction, so 2.7 gives p3.
  Value Accent(double index) const {
    return scope.Get(fmt::format("p{}", 1 + static_cast<int>(Wrapped(index, kAccentCount))));
  }

  Value Call(std::string_view name, const std::vector<Value>& arguments) const {
    const size_t count = arguments.size();
    const auto number = [&](size_t i) { return AsNumber(arguments[i]); };
    if (count == 1 && name == "sin") return std::sin(glm::radians(number(0)));
    if (count == 1 && name == "cos") return std::cos(glm::radians(number(0)));
    if (count == 1 && name == "abs") return std::abs(number(0));
    if (count == 1 && name == "floor") return std::floor(number(0));
    if (count == 1 && name == "hue") return Accent(number(0));
    if (count == 2 && name == "rnd") return random.Between(number(0), number(1));
    if (count == 2 && name == "mod") return Wrapped(number(0), number(1));
    if (count == 2 && name == "min") return std::min(number(0), number(1));
    if (count == 2 && name == "max") return std::max(number(0), number(1));
    if (count == 2 && name == "is") return number(0) == number(1) ? 1.0 : 0.0;
    if (count == 3 && name == "mix") return AsColor(arguments[0]).Mixed(AsColor(arguments[1]), number(2));
    if (count > 1 && name == "pick") {
      // The first argument is the index, which leaves count - 1 choices: `pick(4,a,b,c)` wraps 4
      // to 1 and returns arguments[2], that is b. The choices were all evaluated beforehand, so a
      // `rnd` in one that is passed over has still drawn.
      return arguments[1 + static_cast<size_t>(Wrapped(std::floor(number(0)), static_cast<double>(count - 1)))];
    }
    throw ScriptError(fmt::format("no function '{}' takes {} arguments", name, count));
  }

  std::string_view text;
  std::string_view rest;
  const Scope& scope;
  Random& random;
};

}  // namespace

Scope Scope::Inner() const {
  Scope inner(random);
  inner.outer = this;
  return inner;
}

// The search goes from this scope outwards, so a variable set in an inner scope shadows the outer
// one without changing it.
const Value& Scope::Get(std::string_view name) const {
  for (const Scope* scope = this; scope != nullptr; scope = scope->outer) {
    if (const auto found = scope->variables.find(name); found != scope->variables.end()) return found->second;
  }
  throw ScriptError(fmt::format("unknown name '{}'", name));
}

Value Scope::Evaluate(std::string_view expression) const {
  return Evaluator(expression, *this, random).Whole();
}

double Scope::Number(std::string_view expression) const {
  return AsNumber(Evaluate(expression));
}

Color Scope::ColorOf(std::string_view expression) const {
  return AsColor(Evaluate(expression));
}

Paint Scope::PaintOf(std::string_view expression) const {
  if (expression == "none") return {};
  // A leading mark derives the whole gradient from one colour, evaluated once, so the stops of
  // `~any` share a single draw. Only at the front does `@` mean Ball; further on it separates
  // stops and selects Outward.
  if (expression.find_first_of("~^@") == 0) {
    const Color color = ColorOf(expression.substr(1));
    if (expression[0] == '~') return {{color.Shaded(14), color, color.Shaded(-13)}, Paint::Flow::Down};
    if (expression[0] == '@') return {{color.Shaded(38), color, color.Shaded(-24)}, Paint::Flow::Ball};
    return {{color.Shaded(-4), color.Shaded(20), color, color.Shaded(-9), color.Shaded(-24)}, Paint::Flow::Across};
  }
  Paint paint;
  if (expression.find('|') != std::string_view::npos) paint.flow = Paint::Flow::Across;
  if (expression.find('@') != std::string_view::npos) paint.flow = Paint::Flow::Outward;
  // For `p1>p2`, of size 5, the passes read [0, 2) and [3, 5), then start is 6 and the loop ends.
  // The `<=` gives a trailing separator one more pass over empty text, which throws instead of
  // being ignored.
  for (size_t start = 0; start <= expression.size();) {
    const size_t end = std::min(expression.find_first_of(">|@", start), expression.size());
    paint.stops.push_back(ColorOf(expression.substr(start, end - start)));
    start = end + 1;
  }
  return paint;
}

}  // namespace Glimmet::Bake
