#include "framework/core/json/safe_parser.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "framework/core/json/json_error.h"
#include "framework/core/json/surrogates.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

bool IsAscii(char byte) {
  return (byte & 0x80) == 0;
}

/// The place of the quote that ends the string whose characters start at `place`, or the end of the text. It looks
/// for the quote and the backslash together, so that where it reads next never waits for the byte it reads now.
size_t StringEnd(std::string_view text, size_t place) {
  while (place < text.size()) {
    while (place < text.size() && text[place] != '"' && text[place] != '\\') ++place;
    if (place == text.size() || text[place] == '"') return place;
    // Steps over the backslash and the byte that it escapes, so that an escaped quote does not end
    // the string. A backslash at the very end puts `place` beyond the text, which ends the loop
    // and gives the size of the text.
    place += 2;
  }
  return text.size();
}

bool IsWordBreakMark(char byte) {
  return byte == ',' || byte == '}' || byte == ']' || byte == '{' || byte == '[' || byte == ':' || byte == '"';
}

bool IsWideSpace(char32_t character) {
  constexpr std::u32string_view kSingles = U"\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return (character >= 0x2000 && character <= 0x200A) || kSingles.find(character) != std::string::npos;
}

/// The usual case, which needs no copy: the whole word is a plain number.
template <class Number>
bool ReadPlain(std::string_view word, Number& number) {
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, number);
  // Both tests are needed: from_chars stops without an error at the first character it cannot use,
  // so `5-` reads as 5 with `end` short of `last` and has to go on to the decorated reading.
  return error == std::errc() && end == last;
}

/// `mantissa` times ten to the power of `exponent`, if that is a whole number in range.
std::optional<int64_t> Scaled(int64_t mantissa, int exponent) {
  constexpr int64_t kBase = 10;
  // A zero mantissa skips both loops, however large the exponent. Otherwise growing stops at an
  // overflow, and shrinking at the first final digit that is not zero: 1200 with -2 gives 12, but
  // with -3 gives nothing.
  for (; mantissa != 0 && exponent > 0; --exponent) {
    if (__builtin_mul_overflow(mantissa, kBase, &mantissa)) return std::nullopt;
  }
  for (; mantissa != 0 && exponent < 0; ++exponent) {
    if (mantissa % kBase != 0) return std::nullopt;
    mantissa /= kBase;
  }
  return mantissa;
}

/// A word without a point that is no plain integer: it may have a trailing sign, a currency sign or an exponent.
JsonObject ReadDecoratedInteger(std::string_view word) {
  std::string bare = Replace(word, "\u00A4", "");
  // Moves a trailing sign to the front: `5-` becomes `-5`.
  if (bare.ends_with('-') || bare.ends_with('+')) bare = bare.back() + bare.substr(0, bare.size() - 1);
  const size_t mark = bare.find_first_of("eE");
  if (mark == std::string::npos) return ParseLong(bare).value_or(0);

  const auto mantissa = ParseLong(bare.substr(0, mark));
  const auto exponent = ParseInt(bare.substr(mark + 1));
  // A whole result in range stays an integer, so 12E2 becomes the integer 1200. Anything else with
  // an exponent is tried as a real.
  if (const auto whole = mantissa && exponent ? Scaled(*mantissa, *exponent) : std::nullopt) return *whole;
  // The writer leaves the point out of reals such as 1E-05 and 1E+20.
  const auto real = ParseDouble(bare);
  return real ? JsonObject(*real) : JsonObject(0);
}

}  // namespace

JsonObject SafeParser::Execute(std::string_view text) {
  SafeParser parser(text);
  parser.CountEntries();
  return parser.ParseByToken(parser.NextToken(), 0);
}

void SafeParser::CountEntries() {
  // The places in `sizes` of the containers that are open, and the count of the innermost, which is kept here.
  std::vector<size_t> open;
  size_t entries = 0;
  // True once the present entry has been counted. In `{"a":1}` the key counts, so that the colon
  // and the value add nothing; the next comma clears it.
  bool isEntryCounted = false;
  const auto countEntry = [&] {
    entries += isEntryCounted ? 0 : 1;
    isEntryCounted = true;
  };
  for (size_t place = 0; place < text.size(); ++place) {
    switch (text[place]) {
      case '"':
        countEntry();
        // Brackets and commas inside the string are jumped over and so not counted.
        place = StringEnd(text, place + 1);
        break;
      case '[':
      case '{':
        // The reader goes no deeper.
        if (open.size() == static_cast<size_t>(kMaxDepth)) return;
        countEntry();
        // Parks the outer container's count, which already includes the new one, because `entries`
        // starts again from 0 for the inner container.
        if (!open.empty()) sizes[open.back()].entries = entries;
        open.push_back(sizes.size());
        sizes.push_back({place, 0});
        entries = 0;
        isEntryCounted = false;
        break;
      case ']':
      case '}':
        if (open.empty()) break;
        sizes[open.back()].entries = entries;
        open.pop_back();
        entries = open.empty() ? 0 : sizes[open.back()].entries;
        // The container just closed was counted as an entry of the outer one when it opened, so
        // nothing before the next comma may count again.
        isEntryCounted = true;
        break;
      case ',':
        isEntryCounted = false;
        break;
      case ' ':
      case '\t':
      case '\n':
      case '\r':
        break;
      default:
        countEntry();
    }
  }
  // A container that the text leaves open.
  if (!open.empty()) sizes[open.back()].entries = entries;
}

size_t SafeParser::EntriesAt(size_t start) {
  while (nextSize < sizes.size() && sizes[nextSize].start < start) ++nextSize;
  // `nextSize` stays at the match and moves past it on a later request with a larger start. It
  // never goes back, so all lookups together walk `sizes` once.
  return nextSize < sizes.size() && sizes[nextSize].start == start ? sizes[nextSize].entries : 0;
}

template <class Container>
Container& SafeParser::ContainerToFill(const JsonObject& json) {
  Container& container = *std::get<std::shared_ptr<Container>>(json.Value());
  // `sizes` holds the place of the opening bracket, and `offset` has just passed it.
  container.reserve(EntriesAt(offset - 1));
  return container;
}

void SafeParser::SkipCharacter() {
  if (AtEnd()) return;
  if (IsAscii(text[offset])) {
    ++offset;
  } else {
    Utf8::Next(text, offset);
  }
}

size_t SafeParser::WhitespaceLength() const {
  const char byte = text[offset];
  // Tab to carriage return takes in vertical tab and form feed, which strict JSON does not count
  // as white space.
  if (IsAscii(byte)) return byte == ' ' || (byte >= '\t' && byte <= '\r') ? 1 : 0;
  size_t end = offset;
  return IsWideSpace(Utf8::Next(text, end)) ? end - offset : 0;
}

void SafeParser::EatWhitespace() {
  while (!AtEnd()) {
    const size_t length = WhitespaceLength();
    if (length == 0) return;
    offset += length;
  }
}

std::string_view SafeParser::NextWord() {
  const size_t start = offset;
  while (!AtEnd() && !IsWordBreakMark(text[offset]) && WhitespaceLength() == 0) ++offset;
  return text.substr(start, offset - start);
}

// Commas, closing brackets and words such as `true` are consumed here, since nothing more is read
// from them. Opening brackets, quotes, colons and numbers stay at `offset` for the method that
// handles them. Asking twice for one token would therefore lose those of the first group.
SafeParser::Token SafeParser::NextToken() {
  EatWhitespace();
  if (AtEnd()) return Token::None;
  const char next = text[offset];
  switch (next) {
    case '"':
      return Token::String;
    case ':':
      return Token::Colon;
    case '[':
      return Token::SquaredOpen;
    case '{':
      return Token::CurlyOpen;
    case ',':
      ++offset;
      return Token::Comma;
    case ']':
      ++offset;
      return Token::SquaredClose;
    case '}':
      ++offset;
      return Token::CurlyClose;
    default:
      break;
  }
  if (next == '-' || (next >= '0' && next <= '9')) return Token::Number;

  // An unknown word is consumed too and becomes None. As the value of an object's member it gives
  // null for that member; as an element it makes the whole array null.
  const std::string_view word = NextWord();
  if (word == "false" || word == "False") return Token::False;
  if (word == "true" || word == "True") return Token::True;
  return word == "null" || word == "Null" ? Token::Null : Token::None;
}

JsonObject SafeParser::ParseByToken(Token token, int depth) {
  switch (token) {
    case Token::CurlyOpen:
    case Token::SquaredOpen:
      // `depth` is the number of containers already open, so exactly `kMaxDepth` may nest. The
      // test comes before the recursion and so bounds the stack it takes.
      if (depth == kMaxDepth) throw JsonError(fmt::format("The JSON text nests deeper than {} levels", kMaxDepth));
      ++offset;
      return token == Token::CurlyOpen ? ParseObject(depth + 1) : ParseArray(depth + 1);
    case Token::String:
      return ParseString();
    case Token::Number:
      return ParseNumber();
    case Token::True:
      return true;
    case Token::False:
      return false;
    // Also reached by tokens that cannot start a value: in `{"a":,"b":1}` the comma is consumed in
    // place of a value, `a` becomes null and reading goes on with `b`.
    default:
      return {};
  }
}

JsonObject SafeParser::ParseObject(int depth) {
  JsonObject object{JsonDict()};
  JsonDict& members = ContainerToFill<JsonDict>(object);
  for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
    if (token == Token::None) return {};
    if (token == Token::Comma) continue;
    std::string name = ParseString();
    if (NextToken() != Token::Colon) return {};
    ++offset;
    // A repeated name is assigned again, so its last value wins.
    members[std::move(name)] = ParseByToken(NextToken(), depth);
  }
  return object;
}

JsonObject SafeParser::ParseArray(int depth) {
  JsonObject array{JsonArray()};
  JsonArray& elements = ContainerToFill<JsonArray>(array);
  for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken()) {
    if (token == Token::None || token == Token::Colon) return {};
    if (token != Token::Comma) elements.push_back(ParseByToken(token, depth));
  }
  return array;
}

JsonObject SafeParser::ParseNumber() {
  const std::string_view word = NextWord();
  if (word.find('.') == std::string::npos) {
    int64_t integer = 0;
    return ReadPlain(word, integer) ? JsonObject(integer) : ReadDecoratedInteger(word);
  }
  double real = 0;
  return ReadPlain(word, real) ? real : ParseDouble(word, NumberStyle::Any).value_or(0);
}

std::string SafeParser::ParseString() {
  SkipCharacter();
  std::string result;
  while (!AtEnd()) {
    size_t end = offset;
    while (end < text.size() && text[end] != '"' && text[end] != '\\') ++end;
    result.append(text.data() + offset, end - offset);
    offset = end;
    // Passes the quote, which ends the string, or the backslash, whose escape is read next. When
    // the text runs out, the characters read so far are the result.
    if (AtEnd() || text[offset++] == '"') break;
    if (!AtEnd()) ParseEscape(result);
  }
  return result;
}

void SafeParser::ParseEscape(std::string& into) {
  // The two texts are paired by position, so a change to one needs the same change in the other. A
  // letter found in neither adds nothing to the string.
  constexpr std::string_view kLetters = "\"\\/bfnrt";
  constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
  const char letter = text[offset];
  SkipCharacter();
  // Takes the whole string, because a low surrogate may have to join the high one that an earlier
  // escape left at its end.
  if (letter == 'u') return Surrogates::AppendUnit(into, ParseUnit());
  if (const size_t place = kLetters.find(letter); place != std::string::npos) into += kMeanings[place];
}

char32_t SafeParser::ParseUnit() {
  constexpr size_t kDigits = 4;
  const std::string_view digits = text.substr(offset, kDigits);
  uint16_t unit = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
  // Counting the digits catches a text that ends too early as well as a wrong character: `12G4`
  // stops after two.
  if (static_cast<size_t>(end - digits.data()) != kDigits) {
    throw JsonError("A \\u escape in the JSON text lacks its four hexadecimal digits");
  }
  offset += kDigits;
  return unit;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
