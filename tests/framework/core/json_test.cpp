/*
 * Pins down the JSON dialect from both sides: what the reader forgives or rejects, the exact bytes
 * the writer produces, and how values map to C++ types. Many tests send text through the reader
 * and back through the writer, so their expected strings show both at once. The sample types
 * declare their members with GLIMMET_FIELDS, and the attributes there decide names, formats and
 * what is skipped. Filling an existing object follows stricter rules than creating one.
 */
#include <gtest/gtest.h>

#include "framework/core/json/ostrel_json.h"
#include "framework/core/json/safe_parser.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

// The result is in the writer's form, so True and False get capitals and non-ASCII text becomes
// lower-case escapes.
std::string Rewritten(std::string_view text) {
  return OstrelJson::Serialize(OstrelJson::Deserialize(text));
}

TEST(JsonReader, ForgivesWhatItCan) {
  // Commas are optional, and any Unicode space separates entries. An unknown word turns a whole
  // array into null, but in an object it only makes that member null. A repeated key keeps its
  // first place and takes the last value. Unreadable numbers become 0, and a trailing minus
  // negates, so 5- is -5. An unclosed string ends with the text, while an unclosed array or object
  // gives null. What follows the first complete value is ignored.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "null"},
      {" \t\u00A0", "null"},
      {"[,1,,2,]", "[1,2]"},
      {"[1\u20032]", "[1,2]"},
      {"[True,false,Null]", "[True,False,null]"},
      {"TRUE", "null"},
      {"[1,nil]", "null"},
      {"[1:2]", "null"},
      {"[1}]", "[1,null]"},
      {R"({"a":1,"b":nil "a":3})", R"({"a":3,"b":null})"},
      {R"({"a" 1})", "null"},
      {R"({"a":[1)", "null"},
      {"[12abc,-,99999999999999999999,1.5x,1.0e999]", "[0,0,0,0,0]"},
      {"[5-,1e3,1.5e3,20e-1]", "[-5,1000,1500,2]"},
      {R"("open)", R"("open")"},
      {R"("a\qb\/\)", R"("ab/")"},
      {"1 garbage ]", "1"},
      {R"("\uD83D\uDE00\ud83d \ude00\u00E9")", R"("\ud83d\ude00\ud83d \ude00\u00e9")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected) << text;
  // The two escaped halves are joined into one code point.
  EXPECT_EQ(OstrelJson::Deserialize(R"("\ud83d\ude00")").ToString(), "\U0001F600");
  // An exponent alone does not make a number a real.
  EXPECT_EQ(OstrelJson::Deserialize("1e3").Kind(), JsonKind::Integer);
}

TEST(JsonReader, ReadsBackTheWritersExponents) {
  // These values have few digits, so they survive the writer's 15 significant digits exactly. A
  // value such as 1.0 / 3 would not.
  for (const double real : {1e-5, 1e20, -3e-300, 2.5}) {
    EXPECT_EQ(OstrelJson::Deserialize(OstrelJson::Serialize(real)).DoubleValue(), real);
  }
}

TEST(JsonReader, FailsOnABrokenEscapeAndOnEndlessNesting) {
  EXPECT_THROW(OstrelJson::Deserialize(R"("\u12)"), JsonError);
  EXPECT_THROW(OstrelJson::Deserialize(R"("\u12g4")"), JsonError);
  // Depth is limited, so endless nesting ends in an exception. The limit itself is still accepted,
  // as the next check shows.
  EXPECT_THROW(OstrelJson::Deserialize(std::string(100'000, '[')), JsonError);
  const std::string deepest = std::string(SafeParser::kMaxDepth, '[') + std::string(SafeParser::kMaxDepth, ']');
  EXPECT_EQ(Rewritten(deepest), deepest);
}

TEST(JsonReader, KeepsTheOrderOfALargeObject) {
  std::string members;
  // Each member brings its own leading comma, which lets the list sit between the two "first"
  // members. The second of these replaces the value but not the position.
  for (int key = 100; key > 0; --key) members += fmt::format(R"(,"k{0}":{0})", key);
  EXPECT_EQ(Rewritten(R"({"first":0)" + members + R"(,"first":1})"), R"({"first":1)" + members + "}");
}

TEST(JsonReader, MakesEachArrayAtItsSize) {
  // Brackets, commas and quotes inside strings are no entries; stray commas, words and empty containers are counted
  // as the reader takes them.
  const JsonObject read =
      OstrelJson::Deserialize(R"([ "a,]", "\"[,", [1, [], {"b": [true, "}", 2]}] ,, 3e1, null, [ ], Null])");
  // Equal capacity and size mean that the entries were counted before they were stored. Growing by
  // doubling, for instance, would leave room for 8 where 7 are held.
  const auto expectExact = [](const JsonArray& array, size_t size) {
    EXPECT_EQ(array.size(), size);
    EXPECT_EQ(array.capacity(), size);
  };
  const JsonArray& outer = read.ArrayValue();
  expectExact(outer, 7);
  expectExact(outer[2].ArrayValue(), 3);
  expectExact(outer[2].ArrayValue()[1].ArrayValue(), 0);
  expectExact(outer[2].ArrayValue()[2]["b"].ArrayValue(), 3);
  expectExact(outer[5].ArrayValue(), 0);
  EXPECT_EQ(Rewritten(R"([1,[2,)"), "null");
}

// The getters never fail, they approximate. Fractions are cut off (-2.9 gives -2), parentheses
// mean a negative number, an integer that is too large keeps its low 32 bits (2^32 + 1 gives 1),
// and a real that is too large stops at INT32_MAX. "on" counts as true, but "TRUE" and 2 do not.
TEST(JsonObject, GettersConvertLoosely) {
  EXPECT_TRUE(JsonObject("on").BoolValue());
  EXPECT_FALSE(JsonObject("TRUE").BoolValue());
  EXPECT_FALSE(JsonObject(2).BoolValue());
  EXPECT_EQ(JsonObject("-2.9").IntValue(), -2);
  EXPECT_EQ(JsonObject("(1,000)").IntValue(), -1000);
  EXPECT_EQ(JsonObject(int64_t{4294967297}).IntValue(), 1);
  EXPECT_EQ(JsonObject(1e300).IntValue(), INT32_MAX);
  EXPECT_EQ(JsonObject(0.00001).StringValue(), "1E-05");
  EXPECT_EQ(JsonObject().StringValue(), std::nullopt);
  EXPECT_TRUE(OstrelJson::Deserialize("[1]").DictValue().empty());
}

// The values count from 0, so Hearts is 1 and Spades is 2; the tests rely on these numbers and on
// their union, 3.
GLIMMET_ENUM(Suit, None, Hearts, Spades);

// The defaults of count and secret are not zero, so a test can tell a member that was left alone
// from one that was set to zero.
struct Sample {
  int count = 120;
  bool flag = false;
  float ratio = 0.1f;
  Suit suit = Suit::Hearts;
  std::optional<std::string> note;
  std::optional<std::vector<int>> list;
  int secret = 7;
  DateTime day;

  GLIMMET_FIELDS(Sample, GLIMMET_FIELD(count, JsonAlias{"n"}), GLIMMET_FIELD(flag, JsonQuotes{}), GLIMMET_FIELD(ratio),
                 GLIMMET_FIELD(suit), GLIMMET_FIELD(note, JsonIgnoreIfDefaultValue{}), GLIMMET_FIELD(list),
                 GLIMMET_FIELD(secret, JsonIgnore{}), GLIMMET_FIELD(day, JsonDate{"yyyy-MM-dd"}));
};

// Both members claim the name "a", which the writer refuses. The reader accepts it and uses it to
// show when the search for members stops.
struct Clash {
  int a = 0;
  int b = 0;
  GLIMMET_FIELDS(Clash, GLIMMET_FIELD(a), GLIMMET_FIELD(b, JsonAlias{"a"}));
};

TEST(JsonWriter, WritesTheDialectExactly) {
  EXPECT_EQ(OstrelJson::Serialize(Sample{.day = DateTime(2026, 3, 7)}),
            R"({"n":120,"flag":"False","ratio":0.1,"suit":1,"list":null,"day":"2026-03-07"})");
  // Doubles are written with up to 15 significant digits and floats with up to 7, which is why the
  // two thirds differ. From 1E+15 on, a double switches to an exponent.
  EXPECT_EQ(OstrelJson::Serialize(std::tuple(1.0, 1e20, 1.0 / 3, 1.0f / 3, 12345678.0f, 1e15, NAN)),
            "[1,1E+20,0.333333333333333,0.3333333,1.234568E+07,1E+15,NaN]");
  const std::string escaped = R"(" ~\"\\/\t\u007f\u00e9\ud83d\ude00")";
  // Characters from the space to ~ stay as they are apart from the quote and the backslash; 0x7F
  // and everything beyond ASCII is escaped, and U+1F600 needs a surrogate pair.
  EXPECT_EQ(OstrelJson::Serialize(" ~\"\\/\t\x7F\u00E9\U0001F600"), escaped);
  EXPECT_EQ(OstrelJson::Serialize(std::tuple(Color::Hex(0xFF0000), Vec2(1, 0.5f), Rect{1, 2, 3, 4}, Version{1, 2})),
            R"(["#FF0000FF",[1,0.5],[1,2,3,4],"1.2"])");
  // Channels are clamped, and a half goes to the even neighbour.
  EXPECT_EQ(OstrelJson::Serialize(Color{2.5f / 255, 1.5f, -1, 0.5f}), R"("#02FF0080")");
  // The kind is stored above the ticks: UTC sets bit 62, so one tick gives 2^62 + 1.
  EXPECT_EQ(OstrelJson::Serialize(DateTime(1, DateTimeKind::Utc)), R"("4611686018427387905")");
  // A stack is written from the top down.
  EXPECT_EQ(OstrelJson::Serialize(std::stack<int>({1, 2, 3})), "[3,2,1]");
  // A size of 2 by 0 still writes its two empty rows.
  EXPECT_EQ(OstrelJson::Serialize(MultiArray<int, 2>{{2, 0}, {}}), "[[],[]]");
  EXPECT_THROW(OstrelJson::Serialize(Clash()), JsonError);
}

TEST(JsonWriter, WritesBackWhatItReadsByteForByte) {
  // Stored files and the backend rely on every byte of this.
  const std::string_view written =
      R"({"text":"\"\\\b\f\n\r\t\u0001\u007f \u00e9\u20ac\ud83d\ude00\ud800 plain/","empty":"",)"
      R"("integers":[0,-1,9223372036854775807,-9223372036854775808,2147483648],)"
      R"("reals":[0.5,-2.25,0.1,1E-05,0.0001,1.5E-13,1E+20,123456789012345,0.333333333333333,)"
      R"(0.0714285714285714,-9478.18166939443,4.94065645841247E-324,-1.5E+300],)"
      R"("literals":[True,False,null],"nested":[[],{},[[{"a":[{}]}]],{"":{"b":[]}}]})";
  // The lone surrogate, the empty key and the smallest and largest integers are in the text
  // because they are easily lost on the way.
  EXPECT_EQ(Rewritten(written), written);
  // Values made in code are written as read ones are.
  JsonDict members{{"n", JsonObject(int64_t{-9223372036854775807 - 1})}, {"r", JsonObject(1.0 / 14)}};
  // Added after the other two, so it is written last: members keep the order of insertion.
  members["list"] = JsonObject(JsonArray{JsonObject("\U0001F600"), JsonObject(JsonArray()), JsonObject(true)});
  EXPECT_EQ(OstrelJson::Serialize(JsonObject(std::move(members))),
            R"({"n":-9223372036854775808,"r":0.0714285714285714,"list":["\ud83d\ude00",[],True]})");
}

// Both work on characters without parsing, so malformed text passes through. In "]}[1]" the two
// closers take the depth to -2 and the opener only brings it back to -1, so the 1 gets no tab.
TEST(JsonWriter, PrettifiesAndUglifiesOutsideStringsOnly) {
  const std::string compact = R"({"a, \" b\\":[1,2]})";
  const std::string pretty = OstrelJson::Prettify(compact);
  EXPECT_EQ(pretty, "{\n\t\"a, \\\" b\\\\\": [\n\t\t1,\n\t\t2\n\t]\n}");
  EXPECT_EQ(OstrelJson::Uglify(pretty), compact);
  // Even an empty object is opened up, with an indented blank line.
  EXPECT_EQ(OstrelJson::Prettify("{}"), "{\n\t\n}");
  // Closers without openers only take the indentation below zero.
  EXPECT_EQ(OstrelJson::Prettify("]}[1]"), "\n]\n}[\n1\n]");
  // Spaces, tabs and line feeds outside strings go, but a carriage return stays.
  EXPECT_EQ(OstrelJson::Uglify("{ \"a b\" :\r\n\t1 }"), "{\"a b\":\r1}");
}

TEST(JsonMapping, AMissingMemberKeepsTheDefaultAndAnUnreadableOneZeroesIt) {
  // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 4294967297 does not fit and
  // gives 0, where IntValue would wrap to 1. When a member is present under both its alias and its
  // own name, its own name wins.
  const std::pair<std::string_view, int> cases[] = {{"{}", 120},
                                                    {R"({"n":null})", 0},
                                                    {R"({"n":"abc"})", 0},
                                                    {R"({"n":"1.5"})", 0},
                                                    {R"({"n":2.5})", 2},
                                                    {R"({"n":3.5})", 4},
                                                    {R"({"n":4294967297})", 0},
                                                    {R"({"n":" 8 "})", 8},
                                                    {R"({"n":1,"count":2})", 2}};
  for (const auto& [text, count] : cases) EXPECT_EQ(OstrelJson::Deserialize<Sample>(text)->count, count) << text;
  // A null document gives an empty optional, not a Sample with defaults.
  EXPECT_FALSE(OstrelJson::Deserialize<Sample>("null"));

  const Sample read = *OstrelJson::Deserialize<Sample>(
      R"({"flag":" TRUE ","suit":"spades","note":"","list":5,"secret":1,"day":"2026-03-07"})");
  // The empty note is written because only an unset one counts as the default. The number given
  // for the list turns into an empty list, not null, and the ignored secret keeps its 7.
  EXPECT_EQ(OstrelJson::Serialize(read),
            R"({"n":120,"flag":"True","ratio":0.1,"suit":2,"note":"","list":[],"day":"2026-03-07"})");
  EXPECT_EQ(read.secret, 7);
  // A type read by itself reports failure as an empty optional.
  EXPECT_EQ(OstrelJson::Deserialize<bool>(R"("1")"), std::nullopt);
}

TEST(JsonMapping, AnEnumerationReadsNamesInAnyCaseTheirUnionOrAnyNumber) {
  // Names joined by a comma are combined bit by bit, 1 | 2 = 3. A number is taken even if no name
  // has it, as 7 and -1 show, but an unknown name gives nothing.
  const std::pair<std::string_view, std::optional<int>> cases[] = {{R"("spades")", 2}, {R"("hearts, Spades")", 3},
                                                                   {"3", 3},           {R"("7")", 7},
                                                                   {"-1", -1},         {R"("clubs")", std::nullopt}};
  for (const auto& [text, value] : cases) {
    const std::optional<Suit> read = OstrelJson::Deserialize<Suit>(text);
    EXPECT_EQ(read ? std::optional(static_cast<int>(*read)) : std::nullopt, value) << text;
  }
}

TEST(JsonMapping, ACharacterIsOneUnitOfTextOrANumber) {
  // A number must be an integer of at most 65535: 1.0 is a real, and 70000 is too large. Text must
  // hold exactly one UTF-16 unit.
  const std::pair<std::string_view, std::optional<char16_t>> cases[] = {
      {R"("a")", u'a'},      {R"("\u00e9")", u'\u00e9'}, {"65", u'A'},           {R"("ab")", std::nullopt},
      {"1.0", std::nullopt}, {"70000", std::nullopt},    {"true", std::nullopt}, {R"("")", std::nullopt}};
  for (const auto& [text, character] : cases) EXPECT_EQ(OstrelJson::Deserialize<char16_t>(text), character) << text;
}

TEST(JsonMapping, StopsLookingOnceEveryMemberIsUsed) {
  // `b` reads the member named after `a` only while the object holds a member that nothing has used yet.
  const std::pair<std::string_view, std::pair<int, int>> cases[] = {
      {R"({"a":1})", {1, 0}}, {R"({"a":1,"x":0})", {1, 1}}, {R"({"b":2,"a":1})", {1, 2}}};
  // With {"a":1}, `a` uses the only member and `b` stays 0. The unused "x" in the second case
  // keeps the search going, so `b` finds "a" again and becomes 1.
  for (const auto& [text, fields] : cases) {
    const Clash read = *OstrelJson::Deserialize<Clash>(text);
    EXPECT_EQ(std::pair(read.a, read.b), fields) << text;
  }
}

TEST(JsonMapping, ConvertsEngineTypesAndCollections) {
  const DateTime date(2026, 3, 7, 14, 5, 9, DateTimeKind::Utc);
  // The conversion may lose a little precision, hence the tolerance of 0.1 ms.
  EXPECT_NEAR((*OstrelJson::ConvertTo<DateTime>(date) - date).TotalMilliseconds(), 0, 0.1);
  EXPECT_EQ(OstrelJson::Deserialize<Vec3>("[1,2]"), Vec3(1, 2, 0));
  EXPECT_EQ(OstrelJson::Deserialize<Color>(R"("f00")"), Color::Hex(0xFF0000));
  // Two digits are no valid colour, and the result is Clear.
  EXPECT_EQ(OstrelJson::Deserialize<Color>(R"("#12")"), Color::Clear());
  // The three numbers are angles in degrees: half of 90 is 45, and its sine is the square root of
  // 0.5.
  EXPECT_NEAR(OstrelJson::Deserialize<Quaternion>("[0,90,0]")->y, std::sqrt(0.5), 1e-6);
  // Entries are pushed in reading order, so the last one ends on top. The writer starts at the
  // top, so a stack that is written and read back comes out reversed.
  EXPECT_EQ(OstrelJson::Deserialize<std::stack<int>>("[3,2,1]")->top(), 1);
  EXPECT_EQ((OstrelJson::Deserialize<std::tuple<int, std::string, bool>>("[1,2]")), std::tuple(1, "2", false));

  using Grid = MultiArray<int, 2>;
  // The first row sets the width, here 2, so the surplus 5 is dropped. A row that is too short
  // throws, as does an outer array with no row to measure.
  EXPECT_EQ(OstrelJson::Deserialize<Grid>("[[1,2],[3,4,5]]")->elements, (std::vector{1, 2, 3, 4}));
  EXPECT_THROW(OstrelJson::Deserialize<Grid>("[[1,2],[3]]"), JsonError);
  EXPECT_THROW(OstrelJson::Deserialize<Grid>("[]"), JsonError);
}

struct Shape {
  virtual ~Shape() = default;
  int id = 0;
  GLIMMET_FIELDS(Shape, GLIMMET_FIELD(id));
};

// Lists only its own member; the expected texts below show a Circle without the inherited id.
struct Circle : Shape {
  int radius = 0;
  GLIMMET_FIELDS(Circle, GLIMMET_FIELD(radius));
};

// The constructor fails the test, so this type proves that an unsuitable tag is rejected before an
// object is made.
struct Stranger {
  Stranger() { ADD_FAILURE() << "An unrelated class was constructed"; }
  GLIMMET_FIELDS(Stranger);
};

TEST(JsonMapping, ATypeTagNamesOnlyRegisteredDerivedClasses) {
  using Shapes = std::vector<std::shared_ptr<Shape>>;
  OstrelJson::RegisterType<Shape>("Test.Shape", "Base");
  OstrelJson::RegisterType<Circle, Shape>("Test.Circle", "Round");
  OstrelJson::RegisterType<Stranger>("Test.Stranger", "Base");

  const std::string text = R"([{"__type":{"n":"Test.Circle","a":"Round"},"radius":3},{"id":1},null])";
  const Shapes shapes = *OstrelJson::Deserialize<Shapes>(text);
  // The tag is written where an element's real class differs from the declared one, so the plain
  // Shape has none. A pointer serialized by itself has none either, as the next check shows.
  EXPECT_EQ(OstrelJson::Serialize(shapes), text);
  EXPECT_EQ(OstrelJson::Serialize(shapes[0]), R"({"radius":3})");
  // An unregistered name falls back to the declared class, while an empty tag gives null.
  EXPECT_EQ(
      OstrelJson::Serialize(OstrelJson::Deserialize<Shapes>(R"([{"__type":{"n":"Other"},"id":2},{"__type":{}}])")),
      R"([{"id":2},null])");
  // Registration alone is not enough: the class must also derive from the element's type.
  EXPECT_THROW(OstrelJson::Deserialize<Shapes>(R"([{"__type":{"n":"Test.Stranger"}}])"), JsonError);
}

// The constructor negates side, so a test can see whether the value came from the constructor or
// was stored afterwards.
struct Square {
  explicit Square(int side) : side(-side), area(side * side) {}
  int side;
  int area;
  using Construction = JsonCustomConstruction<&Square::side>;
  GLIMMET_FIELDS(Square, GLIMMET_FIELD(side), GLIMMET_FIELD(area));
};

TEST(JsonMapping, CustomConstructionStoresTheMembersAfterwards) {
  // The constructor gets 3 and leaves side at -3 and area at 9. Storing the members then sets side
  // to 3, while area, absent from the text, keeps what the constructor computed.
  EXPECT_EQ(OstrelJson::Serialize(OstrelJson::Deserialize<Square>(R"({"side":3})")), R"({"side":3,"area":9})");
}

TEST(JsonMapping, PartialFillChangesOnlyWhatIsMentioned) {
  Sample sample{.list = std::vector{1, 2}};
  // Filling goes by the real member names: the alias "n" is passed over, while the ignored secret
  // is set. Lists are merged by index, so [5] over {1, 2} gives {5, 2}.
  OstrelJson::PartialFill(sample, R"({"n":1,"secret":9,"list":[5],"suit":"Spades"})");
  EXPECT_EQ(std::tuple(sample.count, sample.secret, *sample.list, sample.suit),
            std::tuple(120, 9, std::vector{5, 2}, Suit::Spades));
  // A value that cannot be read throws here instead of giving zero, and the names of an
  // enumeration must match in case.
  EXPECT_THROW(OstrelJson::PartialFill(sample, R"({"count":"many"})"), JsonError);
  EXPECT_THROW(OstrelJson::PartialFill(sample, R"({"suit":"spades"})"), JsonError);

  JsonObject untyped = OstrelJson::Deserialize(R"({"a":1,"b":[1]})");
  // In the untyped array, "2" lands on an integer and becomes one, while "3" lies past the end and
  // is appended as text. The unknown member "c" is added.
  EXPECT_EQ(OstrelJson::PartialFill(untyped, R"({"a":"x","b":["2","3"],"c":{}})").ToString(),
            R"({"a":"x","b":[2,"3"],"c":{}})");
}

}  // namespace

}  // namespace Glimmet::Vorn::Ostrel::Tools
