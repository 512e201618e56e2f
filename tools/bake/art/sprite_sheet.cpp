/*
 * Reads sprites from the symbols of an SVG file and renders them one at a time. The constructor
 * parses the shared and the own file into flat lists of elements, checks ids across both, and
 * keeps the two texts joined as definitions. Render wraps those in a new document that draws a
 * single symbol, so that what it refers to in either file is found.
 */
#include "bake/art/sprite_sheet.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <glib.h>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"
#include "bake/core/svg.h"

namespace Glimmet::Bake {
namespace {

namespace fs = std::filesystem;

struct Element {
  std::string tag;
  std::map<std::string, std::string> attributes;
  fs::path place;  ///< "FILE:LINE"
};

/// The elements of an XML text in document order.
std::vector<Element> ParseElements(const std::string& xml, const fs::path& file) {
  struct Progress {
    const fs::path& file;
    std::vector<Element> elements;
  } progress{file};
  // GLib takes a plain function pointer, so the lambda captures nothing and reaches its state
  // through data.
  const GMarkupParser parser{.start_element = [](GMarkupParseContext* context, const char* tag, const char** names,
                                                 const char** values, void* data, GError**) {
    auto& progress = *static_cast<Progress*>(data);
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    Element element{.tag = tag, .place = fmt::format("{}:{}", progress.file.string(), line)};
    // Names and values are parallel arrays, and the names end with a null pointer.
    for (; *names != nullptr; ++names, ++values) element.attributes[*names] = *values;
    progress.elements.push_back(std::move(element));
  }};
  const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
      g_markup_parse_context_new(&parser, {}, &progress, nullptr), g_markup_parse_context_free);

  GError* error = nullptr;
  // end_parse reports a text that stops too early, such as one with an unclosed element. It is
  // skipped when parsing has failed, so error is set once.
  if (g_markup_parse_context_parse(context.get(), xml.data(), std::ssize(xml), &error) == FALSE ||
      g_markup_parse_context_end_parse(context.get(), &error) == FALSE) {
    const std::string reason = error->message;
    g_error_free(error);
    throw BakeError(file, reason);
  }
  return std::move(progress.elements);
}

/// The id that an attribute points at, or nothing.
std::string ReferencedId(const std::string& attribute, const std::string& value) {
  constexpr std::string_view kUrl = "url(#";
  if (attribute == "href" && value.starts_with('#')) return value.substr(1);
  // For url(#glow) the bracket is at 9 and the prefix is 5 long, which leaves the 4 letters of
  // glow.
  if (value.starts_with(kUrl)) return value.substr(kUrl.size(), value.find(')') - kUrl.size());
  return {};
}

/// A renderer silently draws nothing for a misspelt id, and the wrong thing for a repeated one.
void CheckIds(const std::vector<Element>& elements) {
  // All ids are gathered before any reference is checked, as an element may refer to one further
  // down.
  std::set<std::string> ids;
  for (const Element& element : elements) {
    const auto id = element.attributes.find("id");
    // insert reports false for an id that is already there, so the blame falls on the later
    // element.
    if (id != element.attributes.end() && !ids.insert(id->second).second) {
      throw BakeError(element.place, fmt::format("the id \"{}\" is taken", id->second));
    }
  }
  for (const Element& element : elements) {
    for (const auto& [attribute, value] : element.attributes) {
      const std::string id = ReferencedId(attribute, value);
      if (!id.empty() && !ids.contains(id))
        throw BakeError(element.place, fmt::format("nothing has the id \"{}\"", id));
    }
  }
}

// Reads exactly N numbers separated by white space, or returns the numbers passed in when the
// attribute is absent.
template <size_t N>
std::array<double, N> Numbers(const Element& element, const std::string& attribute, std::array<double, N> numbers) {
  const auto found = element.attributes.find(attribute);
  if (found == element.attributes.end()) return numbers;
  std::istringstream stream(found->second);
  for (double& number : numbers) stream >> number;
  // Too few numbers, or a comma between them, make the stream fail; anything left after the last
  // one is caught by reading rest.
  if (std::string rest; stream.fail() || stream >> rest) {
    throw BakeError(element.place, fmt::format("{} needs {} number(s)", attribute, N));
  }
  return numbers;
}

SpriteSource ReadSymbol(const Element& symbol) {
  // Without a viewBox the zeros remain, and the size check below refuses them.
  const auto box = Numbers<4>(symbol, "viewBox", {});
  if (!symbol.attributes.contains("id") || box[2] <= 0 || box[3] <= 0) {
    throw BakeError(symbol.place, "a symbol needs an id and a viewBox");
  }
  // A viewBox is left, top, width and height, so the size is in its last two numbers.
  SpriteSource sprite{.name = symbol.attributes.at("id"), .width = box[2], .height = box[3]};
  sprite.scale = Numbers<1>(symbol, "data-scale", {sprite.scale})[0];
  sprite.border = Numbers(symbol, "data-border", sprite.border);
  sprite.pivot = Numbers(symbol, "data-pivot", sprite.pivot);
  const auto [left, top, right, bottom] = sprite.border;
  // At a width of 40, borders of 20 and 20 are refused, because no middle would remain.
  if (left + right >= sprite.width || top + bottom >= sprite.height) {
    throw BakeError(symbol.place, "data-border leaves nothing to stretch");
  }
  return sprite;
}

/// A document without its XML declaration, so that it can be nested in another.
std::string Nestable(const std::string& xml) {
  // XML allows the declaration at the very start of a document and nowhere else.
  return xml.starts_with("<?xml") ? xml.substr(xml.find('>') + 1) : xml;
}

}  // namespace

SpriteSheet::SpriteSheet(const fs::path& file, const fs::path& shared) : file(file) {
  const std::string sharedXml = ReadFile(shared);
  const std::string ownXml = ReadFile(file);
  // The shared elements come first, so an id that both files use is reported in the sheet's own
  // file.
  std::vector<Element> elements = ParseElements(sharedXml, shared);
  for (const Element& element : ParseElements(ownXml, file)) {
    // Symbols of the shared file can be referred to but do not become sprites.
    if (element.tag == "symbol") sprites.push_back(ReadSymbol(element));
    elements.push_back(element);
  }
  CheckIds(elements);
  if (sprites.empty()) throw BakeError(file, "has no symbol");
  definitions = Nestable(sharedXml) + Nestable(ownXml);
}

Picture SpriteSheet::Render(const SpriteSource& sprite) const {
  // Nothing inside defs is drawn by itself, so the picture shows just the symbol that use names.
  // The size is in canvas units here, and RenderSvg is given the scale.
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
      sprite.width, sprite.height, definitions, sprite.name);
  return RenderSvg(svg, file, sprite.scale);
}

}  // namespace Glimmet::Bake
