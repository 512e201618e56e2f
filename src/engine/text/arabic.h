#pragma once

#include <string>
#include <string_view>

namespace Glimmet {

/// Puts UTF-8 text into display form: Arabic letters become their joined presentation forms, and each paragraph is
/// reordered to read correctly when set from left to right. Paragraph breaks stay where they are.
///
/// A label needs none of this for ordinary text, which it joins and reorders itself. It recognises the result of this
/// function by its presentation forms and sets it as it stands.
std::string ShapeArabic(std::string_view text, bool keepDiacritics, bool useHinduDigits);

/// Whether the character is one of the joined forms that `ShapeArabic` produces.
bool IsArabicPresentationForm(char32_t code);

}  // namespace Glimmet
