#pragma once

#include "support/zip_file.h"

namespace Glimmet::Pexo {

/// A bundle with a picture of 165 x 110 pixels, ten to the world unit, and ten differences in a row. Difference n is a
/// square of 10 pixels whose top left is at (15 n + 5, 20).
ZipEntries SampleBundle();

}  // namespace Glimmet::Pexo
