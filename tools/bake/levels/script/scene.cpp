/*
 * Runs a scene script and collects what it draws. Build first runs the kit's variables and then
 * each line; Run looks up the verb and falls back to a shape or a piece. A Context carries the
 * scope, the current piece call and the drawing that receives the shapes, and most blocks are
 * drawn apart so that they can be moved or shadowed as a whole. The random generator is shared by
 * the whole builder, so the order in which chance is used within a line affects the result.
 */
#include "bake/levels/script/scene.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "bake/core/files.h"
#include "bake/levels/drawing/emoji_font.h"
#include "bake/levels/script/arguments.h"
#include "bake/levels/script/arrangement.h"
#include "bake/levels/script/item.h"
#include "bake/levels/script/shape_reader.h"

namespace Glimmet::Bake {
namespace {

// The first use of a piece has depth 1; depth 24 still runs and 25 throws. This ends a piece that
// calls itself without a limit, yet allows recursion that an `if` stops in time.
constexpr int kDeepestCall = 24;
constexpr double kMostRepeats = 2000;
constexpr double kGapSize = 70;
constexpr double kFurnitureDrop = 10;
/// How far a prop that flies or swims may move, in units of its width.
constexpr double kAirSlack = 0.8;

using Items = std::vector<Item>;
using Variables = std::map<std::string, Value>;

/// One use of a piece: what its caller handed it.
struct Call {
  std::deque<Items> groups;  ///< Each `$` takes the next.
  // The block written at the use, with the scope and call that it has to run in. They point into
  // the caller's frames and are valid only during the call; for an item they stay null.
  const Statements* inside = nullptr;
  const Scope* callerScope = nullptr;
  Call* caller = nullptr;
  int depth = 0;
};

/// Where a statement runs.
struct Context {
  // Only references, so a Context must not outlive the call that made it.
  Scope& scope;
  Call& call;
  Drawing& drawing;
};

/// Runs the statements of one scene.
class SceneBuilder {
 public:
  // The kit is the builder's own copy, because Build adds the scene's own definitions to it.
  SceneBuilder(Kit kit, std::string seed) : kit(std::move(kit)), seed(std::move(seed)) {}

  Scene Build(const Statements& statements) {
    Scene scene;
    Call call;
    const Context context{globals, call, scene.drawing};
    // Comes before the first line sets the seed, so chance in a kit variable starts from the same
    // state in every scene.
    Run(kit.variables, context);
    for (const Statement& statement : statements) {
      // Chance starts afresh on each line, so that editing one leaves the others as they look.
      random = Random(seed + statement.text);
      // Definitions are stored as they are reached, so a line can use only the pieces of the kit
      // and of the lines above it. A second `tags` line replaces the first.
      if (statement.verb == "tags") {
        scene.tags = statement.arguments;
      } else if (!kit.Define(statement)) {
        Run(std::span(&statement, 1), context);
      }
    }
    return scene;
  }

 private:
  using Verb = void (SceneBuilder::*)(const Statement&, const Context&);

  void Run(std::span<const Statement> statements, const Context& context) {
    // Looked up before shapes and pieces, so a piece that shares its name with one of these verbs
    // cannot be used as a statement.
    static const std::map<std::string, Verb> kVerbs{
        {"let", &SceneBuilder::Let},      {"for", &SceneBuilder::For},       {"if", &SceneBuilder::If},
        {"at", &SceneBuilder::At},        {"mirror", &SceneBuilder::Mirror}, {"cast", &SceneBuilder::Cast},
        {"?", &SceneBuilder::Detail},     {"!", &SceneBuilder::Detail},      {"inside", &SceneBuilder::Inside},
        {"put", &SceneBuilder::Put},      {"pin", &SceneBuilder::Put},       {"fly", &SceneBuilder::Put},
        {"row", &SceneBuilder::Arrange},  {"hang", &SceneBuilder::Arrange},  {"spread", &SceneBuilder::Arrange},
        {"heap", &SceneBuilder::Arrange}, {"swim", &SceneBuilder::Put}};
    for (const Statement& statement : statements) {
      // Errors thrown deep in a block get the place of the innermost statement that was running.
      try {
        const auto verb = kVerbs.find(statement.verb);
        (this->*(verb == kVerbs.end() ? &SceneBuilder::Draw : verb->second))(statement, context);
      } catch (const ScriptError& error) {
        throw statement.Error(error.what());
      }
    }
  }

  // Draws into a drawing of its own, so that the caller can transform or shadow the result as one
  // before appending it.
  Drawing RunApart(const Statements& statements, const Scope& scope, Call& call) {
    Scope inner = scope.Inner();
    Drawing drawing;
    Run(statements, {inner, call, drawing});
    return drawing;
  }

  Drawing RunBlock(const Statement& statement, const Context& context) {
    return RunApart(statement.block, context.scope, context.call);
  }

  void Let(const Statement& statement, const Context& context) {
    Arguments(statement, context.scope).ExpectEnd();
    // Set one by one, so a later option can use the value of an earlier one.
    for (const auto& [name, value] : statement.options) context.scope.Set(name, context.scope.Evaluate(value));
  }

  void For(const Statement& statement, const Context& context) {
    Arguments arguments(statement, context.scope, {});
    const std::string& counter = arguments.Word();
    // Capped before the cast, which could not hold a huge number. Fractions are cut off, and 0 or
    // less runs nothing.
    const int count = static_cast<int>(std::min(arguments.Number(), kMostRepeats));
    arguments.ExpectEnd();
    for (int i = 0; i < count; ++i) {
      Scope inner = context.scope.Inner();
      inner.Set(counter, static_cast<double>(i));
      // Runs from 0 to 1: five rounds get 0, 0.25, 0.5, 0.75 and 1. A single round gets the
      // middle, which also avoids dividing by 0.
      inner.Set("t", count > 1 ? i / (count - 1.0) : 0.5);
      Run(statement.block, {inner, context.call, context.drawing});
    }
  }

  void If(const Statement& statement, const Context& context) {
    Arguments arguments(statement, context.scope, {});
    const bool holds = arguments.Number() > 0;
    arguments.ExpectEnd();
    // Runs in the surrounding scope, so a `let` in the block still holds after it.
    if (holds) Run(statement.block, context);
  }

  void At(const Statement& statement, const Context& context) {
    const Transform placement = Arguments(statement, context.scope, {"s", "sy", "rot"}).Placement();
    context.drawing.Append(RunBlock(statement, context), placement);
  }

  // The block runs twice instead of being copied, so chance may fall differently in the two
  // halves, and a `$` group that the first half took is gone for the second.
  void Mirror(const Statement& statement, const Context& context) {
    context.drawing.Append(RunBlock(statement, context));
    context.drawing.Append(RunBlock(statement, context), Transform::Scale(-1, 1));
  }

  void Cast(const Statement& statement, const Context& context) {
    const Drawing block = RunBlock(statement, context);
    // One shadow for the whole block, added first so that it lies behind; the parts cast none on
    // each other.
    context.drawing.shapes.push_back(DropShadow(block.shapes, kFurnitureDrop));
    context.drawing.Append(block);
  }

  /// `?` marks what may be missing, and `!` what may have another colour.
  void Detail(const Statement& statement, const Context& context) {
    Drawing block = RunBlock(statement, context);
    // An empty block must not leave a difference that has nothing to show.
    if (block.shapes.empty()) return;
    Thing thing;
    thing.last = block.shapes.size();
    thing.canVanish = statement.verb == "?";
    if (!thing.canVanish) {
      for (Shape& shape : block.shapes) {
        // A shape without a fill, such as a line, is dyed by its edge instead.
        std::vector<Color>& stops = (shape.fill.stops.empty() ? shape.edge : shape.fill).stops;
        for (Color& color : stops) color.dyed = true;
        // The middle stop of the first shape that has any stands for the whole detail.
        if (!thing.dye && !stops.empty()) thing.dye = stops[stops.size() / 2];
      }
    }
    block.things.push_back(thing);
    context.drawing.Append(block);
  }

  void Inside(const Statement&, const Context& context) {
    const Call& call = context.call;
    // The block runs with its writer's variables and its writer's call, so `$` and `inside` in it
    // refer to the piece around the use, not to the piece being drawn.
    if (call.inside != nullptr) context.drawing.Append(RunApart(*call.inside, *call.callerScope, *call.caller));
  }

  /// A shape, which clips its block, or a piece.
  void Draw(const Statement& statement, const Context& context) {
    // Shapes are tried first, so a piece with the name of a shape is not reached.
    std::optional<Shape> shape = ReadShape(statement, context.scope);
    if (!shape) return UsePiece(statement, context);
    Shapes& shapes = context.drawing.shapes;
    shapes.push_back(*shape);
    if (statement.block.empty()) return;
    // The same outline goes in twice, once to be seen and once to clip. The block keeps the
    // surrounding coordinates, not the shape's own.
    shape->kind = Shape::Kind::ClipIn;
    shapes.push_back(*shape);
    context.drawing.Append(RunBlock(statement, context));
    shapes.emplace_back().kind = Shape::Kind::ClipOut;
  }

  void UsePiece(const Statement& statement, const Context& context) {
    const auto piece = kit.pieces.find(statement.verb);
    if (piece == kit.pieces.end()) throw ScriptError(fmt::format("unknown piece '{}'", statement.verb));
    // Built without a list of options, since the piece's own are checked against its definition
    // below.
    const Transform placement = Arguments(statement, context.scope).Placement();
    // The piece is drawn around its own origin and moved afterwards, but it can read here where it
    // will stand.
    Variables given{{"x", placement.origin.x}, {"y", placement.origin.y}};
    for (const auto& [name, value] : statement.options) {
      // Already used up by the placement, so they are not handed to the piece.
      if (name == "s" || name == "sy" || name == "rot") continue;
      if (!std::ranges::count(piece->second.options, name, &Statement::Option::name)) {
        throw ScriptError(fmt::format("'{}' has no option '{}'", statement.verb, name));
      }
      // Evaluated in the caller's scope, while defaults are evaluated in the piece's.
      given[name] = context.scope.Evaluate(value);
    }
    Call call{Groups(statement, context), &statement.block, &context.scope, &context.call, context.call.depth + 1};
    Prop prop = DrawPiece(piece->second, given, call);
    if (prop.thing) prop.drawing.things.push_back(*prop.thing);
    context.drawing.Append(prop.drawing, placement);
  }

  Prop DrawPiece(const Statement& piece, const Variables& given, Call& call) {
    if (call.depth > kDeepestCall) throw ScriptError(fmt::format("'{}' uses itself", piece.arguments.front()));
    Prop prop;
    if (piece.verb == "prop") prop.thing.emplace().isProp = true;
    // Starts from the globals, so a piece sees nothing of its caller's variables but what it is
    // given.
    Scope scope = globals.Inner();
    for (const auto& [name, value] : given) scope.Set(name, value);
    for (const auto& [name, fallback] : piece.options) {
      // Options are set in turn, so a default can build on x, y and the options before it.
      Value value = given.contains(name) ? given.at(name) : scope.Evaluate(fallback);
      if (Color* color = std::get_if<Color>(&value); color != nullptr && prop.thing) {
        // Only the colour `c` of a prop that is not natural may change. The mark is cleared on the
        // others, even if the caller passed in a dyed colour.
        color->dyed = name == "c" && !Kit::IsNatural(piece);
        if (color->dyed) prop.thing->dye = *color;
      }
      scope.Set(name, value);
    }
    prop.drawing = RunApart(piece.block, scope, call);
    if (prop.thing) {
      prop.thing->canVanish = true;
      prop.thing->last = prop.drawing.shapes.size();
    }
    return prop;
  }

  // A `$` takes the whole next group and removes it, so each group is used once; when none is
  // left, it stands for nothing.
  static Items ItemsFor(const std::string& word, const Context& context) {
    if (word != "$") return {Item::Parse(word, context.scope)};
    if (context.call.groups.empty()) return {};
    Items items = std::move(context.call.groups.front());
    context.call.groups.pop_front();
    return items;
  }

  static std::deque<Items> Groups(const Statement& statement, const Context& context) {
    // Starts with one empty group, so front() is valid even without items. `a b | c` makes two
    // groups, and a `$` among them unfolds into the group where it stands.
    std::deque<Items> groups(1);
    for (const std::string& word : statement.items) {
      if (word == "|") {
        groups.emplace_back();
      } else {
        std::ranges::move(ItemsFor(word, context), std::back_inserter(groups.back()));
      }
    }
    return groups;
  }

  Shape FamilyMember(const Kit::Family& family, const std::string& member) {
    const Item item = Item::Parse(member, globals);
    std::optional<Shape> shape = emoji.Find(item.name);
    if (!shape) throw ScriptError(fmt::format("the emoji font has no '{}'", item.name));
    // From right to left: the font's own transform, the size of the family, then the member's own
    // scale and turn.
    shape->transform = item.Pose() * Transform::Scale(family.size, family.size) * shape->transform;
    return *shape;
  }

  Prop DrawEmoji(const std::string& name) {
    for (const Kit::Family& family : kit.families) {
      // Compared without the marks that the kit gives a member. The first family that has the name
      // wins.
      const auto member = std::ranges::find(family.members, name, Item::NameIn);
      if (member == family.members.end()) continue;
      Prop prop;
      prop.drawing.shapes = {FamilyMember(family, *member)};
      Thing& thing = prop.thing.emplace();
      thing.isProp = thing.canVanish = true;
      thing.canTint = family.canTint;
      if (const size_t count = family.members.size(); count > 1) {
        // Steps on by 1 to count - 1 places and wraps round, so it cannot hit the member itself:
        // from index 3 of 5 it reaches 4, 0, 1 or 2.
        const size_t other = (member - family.members.begin() + 1 + random.Below(count - 1)) % count;
        thing.substitute = {FamilyMember(family, family.members[other])};
      }
      return prop;
    }
    throw ScriptError(fmt::format("'{}' is neither a piece nor in a family", name));
  }

  Prop DrawItem(const Item& item, const Context& context) {
    // Only the bounds matter here: PlaceRow leaves their width free, and Place skips what has no
    // shapes.
    if (item.IsGap()) return {.drawing = {}, .thing = {}, .bounds = {Point(0), Point(kGapSize * item.scale)}};
    // An item is drawn before its position is known, so it reads the middle of the picture as its
    // x and y.
    Variables given{{"x", kPictureWidth / 2.0}, {"y", kPictureHeight / 2.0}};
    if (item.color) given["c"] = *item.color;
    Call call{.groups = {}, .depth = context.call.depth + 1};
    const auto piece = kit.pieces.find(item.name);
    const Prop upright = piece == kit.pieces.end() ? DrawEmoji(item.name) : DrawPiece(piece->second, given, call);

    Prop prop;
    prop.drawing.Append(upright.drawing, item.Pose());
    // Measured after the pose, so a turned item takes the room that it really covers.
    prop.bounds = SolidBounds(prop.drawing.shapes);
    // Rows divide by the width and height of these bounds.
    if (prop.bounds.Empty()) throw ScriptError(fmt::format("'{}' draws nothing", item.name));
    // Without a thing, Place counts the item among the fixed props.
    if (upright.thing && !item.fixed) {
      prop.thing = upright.thing;
      prop.thing->substitute = Transformed(upright.thing->substitute, item.Pose());
    }
    return prop;
  }

  /// `put`, `pin`, `fly` and `swim` take any number of `ITEM X Y`.
  void Put(const Statement& statement, const Context& context) {
    Arguments arguments(statement, context.scope, {"s"});
    static const std::map<std::string, Support> kSupports{
        {"put", Support::Ground}, {"pin", Support::Wall}, {"fly", Support::Air}, {"swim", Support::Water}};
    const Support support = kSupports.at(statement.verb);
    const double slack = support == Support::Air ? kAirSlack : 0;
    while (!arguments.AtEnd()) {
      const Items items = ItemsFor(arguments.Word(), context);
      // Read even when `$` gave nothing, to move the cursor past X and Y to the next item.
      const Point position = arguments.Position();
      if (items.empty()) continue;
      // Only the first item of a `$` group is placed; there is one position for it.
      const Prop prop = DrawItem(items.front(), context);
      Place(context.drawing, prop, position, arguments.Option("s", 1), support, slack);
    }
  }

  /// `row`, `hang`, `spread` and `heap` take `LEFT RIGHT Y : ITEMS`.
  void Arrange(const Statement& statement, const Context& context) {
    Arguments arguments(statement, context.scope, {"s", "h", "y2", "sag", "len", "n"});
    const double left = arguments.Number();
    const Point end = arguments.Position();
    arguments.ExpectEnd();
    // Also keeps the length above 0, which PlaceRow divides by.
    if (end.x <= left) throw ScriptError("a row runs from left to right");
    const std::string& verb = statement.verb;
    const Row row{.start = {left, end.y},
                  .end = {end.x, arguments.Option("y2", end.y)},
                  .scale = arguments.Option("s", 1),
                  .headroom = arguments.Option("h", 0),
                  .sag = arguments.Option("sag", 0),
                  .string = arguments.Option("len", 0),
                  .support = verb == "hang"     ? Support::Hook
                             : verb == "spread" ? Support::Wall
                                                : Support::Shelf};
    const std::deque<Items> groups = Groups(statement, context);
    std::vector<Prop> props;
    // Every prop is drawn before any is placed, since the spacing of a row needs all their widths.
    for (const Item& item : groups.front()) props.push_back(DrawItem(item, context));
    // A `$` without a group leaves the row empty, and PlaceRow needs at least one prop.
    if (props.empty()) return;
    if (verb == "heap") {
      // A heap repeats its first item and ignores the rest.
      PlaceHeap(context.drawing, props.front(), row, static_cast<int>(arguments.Option("n", 2)), random);
    } else {
      PlaceRow(context.drawing, props, row, random);
    }
  }

  Kit kit;
  std::string seed;
  Random random{""};
  // Built from `random`, which therefore has to be declared before it.
  Scope globals{random};
  EmojiFont emoji{EmojiFont::Locate()};
};

}  // namespace

Scene BuildScene(const std::filesystem::path& file, const Kit& kit) {
  return SceneBuilder(kit, file.stem().string()).Build(ParseStatements(ReadFile(file), file));
}

}  // namespace Glimmet::Bake
