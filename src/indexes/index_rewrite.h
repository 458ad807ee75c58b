// The pass after parsing that turns calls written on arrays into element access and
// `массив(…)` into array literals, decided by the names the program declares.
// It changes the tree in place, placing the few nodes it makes in the tree's own arena, and
// cannot fail. Every walk keeps its own stack, so a chain of any length (`а + б + … `, a
// long `иначе если` run) never exhausts the stack.
#pragma once

#include <string_view>
#include <vector>

#include "support/keyed_hash.h"
#include "syntax_tree/syntax_tree.h"

namespace тувра {

// Views of the names in the tree, which outlives the pass; keyed, since the document names them.
class НаборИмён {
 public:
  НаборИмён() : НаборИмён(случайный_ключ_хеша()) {}
  explicit НаборИмён(const КлючХеша& ключ) : ключ_(ключ) {}

  void добавить(std::string_view имя);
  bool содержит(std::string_view имя) const;
  // Costs the room the set has grown to: after a large function, a set of its own is cheaper.
  void очистить() {
    if (индекс_.слотов() > 8 * имена_.size() + 128) индекс_ = {};
    индекс_.clear();
    имена_.clear();
  }
  // In the order they first came.
  auto begin() const { return имена_.begin(); }
  auto end() const { return имена_.end(); }

 private:
  КлючХеша ключ_;
  std::vector<std::string_view> имена_;
  ИндексНомеров индекс_;  // into имена_
};

struct КонтекстПереписывания {
  // The three sets share one key.
  КонтекстПереписывания() : КонтекстПереписывания(случайный_ключ_хеша()) {}
  explicit КонтекстПереписывания(const КлючХеша& ключ)
      : имена_полей(ключ), имена_методов(ключ), локальные_имена(ключ) {}

  НаборИмён имена_полей;      // every field of every struct
  НаборИмён имена_методов;    // every struct method and contract method signature
  НаборИмён локальные_имена;  // parameters and locals of the function being rewritten
};

// `арена` is the one the program's tree lives in.
void переписать_индексы(Программа& программа, Арена& арена);

// Adds every name declared anywhere in the list, nested bodies included, whatever its scope.
void собрать_локальные_имена(СписокУзлов<Инструкция> инструкции, НаборИмён& имена);

void переписать_инструкции(const КонтекстПереписывания& контекст, СписокУзлов<Инструкция> инструкции, Арена& арена);
void переписать_выражение(const КонтекстПереписывания& контекст, УзелВыражения& выражение, Арена& арена);
// Only the index expressions of the chain change.
void переписать_цель(const КонтекстПереписывания& контекст, ЦельПрисваивания& цель, Арена& арена);

}  // namespace тувра
