// What the tokens between a bracket and its closing one ask of any reading that takes them
// all, told from the tokens alone: how deep it must go, or that none can take them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parser/parser.h"

namespace тувра {

struct НужноВСкобках {
  // No reading takes them all: a bracket is left open or closed by the wrong kind, or a token
  // stands among them that no expression or type holds.
  bool невозможно = false;
  // Otherwise, every reading that takes them makes a nesting check this many levels below
  // the level of the tokens right inside, at least; -1 when there are none.
  std::int64_t уровней = -1;
};

// For the brackets opening at `открывающая`: looks ahead to the closing bracket, past the
// levels a reading from here could take too, since what stands further on may tell that no
// depth reads them; records what it learns at the brackets it passes, so that a later look
// steps over them. A look that stops early, far on, leaves a lower bound, and a later look
// at the same brackets takes it as it is.
НужноВСкобках нужно_в_скобках(Парсер& парсер, std::size_t открывающая);

// The position after the closing bracket of the brackets opening at `открывающая`, when a
// look closed them or they are short; ПроверкиГлубины::везде when not known.
std::size_t после_скобок(Парсер& парсер, std::size_t открывающая);

}  // namespace тувра
