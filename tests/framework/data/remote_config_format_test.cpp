/*
 * Feeds short texts to the record reader and writer, to single conditions and to templates, and
 * compares the results with written-out answers. Conditions are tested against an Audience, whose
 * three callables give the app id, the version and the country. The template test first parses a
 * list of named conditions, then lets them choose among a template's values.
 */
#include <gmock/gmock.h>

#include "framework/data/remote_config/condition.h"
#include "framework/data/remote_config/record_format.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

Audience InTheUs(std::string version) {
  // The country is in lower case on purpose: lists that hold 'US' match it below and lists that
  // hold 'us' do not.
  return {[] { return "id"; }, [version] { return version; }, [] { return "us"; }};
}

TEST(RecordFormat, ReadsRecordsThatSpanLines) {
  const std::pair<std::string, ConfigValues> cases[] = {
      {"", {}},
      {"abc", {{"abc", "abc"}}},
      {" a∫1\n2 \nb c∫∫3 ", {{"a", "1\n2 "}, {"b c", "3"}}},
      {"a∫1\r\nb∫\nc∫", {{"a", "1\r"}, {"b", ""}, {"c", ""}}},
  };
  // A line without a separator continues the value above it, so "a∫1\n2 " gives "a" the value
  // "1\n2 ". Names are trimmed and values are not. Text that has no separator at all becomes both
  // name and value.
  for (const auto& [text, values] : cases) EXPECT_EQ(DeserializeValues(text), values) << text;
  EXPECT_THROW(DeserializeValues("a∫1\na∫2"), std::invalid_argument);
  EXPECT_THROW(DeserializeValues("a∫1∫2"), std::invalid_argument);
}

TEST(RecordFormat, LeavesOutWhatWouldSpoilTheOtherRecords) {
  // Written out, "x∫y" would read back as a line with too many parts, and "c\nd" would break into
  // two lines. Both records are dropped so that "a" and "e" stay readable.
  EXPECT_EQ(SerializeValues({{"a", "1\n2"}, {"b", "x∫y"}, {"c\nd", "3"}, {"e", "4"}}), "a∫1\n2\ne∫4");
}

TEST(Condition, TestsTheAppItsVersionAndTheCountry) {
  const struct {
    const char* clauses;
    const char* version;
    bool isMet;
  } cases[] = {
      {"", "1.0", true},
      {"&& app.id == 'other'", "1.0", false},
      {"&& device.country in ['GB', 'US']", "1.0", true},
      {"&& device.country in ['us']", "1.0", false},
      {"&& app.version.>=(['2.1.0'])", "2.1.0", true},
      {"&& app.version.>(['2.1.0'])", "2.1.0", false},
      {"&& app.version.<(['2.10'])", "2.9", true},
      {"&& app.version.<=(['2.1'])", "2.1.1", false},
      {"&& app.version.exactlyMatches(['2.1'])", "2.1.0", true},
      // Only the application's parts are walked.
      {"&& app.version.>=(['2.1.5'])", "2.1", true},
      {"&& app.version.>(['2.1.5'])", "2.1", false},
      {"&& app.version.<(['3.0.1'])", "3", false},
      {"&& app.version.contains(['2.1'])", "2.1", false},
      {"&& app.version.<(['2.x'])", "2.0", false},
      {"&& app.version", "beta", true},
  };
  // Parts compare as numbers, so 2.9 is below 2.10. With version 2.1, the 5 of 2.1.5 is never
  // reached, which makes the two equal: ">=" holds and ">" does not.
  for (const auto& [clauses, version, isMet] : cases) {
    const Condition condition(std::string("app.id == 'id' ") + clauses);
    EXPECT_EQ(condition.IsConditionMet(InTheUs(version)), isMet) << clauses << " for " << version;
  }
  EXPECT_FALSE(Condition("device.country in ['US']").IsConditionMet(InTheUs("1.0")));
  EXPECT_FALSE(Condition("app.id == 'id' && device.country in ['GB'] && app.version.>=(['1.0'])")
                   .IsConditionMet(InTheUs("1.0")));
  for (const char* unreadable : {"['US'", "'US'", "US"}) {
    EXPECT_THROW(Condition(std::string("app.id == 'id' && device.country in ") + unreadable), std::invalid_argument)
        << unreadable;
  }
}

TEST(Condition, TheFirstMetOneWithAValueDecidesATemplate) {
  TestApp app;
  const Conditions conditions = ParseConditions(R"([{"name":"broken"}, {"name":"no", "expression":"app.id == 'x'"},
      {"name":"anywhere", "expression":"app.id == 'id' && device.country in ['GB'"},
      {"name":"no", "expression":"app.id == 'id'"}, {"name":"yes", "expression":"app.id == 'id'"},
      {"name":"also", "expression":"app.id == 'id'"}])");
  const auto valueOf = [&](const std::string& raw) { return GetConditionalValue(raw, conditions, InTheUs("1.0")); };
  const auto choose = [&](const std::string& entries) {
    return valueOf(R"({"defaultValue":{"value":0},"conditionalValues":{)" + entries + "}}");
  };

  // The list has two conditions named "no", and the unmet first one decides, so value 1 is not
  // taken. A name that is not in the list is passed over.
  EXPECT_EQ(choose(R"("no":{"value":1},"unknown":{"value":2},"yes":{"value":[3]},"also":{"value":4})"), "[3]");
  EXPECT_EQ(choose(R"("yes":{},"also":{"value":"four"})"), "four");
  // A condition without an expression, or with a list that cannot be read, counts as unmet, so the
  // default answers.
  EXPECT_EQ(choose(R"("no":{"value":1},"broken":{"value":2},"anywhere":{"value":3})"), "0");
  EXPECT_EQ(valueOf(R"({"defaultValue":7})"), std::nullopt);
  for (const std::string plain : {R"({"value": 1})", R"("\u12)", ""}) EXPECT_EQ(valueOf(plain), plain);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
