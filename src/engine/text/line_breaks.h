#pragma once

namespace Glimmet {

/// A space that may hang past the end of a line, taking no room there.
bool IsBreakingSpace(char32_t code);

/// Whether a line may end between two neighbouring characters: after spaces and hyphens, and between Chinese or
/// Japanese characters unless that would start a line with closing punctuation or a small kana, or end one with an
/// opening bracket.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Glimmet
