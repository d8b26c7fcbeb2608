#pragma once

namespace tarvel {

// The pictures live in a static library: register them before first use.
void InitialiserRessources();

}  // namespace tarvel
