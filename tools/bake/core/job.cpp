/*
 * Makes a job from finished bytes, digesting them before they move into its run function.
 */
#include "bake/core/job.h"

namespace Glimmet::Bake {

Job FileJob(const std::string& output, std::string bytes) {
  return {.name = output, .inputs = Digest().Add(bytes), .run = [output, bytes = std::move(bytes)] {
            return Outputs{{output, bytes}};
          }};
}

}  // namespace Glimmet::Bake
