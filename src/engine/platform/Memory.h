#pragma once

namespace engine {

/// Lets freed blocks of at least `bytes` go straight back to the system: the heap would otherwise raise its own bar to
/// the largest block it has seen and keep such blocks for the run. Free memory at the top of the heap goes back only
/// past `keptBytes`. Does nothing where there are no such bars.
void ReturnFreedBlocksFrom(int bytes, int keptBytes);

}  // namespace engine
