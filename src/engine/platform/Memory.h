#pragma once

namespace engine {

/// Lets freed blocks of at least that many bytes go straight back to the system: the heap would otherwise raise its
/// own bar to the largest block it has seen and keep such blocks for the run. Does nothing where there is no such bar.
void ReturnFreedBlocksFrom(int bytes);

}  // namespace engine
