// Works out the expressions of the node language. Both functions throw Mistake.
#pragma once

#include "engine/base/Random.h"
#include "tools/content/nodes/Source.h"
#include "tools/content/nodes/Value.h"

namespace content::nodes {

Value evaluate(std::string_view expression, const Scope& scope, engine::Random& random);

// The word with each {expression} replaced. A word that is one expression and nothing else keeps that value's type.
Value substitute(const Word& word, const Scope& scope, engine::Random& random);

}  // namespace content::nodes
