// Soil layers too thin to hold a node of the pile.
#pragma once

namespace ravok {

struct RunState;

// After the first node table of the run: every layer whose top lies above
// the pile tip but that holds no node gets no p-y evaluation. Each is
// reported once, with the number of increments that would give it a node,
// and warning 329 is recorded; the run goes on.
void Check_Layers_Without_Nodes(RunState& state);

}  // namespace ravok
